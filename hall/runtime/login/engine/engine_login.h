// The login strategy that goes through the library's own service engine instead of the host's account SDK.
#pragma once

#include "hall/api/login/login_strategy.h"
#include "hall/runtime/login/engine/zep_login.h"
#include "hall/runtime/login/lumo_self_info.h"

namespace LxGame {

class CVSLoginGameHall final : public ICDAuthServiceDelegate, public IVSLogin {
public:
    // Loads the remembered accounts and starts the engine; the destructor ends the one and saves the others.
    CVSLoginGameHall();
    ~CVSLoginGameHall() override;

    void SetAuthEventHandler(IAuthEventHandler* handler) override { m_handler = handler; }
    // Without an account or a password it takes those that the host keeps.
    bool Login(const char* account, const char* password, uint32_t flags) override;
    void CancelLogin() override;
    void Logout() override;
    void CheckState() override;
    void SendVerifyCode(const char* code) override;
    void RefreshVerifyCode() override;
    ILumoSelfInfo* GetLumoSelfInfo() override { return &m_selfInfo; }
    void AuthWithAccount() override {}

    void ConnectRet(bool ok) override;
    void AuthSuccess() override;
    void AuthFailure(bool networkError) override;
    void AuthVerifyCode() override;
    void AuthTimeOut() override;

private:
    enum class State { Idle, LoggingIn, LoggedIn };

    void Fail(bool networkError, const std::string& text);

    State m_state = State::Idle;
    bool m_verifyShown = false;
    IAuthEventHandler* m_handler = nullptr;
    CLumoSelfInfoImp m_selfInfo;
};

}  // namespace LxGame

// The one instance, created by the first call.
extern "C" {
LxGame::IVSLogin* VistroHallLoginCreator();
void ReleaseVistroHallLogin();
}
