// The facade's life cycle, its pump and the account login.
#include "hall/runtime/facade/sdk_hall.h"

#include <algorithm>
#include <utility>

#include "common/bytes.h"
#include "common/settings.h"
#include "common/strings.h"
#include "hall/api/login/account_info.h"

namespace LxGame {

bool CSDKHall::Initialize(int16_t gameId) {
    IVSLogin* login = GetVSLoginInstance();
    return InitializeWith(gameId, login, GetNoxHallInstance());
}

bool CSDKHall::InitializeWith(int16_t gameId, IVSLogin* login, INoxHall* core) {
    m_login = login;
    if (m_login) m_login->SetAuthEventHandler(this);
    m_core = core;
    if (!m_login || !m_core || !QueryInterface(m_timers)) return false;

    // A core that fails to start goes on with what did start, but the game must know that no login can succeed.
    const bool coreStarted = m_core->Initialize(gameId, m_timers->GetTimerManager());
    m_core->SetHallEvent(this);
    m_core->SetLumoSelfInfo(m_login->GetLumoSelfInfo());
    m_timers->AddTimer(kPumpTimerId, kPumpIntervalMs);
    return m_timers->Subscribe<ITimerManagerProxyEvent>(this) && coreStarted;
}

void CSDKHall::Finalize() {
    if (ITimerManagerProxy* timers = std::exchange(m_timers, nullptr)) {
        timers->DeleteTimer(kPumpTimerId);
        timers->Unsubscribe<ITimerManagerProxyEvent>(this);
    }
    // The core goes first: it borrows the strategy's account identity to the last.
    if (INoxHall* core = std::exchange(m_core, nullptr)) {
        core->Unitialize();
        ReleaseNoxHall();
    }
    if (std::exchange(m_login, nullptr)) ReleaseVSLogin();
}

void CSDKHall::OnTimer(uint32_t id) {
    if (id != kPumpTimerId) return;
    if (m_login) m_login->CheckState();
    if (m_core) m_core->Update();
}

void CSDKHall::Login(const char* account, const char* password, uint32_t flags) {
    if (m_login && m_login->Login(account, password, flags) && m_core) m_core->OnAuthBegin();
}

void CSDKHall::CancelLogin() {
    if (m_login) m_login->CancelLogin();
}

// The hall's session ends with the account's: the proxy's link, its making again and an entry under way end too, so
// that nothing of them dials, or tells of a failure, behind the login's screen or the box that leads to it.
void CSDKHall::Logout() {
    if (m_login) m_login->Logout();
    if (m_core) m_core->CancelLoginProcess();
}

void CSDKHall::AuthWithAccount() {
    if (m_login) m_login->AuthWithAccount();
}

void CSDKHall::SendVerifyCode(const char* code) {
    if (m_login) m_login->SendVerifyCode(code);
}

void CSDKHall::RefreshVerifyCode() {
    if (m_login) m_login->RefreshVerifyCode();
}

IAuthRemeberUserInfo* CSDKHall::GetAuthRemeberUserInfo() {
    return GetAuthRemeberUserInfoInstance();
}

ITablePlayerManager* CSDKHall::GetTablePlayerManager() {
    return LxGame::GetTablePlayerManager();
}

bool CSDKHall::SetUserAccoutEncryptKey(const char* key, int len) {
    if (!key || len <= 0) return false;
    CDUserAccountInfo& account = *CDUserAccountInfo::GetInstance();
    account.m_encryptKeyLength = len;
    std::copy_n(key, std::min<size_t>(len, account.m_encryptKey.size()), account.m_encryptKey.begin());
    return true;
}

const char* CSDKHall::GetSupportUrl(int fid) {
    constexpr size_t kMaxUrlLength = 259;
    ILumoSelfInfo* self = m_login ? m_login->GetLumoSelfInfo() : nullptr;
    if (!self) return "";
    _tagAuthRemeberInfo record{.uin = self->GetUIN()};
    if (!GetAuthRemeberUserInfo()->GetUserRemeberInfo(&record)) return "";

    const std::string sessionId(common::FieldText(record.sessionId));
    const std::string query = common::Format("/g/s?aid=wapsupport&fid=%d&sid=%s&g_ut=2", fid, sessionId.c_str());
    m_supportUrl = ("http://" + common::GetSettings().supportHost + query).substr(0, kMaxUrlLength);
    return m_supportUrl.c_str();
}

void CSDKHall::ConnectRet(bool ok) {
    FireEvent(&ISDKHallEvent::ConnectRet, ok);
}

void CSDKHall::AuthSuccess(bool verifyShown) {
    FireEvent(&ISDKHallEvent::AuthSuccess);
    if (m_core) m_core->OnAuthSuccess(verifyShown);
}

void CSDKHall::AuthFailure(bool networkError, const char* text, bool verifyShown) {
    FireEvent(&ISDKHallEvent::AuthFailure, networkError, text);
    if (m_core) m_core->OnAuthFailure(verifyShown);
}

void CSDKHall::AuthVerifyCode(const VerifyCodeData* data) {
    FireEvent(&ISDKHallEvent::AuthVerifyCode, data);
}

void CSDKHall::AuthSuccessFromTK(const char* first, const char* second, const char* third) {
    if (m_core) m_core->OnAuthSuccessFromTK(first, second, third);
}

}  // namespace LxGame
