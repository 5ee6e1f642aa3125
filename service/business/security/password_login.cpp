#include "service/business/security/password_login.h"

#include "service/business/security/login_messages.h"
#include "service/transport/threads/host_time.h"
#include "service/transport/zep_utility.h"

namespace Business {
namespace {

using ZepUtility::ToBytes;
using ZepUtility::ToText;

constexpr int32_t kMiniA2Type = 1;

}  // namespace

CBusinessAuthorizeW::CBusinessAuthorizeW(const _tagLumoUin& account, std::string passwordHash)
    : CSecurityBusinessBase(account, kLoginCommand, SsoEncType::BuiltInKey), m_passwordHash(std::move(passwordHash)) {}

std::string CBusinessAuthorizeW::GetMiniA2() const {
    for (const _tagCustomSignature& entry : GetCustomSigInfo().signatures) {
        if (entry.type == kMiniA2Type) return entry.signature;
    }
    return {};
}

bool CBusinessAuthorizeW::BeforeStartKel(kel::UniPacket& packet) {
    CreateRequestHeader(packet, Security::Command::Login);
    const auto time = static_cast<int32_t>(MTime::CTime::GetCurTime() + m_time_diff);
    const std::string a1 = CreateA1(GetUin(), m_passwordHash, time);
    if (a1.empty()) return false;
    PutRecord(packet, Security::RequestAuthZylogin{.a1 = ToBytes(a1), .exchangeData = ToBytes(m_exchangeData)});
    PutRecord(packet, Security::RequestGetServerTime{.clientTime = time});
    return true;
}

bool CBusinessAuthorizeW::OnResult(const Security::RespondHeader& header, const kel::UniPacket& reply) {
    switch (header.result) {
        case kResultOk:
        case kResultAlsoOk: OnLoggedIn(header, reply); break;
        case kResultClockResync: ResyncClock(reply); break;
        default: ReportError(header.result, GetRecord<Security::RespondAuth>(reply).errorText);
    }
    return true;
}

void CBusinessAuthorizeW::OnLoggedIn(const Security::RespondHeader& header, const kel::UniPacket& reply) {
    m_authData.account = header.account;
    m_authData.keyBlock = ToText(header.keyBlock);
    m_authData.ticketBlock = ToText(header.ticketBlock);
    // A success would have the observers store these broken tickets over good ones.
    if (!ParseValidData(GetUin(), m_passwordHash, m_authData.ticketBlock, m_authData.keyBlock,
                        header.result == kResultAlsoOk)) {
        return OnErrorOccured(kErrorBadTickets);
    }
    FillCustomSigInfo(reply);
    ReadProfile(reply);
    if (m_keptNext) SetNext(std::move(m_keptNext));
    OnBusinessSuccess();
}

void CBusinessAuthorizeW::ReadProfile(const kel::UniPacket& reply) {
    const auto mainAccount = GetRecord<Security::UserMainAccount>(reply);
    const auto info = GetRecord<Security::UserSimpleInfo>(reply);
    m_profile = {
        .mainAccountValue = static_cast<int32_t>(mainAccount.value),
        .mainAccountText = ToText(mainAccount.text),
        .faceId = static_cast<int16_t>(info.faceId),
        .gender = static_cast<int16_t>(info.gender),
        .age = static_cast<int16_t>(info.age),
        .nickname = ToText(info.nickname),
    };
}

// Nothing is reported: the notify item sends the login again, and its deadline keeps running.
void CBusinessAuthorizeW::ResyncClock(const kel::UniPacket& reply) {
    const int32_t serverTime = GetRecord<Security::RespondGetServerTime>(reply).serverTime;
    m_time_diff = static_cast<int32_t>(serverTime - MTime::CTime::GetCurTime());
    if (GetNext()) m_keptNext = TakeNext();
    SetState(EBusinessState::ToBeSent);
    SetError(kResultClockResync);
}

bool CBusinessAuthorizeW::OnResultCode(const kel::UniPacket& reply, _tagVerifyCode& verifyCode) {
    FillPicture(GetRecord<Security::ResponseAuthZylogin>(reply), verifyCode);
    return true;
}

}  // namespace Business
