// A login strategy that starts nothing itself: it turns the games SDK's login results into the account state and its
// owner's callbacks. Main thread only, so the SDK reaches it through an X8Observer.
#pragma once

#include "hall/api/login/login_strategy.h"
#include "hall/runtime/login/lumo_self_info.h"
#include "platform/games_sdk/platform_observer.h"

namespace LxGame {

class CVSLoginWithRKIT final : public IVSLogin, public UxPlatformObserver {
public:
    enum class State { Idle, LoggingIn, Answered };

    // Loads the remembered accounts; the destructor saves them. The flags apply to every login that it hears of.
    explicit CVSLoginWithRKIT(uint32_t flags = 0);
    ~CVSLoginWithRKIT() override;

    void SetAuthEventHandler(IAuthEventHandler* handler) override { m_handler = handler; }
    ILumoSelfInfo* GetLumoSelfInfo() override { return &m_selfInfo; }
    bool Login(const char*, const char*, uint32_t) override { return false; }
    void CancelLogin() override {}
    void Logout() override {}
    void CheckState() override {}
    void AuthWithAccount() override {}
    void SendVerifyCode(const char*) override {}
    void RefreshVerifyCode() override {}

    void OnLoginNotify(const LoginRet& result) override;
    void OnShareNotify(const ShareRet& result) override;
    void OnWakeupNotify(const WakeupRet& result) override;

    State GetState() const { return m_state; }

    // A character that is no digit counts as 0, and a last odd digit is ignored. The digits written are upper-case.
    static unsigned _CharToHex(char digit);
    static char HexToChar(unsigned value);
    static common::Bytes HexToBytes(std::string_view hex);
    static std::string _BytesToHex(common::ByteView bytes);

private:
    void OnAccountResult(const LoginRet& result);
    void OnTalvikResult(const LoginRet& result);
    void AcceptAccount(const LoginRet& result);
    void OfferVerifyCode(common::ByteView picture);
    void ReportFailure(const LoginRet& result);

    const uint32_t m_flags;
    State m_state = State::Idle;
    bool m_verifyShown = false;
    IAuthEventHandler* m_handler = nullptr;
    CLumoSelfInfoImp m_selfInfo;
};

}  // namespace LxGame

// Two views of the one instance, which the first call creates.
extern "C" {
LxGame::IVSLogin* RKITLoginCreator();
UxPlatformObserver* RKITObserverCreator();
void ReleaseRKITVSLogin();
}
