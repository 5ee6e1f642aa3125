#include "hall/runtime/login/account_sdk_login.h"

#include <algorithm>
#include <utility>

#include "common/numbers.h"
#include "hall/api/login/account_info.h"
#include "hall/runtime/bridges/hall_launch_bridge.h"
#include "hall/runtime/login/remembered_accounts.h"

namespace LxGame {
namespace {

constexpr int32_t kLoginKind = 1;
constexpr size_t kMaxSignatureSent = 1024;

// Not a static owner: at exit the host, which a save needs, is already gone.
CVSLoginCD* g_strategy = nullptr;

CDUserAccountInfo& Account() {
    return *CDUserAccountInfo::GetInstance();
}

}  // namespace

CVSLoginCD::CVSLoginCD() {
    GetAuthRemeberUserInfoInstance()->Initialize();
    login_manager::SetCallback(this);
}

CVSLoginCD::~CVSLoginCD() {
    login_manager::SetCallback(nullptr);
    GetAuthRemeberUserInfoInstance()->Unitialize();
}

bool CVSLoginCD::Login(const char* account, const char* password, uint32_t flags) {
    if (!login_manager::IsReady() || !account) return false;
    if (!password) password = "";

    BeginLogin(account);
    if (LoginWithHallData()) return true;

    m_flags = flags;
    if (!LoginWithRememberedSignature(account)) login_manager::Login(kLoginAppId, kLoginKind, account, password);
    Account().SetLoginForm(m_uin, password, flags);
    return true;
}

void CVSLoginCD::BeginLogin(const char* account) {
    if (m_state == State::LoggingIn) CancelLogin();
    if (m_state == State::LoggedIn) Logout();
    m_state = State::LoggingIn;
    m_verifyShown = false;
    m_uin = common::LeadingNumber<uint32_t>(account);
    Account().m_appId = kLoginAppId;
}

bool CVSLoginCD::LoginWithHallData() {
    if (!JNIInterface::isUseHallDataLogin()) return false;
    Account().m_Uin = m_uin;
    JNIInterface::loginWithHallData();
    JNIInterface::isUseHallLogin = false;
    return true;
}

bool CVSLoginCD::LoginWithRememberedSignature(const char* account) {
    if (m_flags & kLoginPasswordTyped) return false;
    _tagAuthRemeberInfo record{.uin = m_uin};
    if (!GetAuthRemeberUserInfoInstance()->GetUserRemeberInfo(&record)) return false;
    if (!record.remember || record.signatureLength == 0) return false;

    const size_t length = std::min<size_t>(record.signatureLength, kMaxSignatureSent);
    login_manager::LoginWithTGTGT(kLoginAppId, kLoginKind, account, common::ByteView(record.signature).first(length));
    return true;
}

void CVSLoginCD::CancelLogin() {
    login_manager::CancelLogin();
}

void CVSLoginCD::Logout() {
    login_manager::Logout();
}

void CVSLoginCD::SendVerifyCode(const char* code) {
    login_manager::SendVerifyCode(code ? code : "");
}

void CVSLoginCD::RefreshVerifyCode() {
    login_manager::RefreshVerifyCode();
}

void CVSLoginCD::OnAuthServiceSuccess(common::ByteView passwordSignature, common::ByteView sessionKey,
                                      common::ByteView signature, common::ByteView sessionId) {
    m_state = State::LoggedIn;
    if (!sessionKey.empty() && !signature.empty()) {
        Account().SetSessionKey(sessionKey);
        Account().SetSignature(signature);
    }
    RememberLogin(m_uin, m_flags, passwordSignature, sessionId);
    if (m_handler) m_handler->AuthSuccess(m_verifyShown);
}

void CVSLoginCD::OnAuthServiceFailed(const char* text) {
    m_state = State::Idle;
    if (m_handler) m_handler->AuthFailure(false, text, m_verifyShown);
}

void CVSLoginCD::OnAuthServiceNeedVerifyCode(common::ByteView picture) {
    VerifyCodeData& verifyCode = Account().m_verifyCode;
    verifyCode = {true, picture.data(), static_cast<int32_t>(picture.size())};
    if (m_handler) m_handler->AuthVerifyCode(&verifyCode);
    verifyCode = {};  // the picture does not outlive this call
    m_verifyShown = true;
}

}  // namespace LxGame

LxGame::IVSLogin* CDLoginCreator() {
    if (!LxGame::g_strategy) LxGame::g_strategy = new LxGame::CVSLoginCD;
    return LxGame::g_strategy;
}

void ReleaseCDVSLogin() {
    delete std::exchange(LxGame::g_strategy, nullptr);
}

LxGame::IVSLogin* GetVSLoginInstance() {
    return CDLoginCreator();
}

void ReleaseVSLogin() {
    ReleaseCDVSLogin();
}
