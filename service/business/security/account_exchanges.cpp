#include "service/business/security/account_exchanges.h"

#include "service/business/security/exchange_messages.h"
#include "service/transport/zep_utility.h"

namespace Business {

using ZepUtility::ToText;

bool CBusinessNameExchangeUin::BeforeStartKel(kel::UniPacket& packet) {
    CreateRequestHeader(packet, Security::Command::NameExchange);
    PutRecord(packet, Security::RequestNameExchangeUin{});
    return true;
}

bool CBusinessNameExchangeUin::OnResult(const Security::RespondHeader& header, const kel::UniPacket& reply) {
    m_exchangedAccount = header.account;
    if (header.result != kResultOk && header.result != kResultAlsoOk) return false;
    const auto received = GetRecord<Security::ResponseNameExchangeUin>(reply);
    const std::string text = header.account + kSeparator + ToText(received.exchangeData);
    OnBusinessSuccess(&text);
    return true;
}

bool CBusinessNameExchangeUin::OnResultCode(const kel::UniPacket& reply, _tagVerifyCode& verifyCode) {
    FillPicture(GetRecord<Security::ResponseNameExchangeUin>(reply), verifyCode);
    return true;
}

bool CBusinessQuilletExchangeUin::BeforeStartKel(kel::UniPacket& packet) {
    CreateRequestHeader(packet, Security::Command::QuilletExchange);
    PutRecord(packet, Security::QlExchangeUinPara{});
    return true;
}

bool CBusinessQuilletExchangeUin::OnResult(const Security::RespondHeader& header, const kel::UniPacket&) {
    m_exchangedAccount = header.account;
    if (header.result == kResultOk) OnBusinessSuccess(&header.account);
    return header.result == kResultOk || header.result == kResultAlsoOk;
}

bool CBusinessZepExchangeUin::BeforeStartKel(kel::UniPacket& packet) {
    CreateRequestHeader(packet, Security::Command::ZepExchange);
    PutRecord(packet, Security::RequestZepAccountExchangeUin{});
    return true;
}

bool CBusinessZepExchangeUin::OnResult(const Security::RespondHeader& header, const kel::UniPacket& reply) {
    _tagZepExchangeResult outcome{.result = header.result};
    const bool exchanged = header.result == kResultOk || header.result == kResultVerifyCode;
    if (exchanged) {
        outcome.account = header.account;
        outcome.exchangeData = ToText(GetRecord<Security::ResponseZepAccountExchangeUin>(reply).exchangeData);
    }
    OnBusinessCompleted(exchanged ? kResultOk : header.result, &outcome);
    return true;
}

}  // namespace Business
