#include "hall/runtime/login/engine/engine_login.h"

#include <utility>

#include "hall/api/login/account_info.h"
#include "hall/api/login/remembered_accounts.h"
#include "hall/api/system_api.h"
#include "hall/runtime/login/engine/zep_crypt.h"
#include "hall/runtime/login/engine/zep_errors.h"
#include "service/engine/zep_engine_interface.h"

namespace LxGame {
namespace {

using ornith::ZepLogin;

// Not a static owner: at exit the host, which a save needs, is already gone.
CVSLoginGameHall* g_strategy = nullptr;

// Empty when the host keeps none.
std::string HostPasswordDigest() {
    std::string digest(common::Md5::kDigestSize, '\0');
    unsigned count = 0;
    SystemAPI().GetMd5ByteArray(digest.data(), common::Md5::kDigestSize, count);
    return count > 0 ? digest : std::string();
}

CDUserAccountInfo& Account() {
    return *CDUserAccountInfo::GetInstance();
}

}  // namespace

CVSLoginGameHall::CVSLoginGameHall() {
    GetAuthRemeberUserInfoInstance()->Initialize();
    ZepLogin::NewZepObj();
}

CVSLoginGameHall::~CVSLoginGameHall() {
    ZepLogin::ReleaseZepObj();
    GetAuthRemeberUserInfoInstance()->Unitialize();
}

bool CVSLoginGameHall::Login(const char* account, const char* password, uint32_t flags) {
    if (m_state == State::LoggingIn) ZepLogin::CancelLogin();
    if (m_state == State::LoggedIn) ZepLogin::ResetLogin();
    m_state = State::LoggingIn;
    m_verifyShown = false;

    const bool given = account && password;
    const uint32_t uin = ornith::AccountNumber(given ? account : SystemAPI().GetAccount());
    const std::string digest = given ? ornith::CCrypt::Md5Hash(password) : HostPasswordDigest();
    if (digest.empty()) return false;
    ZepLogin::ResetLogin();
    ZepLogin::SendLoginToZep(uin, digest, (flags & kLoginPasswordTyped) != 0);

    Account().m_Uin = uin;
    Account().m_rememberPassword = flags & kLoginRememberPassword;
    Account().m_autoLogin = flags & kLoginAutomatically;
    Account().m_appId = kLoginAppId;
    return true;
}

void CVSLoginGameHall::CancelLogin() {
    ZepLogin::CancelLogin();
}

void CVSLoginGameHall::Logout() {
    ZepLogin::SetHasLoginObj(false);
    ZepLogin::ResetLogin();
}

void CVSLoginGameHall::CheckState() {
    ZepLogin::HandleZepMessage(*this);
}

void CVSLoginGameHall::SendVerifyCode(const char* code) {
    ZepLogin::SendVerifyCode(code ? code : "");
}

void CVSLoginGameHall::RefreshVerifyCode() {
    ZepLogin::RefreshVerifyCode();
}

void CVSLoginGameHall::ConnectRet(bool ok) {
    if (m_handler) m_handler->ConnectRet(ok);
}

void CVSLoginGameHall::AuthSuccess() {
    Account().SetSessionKey(common::AsBytes(ZepLogin::GetGtKey(kZepGameAppId)));
    Account().SetSignature(common::AsBytes(ZepLogin::GetSt(kZepGameAppId)));
    m_state = State::LoggedIn;
    if (m_handler) m_handler->AuthSuccess(m_verifyShown);
    SystemAPI().NotifyHallLoginSucc();
}

void CVSLoginGameHall::AuthFailure(bool networkError) {
    Fail(networkError, ZepLogin::LastError());
}

void CVSLoginGameHall::AuthTimeOut() {
    Fail(false, ornith::kLoginTimedOutText);
}

void CVSLoginGameHall::Fail(bool networkError, const std::string& text) {
    m_state = State::Idle;
    if (m_handler) m_handler->AuthFailure(networkError, text.c_str(), m_verifyShown);
}

void CVSLoginGameHall::AuthVerifyCode() {
    if (m_handler) {
        const std::string picture = ZepLogin::VerifyPicture();
        VerifyCodeData& verifyCode = Account().m_verifyCode;
        verifyCode = {true, common::AsBytes(picture).data(), static_cast<int32_t>(picture.size())};
        m_handler->AuthVerifyCode(&verifyCode);
        verifyCode = {};  // the picture does not outlive this call
    }
    m_verifyShown = true;
}

}  // namespace LxGame

LxGame::IVSLogin* VistroHallLoginCreator() {
    if (!LxGame::g_strategy) LxGame::g_strategy = new LxGame::CVSLoginGameHall;
    return LxGame::g_strategy;
}

void ReleaseVistroHallLogin() {
    delete std::exchange(LxGame::g_strategy, nullptr);
}
