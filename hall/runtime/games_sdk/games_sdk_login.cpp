#include "hall/runtime/games_sdk/games_sdk_login.h"

#include "common/strings.h"
#include "common/url_encoding.h"
#include "hall/api/login/account_info.h"
#include "hall/runtime/login/remembered_accounts.h"
#include "hall/runtime/system/singleton.h"
#include "platform/log/log.h"

namespace LxGame {
namespace {

using games_sdk::Platform;
using games_sdk::TokenType;

// The last token of that type; empty without one.
std::string TokenOf(const LoginRet& result, TokenType type) {
    std::string value;
    for (const games_sdk::Token& token : result.tokens) {
        if (token.type == type) value = token.value;
    }
    return value;
}

// The SDK gives no password signature, so one that is to be remembered is the one already stored.
void Remember(uint32_t uin, uint32_t flags) {
    _tagAuthRemeberInfo stored{.uin = uin};
    GetAuthRemeberUserInfoInstance()->GetUserRemeberInfo(&stored);
    const size_t length = std::min<size_t>(stored.signatureLength, stored.signature.size());
    RememberLogin(uin, flags, common::ByteView(stored.signature).first(length), {});
}

void LogResult(const char* what, int32_t flag) {
    platform::Log(platform::LogLevel::Debug, "CVSLoginWithRKIT", common::Format("%s flag=%d", what, flag));
}

}  // namespace

CVSLoginWithRKIT::CVSLoginWithRKIT(uint32_t flags) : m_flags(flags) {
    GetAuthRemeberUserInfoInstance()->Initialize();
}

CVSLoginWithRKIT::~CVSLoginWithRKIT() {
    GetAuthRemeberUserInfoInstance()->Unitialize();
}

void CVSLoginWithRKIT::OnLoginNotify(const LoginRet& result) {
    m_state = State::Answered;
    if (result.platform == Platform::Account || result.platform == Platform::OtherAccount) OnAccountResult(result);
    if (result.platform == Platform::Talvik) OnTalvikResult(result);
}

void CVSLoginWithRKIT::OnShareNotify(const ShareRet& result) {
    LogResult("OnShareNotify", result.flag);
}

void CVSLoginWithRKIT::OnWakeupNotify(const WakeupRet& result) {
    LogResult("OnWakeupNotify", result.flag);
}

void CVSLoginWithRKIT::OnAccountResult(const LoginRet& result) {
    if (result.flag == games_sdk::kSuccess) return AcceptAccount(result);
    if (result.flag == games_sdk::kNeedVerifyCode) return OfferVerifyCode(result.verifyPicture);
    m_state = State::Idle;
    ReportFailure(result);
}

void CVSLoginWithRKIT::OnTalvikResult(const LoginRet& result) {
    if (result.flag != games_sdk::kSuccess) return ReportFailure(result);
    if (!m_handler) return;
    m_handler->AuthSuccessFromTK("", TokenOf(result, TokenType::TalvikAccessCode).c_str(),
                                 TokenOf(result, TokenType::TalvikRefreshToken).c_str());
}

void CVSLoginWithRKIT::AcceptAccount(const LoginRet& result) {
    CDUserAccountInfo& account = *CDUserAccountInfo::GetInstance();
    account.m_Uin = result.uin;
    account.m_appId = kLoginAppId;
    account.SetSignature(HexToBytes(TokenOf(result, TokenType::Signature)));
    account.SetSessionKey(HexToBytes(TokenOf(result, TokenType::SessionKey)));
    Remember(result.uin, m_flags);
    if (m_handler) m_handler->AuthSuccess(m_verifyShown);
}

void CVSLoginWithRKIT::OfferVerifyCode(common::ByteView picture) {
    VerifyCodeData& verifyCode = CDUserAccountInfo::GetInstance()->m_verifyCode;
    verifyCode = {true, picture.data(), static_cast<int32_t>(picture.size())};
    if (m_handler) m_handler->AuthVerifyCode(&verifyCode);
    verifyCode = {};  // the picture does not outlive this call
    m_verifyShown = true;
}

void CVSLoginWithRKIT::ReportFailure(const LoginRet& result) {
    if (m_handler) m_handler->AuthFailure(false, result.description.c_str(), m_verifyShown);
}

unsigned CVSLoginWithRKIT::_CharToHex(char digit) {
    return common::fromHex(digit);
}

char CVSLoginWithRKIT::HexToChar(unsigned value) {
    return common::toHex(value);
}

common::Bytes CVSLoginWithRKIT::HexToBytes(std::string_view hex) {
    common::Bytes bytes;
    for (; hex.size() >= 2; hex.remove_prefix(2)) bytes.push_back(_CharToHex(hex[0]) << 4 | _CharToHex(hex[1]));
    return bytes;
}

std::string CVSLoginWithRKIT::_BytesToHex(common::ByteView bytes) {
    std::string hex;
    for (const uint8_t byte : bytes) hex += {HexToChar(byte >> 4), HexToChar(byte & 0xF)};
    return hex;
}

}  // namespace LxGame

using Strategy = LxGame::Singleton<LxGame::CVSLoginWithRKIT>;

LxGame::IVSLogin* RKITLoginCreator() {
    return &Strategy::Get();
}

UxPlatformObserver* RKITObserverCreator() {
    return &Strategy::Get();
}

void ReleaseRKITVSLogin() {
    Strategy::Release();
}
