/*
 * Keeps the login fields and what the player sees of them in step. The text fields hold the real
 * contents, while a bitmap label and a row of stars mirror them. Typing arrives through the field
 * delegates and filling from code through SetAccount and SetPassword, and both ways end in
 * ShowAccount or ShowPassword, which redraw the mirror. The saved accounts are borrowed and read
 * again at each typed change, so deletions from the list count at once.
 */
#include "ui/shell/login/login_form.h"

#include "ui/base/click_sound.h"

namespace {

constexpr int kMaxAccountLength = 12;
constexpr int kMaxPasswordLength = 16;
constexpr engine::Point kAccountFieldCenter{480, 385};
constexpr engine::Point kPasswordFieldCenter{480, 304};
constexpr int kStarPitch = 20;
constexpr int kStarY = 28;

void AddKeyboardItem(engine::Menu& menu, engine::Point center, engine::TextField& field) {
    auto* item = menu.AddNew<engine::Sprite>("Login_pulldown_bg.png");
    item->SetPosition(center);
    // Fully transparent: the sprite serves only as a tap area over the field. Its handler refers
    // to the field, which must outlive the menu.
    item->SetOpacity(0);
    item->Taps().release = [&field] {
        PlayClickSound();
        field.AttachKeyboard();
    };
}

}  // namespace

std::unique_ptr<LoginForm> LoginForm::Bind(engine::Node& scene, const engine::Layout& layout,
                                           const SavedAccounts& saved) {
    const Widgets widgets{
        .account = layout.Find<engine::TextField>("login_input_uin"),
        .accountDisplay = layout.Find<engine::BitmapLabel>("login_uin_disp"),
        .password = layout.Find<engine::TextField>("login_input_pass"),
        .stars = layout.Find<engine::Panel>("login_pass_container"),
        .remember = layout.Find<engine::CheckBox>("login_checkBox_remember"),
        .autoLogin = layout.Find<engine::CheckBox>("login_checkBox_autologin"),
        .accountFocus = layout.Find<engine::Sprite>("login_uin_focus"),
        .passwordFocus = layout.Find<engine::Sprite>("login_pass_focus"),
    };
    // The two focus pictures are not required, since SetUpField does without them. The rest are
    // dereferenced by the constructor, so one missing widget means no form.
    const bool complete = widgets.account && widgets.accountDisplay && widgets.password && widgets.stars &&
                          widgets.remember && widgets.autoLogin;
    return std::unique_ptr<LoginForm>(complete ? new LoginForm(scene, saved, widgets) : nullptr);
}

LoginForm::LoginForm(engine::Node& scene, const SavedAccounts& saved, const Widgets& widgets)
    : m_scene(scene),
      m_saved(saved),
      m_account(*widgets.account),
      m_accountDisplay(*widgets.accountDisplay),
      m_password(*widgets.password),
      m_stars(*widgets.stars),
      m_remember(*widgets.remember),
      m_autoLogin(*widgets.autoLogin) {
    SetUpField(m_account, widgets.accountFocus, engine::InputKind::Number, kMaxAccountLength);
    m_account.Delegate().inserted = [this] { OnAccountInserted(); };
    m_account.Delegate().deleted = [this] { OnAccountDeleted(); };

    SetUpField(m_password, widgets.passwordFocus, engine::InputKind::Password, kMaxPasswordLength);
    m_password.SetMask("*");
    // Typing does not pass through SetPassword, so insertions and deletions each have to redraw
    // the stars.
    m_password.Delegate().inserted = m_password.Delegate().deleted = [this] { ShowPassword(); };

    m_remember.SetChangeHandler([this](bool checked) {
        PlayClickSound();
        checked ? AutoPassWordSelected() : AutoPassWordUnSelected();
    });
    m_autoLogin.SetChangeHandler([this](bool checked) {
        PlayClickSound();
        checked ? AutoLoginSelected() : AutoLoginUnSelected();
    });
    // Starts with the first saved account, or with a default entry when none is saved.
    Fill(saved.Entries().empty() ? LoginEntry() : saved.Entries().front());
}

void LoginForm::SetUpField(engine::TextField& field, engine::Node* focusRing, engine::InputKind kind, int maxLength) {
    field.SetInputKind(kind);
    field.SetMaxLength(maxLength);
    if (!focusRing) return;
    field.Delegate().attached = [focusRing] { focusRing->SetVisible(true); };
    field.Delegate().detached = [focusRing] { focusRing->SetVisible(false); };
}

LoginEntry LoginForm::Entered() const {
    // Read straight from the widgets, so there is no second copy to fall out of date.
    return {m_account.Text(), m_password.Text(), m_remember.IsChecked(), m_autoLogin.IsChecked()};
}

void LoginForm::Fill(const LoginEntry& entry) {
    SetAccount(entry.account);
    SetPassword(entry.password);
    SetOptions(entry.remember, entry.autoLogin);
}

void LoginForm::SetOptions(bool remember, bool autoLogin) {
    m_remember.SetChecked(remember);
    m_autoLogin.SetChecked(autoLogin);
}

void LoginForm::SetAccount(const std::string& account) {
    m_account.SetText(account);
    ShowAccount();
}

void LoginForm::SetPassword(const std::string& password) {
    m_password.SetText(password);
    ShowPassword();
}

void LoginForm::ShowUserKeyBoard(bool show) {
    if (!show) {
        // The menu is found by its tag, not by a kept pointer, so hiding twice is harmless and
        // showing twice adds no second menu.
        m_scene.RemoveChildByTag(kInputMenuTag);
        m_account.DetachKeyboard();
        m_password.DetachKeyboard();
    } else if (!m_scene.ChildByTag(kInputMenuTag)) {
        auto* menu = m_scene.AddNew<engine::Menu>();
        menu->SetTag(kInputMenuTag);
        AddKeyboardItem(*menu, kAccountFieldCenter, m_account);
        AddKeyboardItem(*menu, kPasswordFieldCenter, m_password);
    }
}

void LoginForm::OnAccountInserted() {
    // A password belongs to its account, so it goes once the number differs from the first saved
    // one. If that is 1234, typing 1, 12 and 123 each clears the password, while the final 4
    // leaves it as it is but does not bring the saved one back. With nothing saved, a password
    // typed earlier stays.
    if (!m_saved.Entries().empty() && m_account.Text() != m_saved.Entries().front().account) SetPassword("");
    ShowAccount();
}

void LoginForm::OnAccountDeleted() {
    // Unlike an insertion, a deletion clears the password without comparing accounts.
    SetPassword("");
    ShowAccount();
}

// A field itself is seen only while it is empty, for its prompt; digits and stars show what it holds.
void LoginForm::ShowAccount() {
    m_account.SetVisible(m_account.Text().empty());
    m_accountDisplay.SetText(m_account.Text());
}

void LoginForm::ShowPassword() {
    m_password.SetVisible(m_password.Text().empty());
    // The container is emptied before each redraw, so it can hold nothing but stars.
    m_stars.RemoveAllChildren();
    for (int index = 0; index < m_password.CharacterCount(); ++index) {
        // One star for each character, 20 apart: three characters put stars at 0, 20 and 40, and
        // the full 16 end with one at 300.
        m_stars.AddNew<engine::Sprite>("Login_star.png")->PlaceAt({kStarPitch * index, kStarY}, engine::kMiddleLeft);
    }
}
