// The default login strategy: has the host's account SDK log the account in, and keeps what it answers.
#pragma once

#include "hall/api/login/login_strategy.h"
#include "hall/runtime/login/login_manager_bridge.h"
#include "hall/runtime/login/lumo_self_info.h"

namespace LxGame {

class CVSLoginCD final : public NativeFunctionCallback, public IVSLogin {
public:
    // Loads the remembered accounts; the destructor saves them.
    CVSLoginCD();
    ~CVSLoginCD() override;

    void SetAuthEventHandler(IAuthEventHandler* handler) override { m_handler = handler; }
    bool Login(const char* account, const char* password, uint32_t flags) override;
    void CancelLogin() override;
    void Logout() override;
    void SendVerifyCode(const char* code) override;
    void RefreshVerifyCode() override;
    ILumoSelfInfo* GetLumoSelfInfo() override { return &m_selfInfo; }
    // Nothing to poll: the SDK's answers come through the main thread's queue.
    void CheckState() override {}
    void AuthWithAccount() override {}

    void OnAuthServiceCanceled() override {}
    void OnAuthServiceSuccess(common::ByteView passwordSignature, common::ByteView sessionKey,
                              common::ByteView signature, common::ByteView sessionId) override;
    void OnAuthServiceFailed(const char* text) override;
    void OnAuthServiceNeedVerifyCode(common::ByteView picture) override;

private:
    enum class State { Idle, LoggingIn, LoggedIn };

    void BeginLogin(const char* account);
    bool LoginWithHallData();
    bool LoginWithRememberedSignature(const char* account);

    State m_state = State::Idle;
    bool m_verifyShown = false;
    uint32_t m_uin = 0;
    uint32_t m_flags = 0;
    IAuthEventHandler* m_handler = nullptr;
    CLumoSelfInfoImp m_selfInfo;
};

}  // namespace LxGame

// The one instance, created by the first call; GetVSLoginInstance and ReleaseVSLogin mean this strategy.
extern "C" {
LxGame::IVSLogin* CDLoginCreator();
void ReleaseCDVSLogin();
}
