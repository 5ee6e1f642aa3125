#include "hall/runtime/login/engine/zep_login.h"

#include "common/numbers.h"
#include "hall/api/system_api.h"
#include "hall/runtime/login/engine/login_exchange.h"
#include "hall/runtime/login/engine/zep_crypt.h"
#include "hall/runtime/login/engine/zep_socket.h"
#include "hall/runtime/login/engine/zep_time.h"

namespace ornith {
namespace {

constexpr int kWifiApnType = 8;

// The main thread and three notify threads share the exchange. The lock is also held while a request starts, so that
// its result cannot come before its sequence number is known.
class Locked {
public:
    LoginExchange* operator->() const { return &s_exchange; }
    LoginExchange& operator*() const { return s_exchange; }

private:
    static inline std::mutex s_lock;
    // Never destroyed: the notify threads may still use it while exit() runs on another thread.
    static inline LoginExchange& s_exchange = *new LoginExchange;

    const std::lock_guard<std::mutex> m_hold{s_lock};
};

struct EngineObjects {
    CZepSocket socket;
    CZepTime time;
    ZepLogin::ZepNotify notify;
    CZepEngineInterface engine;
};

// Not a static owner: at exit the stores that the engine's threads use may be gone.
EngineObjects* g_objects = nullptr;

}  // namespace

uint32_t AccountNumber(const std::string& account) {
    return common::LeadingNumber<uint32_t>(account);
}

void ZepLogin::ZepNotify::OnEngineNotify(const _tagZepEngineNotifyInfo& info) {
    Locked()->OnEngineNotify(info);
}

void ZepLogin::NewZepObj() {
    using LxGame::ISystemAPI;
    using LxGame::SystemText;
    if (g_objects) return;
    g_bZepExitApp = false;
    g_objects = new EngineObjects;
    g_objects->engine.Init(kEngineAppId, LxGame::SystemAPI().GetAPNType() == kWifiApnType,
                           SystemText(&ISystemAPI::GetDeviceIMEI), SystemText(&ISystemAPI::GetDeviceIMSI),
                           SystemText(&ISystemAPI::GetSaveFilePath), &g_objects->socket, &g_objects->time);
    Locked()->m_zepEngine = &g_objects->engine;
    g_objects->engine.RegisterObserver(&g_objects->notify);
}

// Without the lock, which a notify thread may need before it can end.
void ZepLogin::ReleaseZepObj() {
    if (!g_objects) return;
    g_objects->engine.UnregisterObserver(&g_objects->notify);
    g_bZepExitApp = true;
    g_objects->engine.UnInit();
    *Locked() = {};
    delete std::exchange(g_objects, nullptr);
}

void ZepLogin::SendLoginToZep(const std::string& account, const std::string& password, bool changed) {
    SendLoginToZep(AccountNumber(account), CCrypt::Md5Hash(password), changed);
}

void ZepLogin::SendLoginToZep(uint64_t uid, const std::string& passwordDigest, bool changed) {
    Locked()->Begin(uid, passwordDigest, changed);
}

void ZepLogin::SendVerifyCode(const std::string& code) {
    Locked()->SendVerifyCode(code);
}

void ZepLogin::RefreshVerifyCode() {
    Locked()->RefreshVerifyCode();
}

void ZepLogin::CancelLogin() {
    Locked()->Cancel();
}

void ZepLogin::ResetLogin() {
    Locked()->Reset();
}

// The delegate is called without the lock, since it calls back. A failure ends the round: a delegate that logs in
// again may be refused at once, and would never get out of here.
void ZepLogin::HandleZepMessage(LxGame::ICDAuthServiceDelegate& delegate) {
    while (const std::optional<ZepMsg::Kind> news = Locked()->Poll()) {
        switch (*news) {
            case ZepMsg::Kind::TicketsFetched: delegate.AuthSuccess(); break;
            case ZepMsg::Kind::PictureWanted: delegate.AuthVerifyCode(); break;
            case ZepMsg::Kind::Failed: return delegate.AuthFailure(true);
        }
    }
}

void ZepLogin::GetErrorRes(int32_t result) {
    Locked()->GetErrorRes(result);
}

std::string ZepLogin::LastError() {
    return Locked()->LastError();
}

std::string ZepLogin::VerifyPicture() {
    return Locked()->Picture();
}

bool ZepLogin::IsHasLogin(uint64_t uid) {
    const Locked login;
    return std::to_string(uid) == login->Account() && !login->Tickets().GetSt(kZepHallAppId).empty() &&
           !login->Tickets().GetA8().empty();
}

std::string ZepLogin::GetSID() {
    return Locked()->Tickets().GetSID();
}

std::string ZepLogin::GetA8() {
    return Locked()->Tickets().GetA8();
}

std::string ZepLogin::GetSt(uint32_t appId) {
    return Locked()->Tickets().GetSt(appId);
}

std::string ZepLogin::GetGtKey(uint32_t appId) {
    return Locked()->Tickets().GetGtKey(appId);
}

uint32_t ZepLogin::GetTimeStampFromST(uint32_t appId) {
    return Locked()->Tickets().GetTimeStampFromST(appId);
}

std::string ZepLogin::GetHallEncryptData() {
    const Locked login;
    return login->Tickets().GetHallEncryptData(static_cast<uint32_t>(login->Uid()));
}

std::string ZepLogin::GetGameCryptData(uint32_t value) {
    const Locked login;
    ZepUserSimpleInfo user;
    if (login->m_zepEngine) login->m_zepEngine->GetUserSimpleInfo(login->Account(), user);
    return login->Tickets().GetGameCryptData(value, user);
}

bool ZepLogin::IsHasLoginObj() {
    return Locked()->m_bHaveLoginObj;
}

void ZepLogin::SetHasLoginObj(bool has) {
    Locked()->m_bHaveLoginObj = has;
}

void ZepLogin::RegistVerifyCode(ZepVerifyCode* receiver) {
    Locked()->m_pVerifyCode = receiver;
}

void ZepLogin::SetEndMsgLogin() {
    Locked()->End();
}

bool ZepLogin::IsEndMsgLogin() {
    return Locked()->HasEnded();
}

}  // namespace ornith
