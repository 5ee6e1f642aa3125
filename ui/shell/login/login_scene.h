// The login screen. It collects the account and password, hands them to the game logic, and follows the login
// through a picture code, a failure or a time-out to the lobby.
#pragma once

#include <cstdint>
#include <memory>

#include "ui/base/base_scene.h"
#include "ui/shell/login/saved_accounts.h"

class LoginScene : public BaseScene, public engine::KeyListener {
public:
    static LoginScene* create() { return engine::Create<LoginScene>(); }
    LoginScene();
    ~LoginScene() override;
    bool init() override;

    void OnLogin(ENM_LOGIN_RESULT result, const LoginDetail& detail) override;
    void OnConnectFailed() override;
    void OnMessageBoxEvent(int boxId, BoxAnswer answer) override;
    bool OnBackKey() override;

protected:
    void OnEnter() override;
    void OnTransitionFinished() override;
    void OnExit() override;
    void onRemoveSpriteFrames() override;

private:
    enum class State { Idle, LoggingIn, AwaitingCode, Complete };
    struct View;

    bool IsBusy() const { return m_state == State::LoggingIn || m_state == State::AwaitingCode; }
    // True when the game has the files that a login needs; else it tells the player.
    static bool CheckGameFiles();
    bool IsOpenFromHall();
    void LoginFromHall();
    void Login();
    void SendLogin(const std::string& account, const std::string& password, unsigned flags);
    void AwaitAnswer();
    void CancelLogin();
    void LoginTimeOut();
    void ReturnToInput();
    void EnterLobby();

    void ShowLoginLoading(bool show);
    // The fields take the keyboard only while neither the code nor the progress is shown.
    void ShowLoginVerifyCode(bool show, bool loading, engine::Image* picture = nullptr);

    void ReloadLumoData() { m_saved.Load(); }
    void SaveLumoData();

    void AwaitCode();
    void FetchVerifyCode(const std::string& address);
    void OfferCode(engine::Image* picture);
    void SendYanzheng();
    static void RefreshVerifyCode();

    State m_state = State::Idle;
    uint32_t m_hallAccount = 0;  // Handed over by the game hall, until its login has been answered.
    SavedAccounts m_saved;
    std::unique_ptr<View> m_view;  // While on stage, unless the layout is missing.
};
