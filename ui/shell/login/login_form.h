// The login screen's input area: the account and password fields and the two check boxes.
#pragma once

#include <memory>

#include "platform/engine/engine.h"
#include "ui/shell/login/saved_accounts.h"

class LoginForm {
public:
    static constexpr int kInputMenuTag = 20003;

    // The scene and the accounts are borrowed. Null when the login layout lacks a field or a check box, without which
    // no form can work.
    static std::unique_ptr<LoginForm> Bind(engine::Node& scene, const engine::Layout& layout,
                                           const SavedAccounts& saved);

    LoginEntry Entered() const;
    void Fill(const LoginEntry& entry);
    void SetAccount(const std::string& account);
    void SetPassword(const std::string& password);

    // The fields can be given the keyboard only through this menu, which lies over them.
    void ShowUserKeyBoard(bool show);

private:
    struct Widgets {
        engine::TextField* account;
        engine::BitmapLabel* accountDisplay;
        engine::TextField* password;
        engine::Node* stars;
        engine::CheckBox* remember;
        engine::CheckBox* autoLogin;
        // These two may be missing: a field then shows no ring while it has the keyboard.
        engine::Node* accountFocus;
        engine::Node* passwordFocus;
    };

    LoginForm(engine::Node& scene, const SavedAccounts& saved, const Widgets& widgets);

    static void SetUpField(engine::TextField& field, engine::Node* focusRing, engine::InputKind kind, int maxLength);
    void OnAccountInserted();
    void OnAccountDeleted();
    void ShowAccount();
    void ShowPassword();

    // An automatic login needs a remembered password.
    void AutoLoginSelected() { SetOptions(true, true); }
    void AutoLoginUnSelected() { m_autoLogin.SetChecked(false); }
    void AutoPassWordSelected() { m_remember.SetChecked(true); }
    void AutoPassWordUnSelected() { SetOptions(false, false); }
    void SetOptions(bool remember, bool autoLogin);

    engine::Node& m_scene;
    const SavedAccounts& m_saved;
    engine::TextField& m_account;
    engine::BitmapLabel& m_accountDisplay;
    engine::TextField& m_password;
    engine::Node& m_stars;
    engine::CheckBox& m_remember;
    engine::CheckBox& m_autoLogin;
};
