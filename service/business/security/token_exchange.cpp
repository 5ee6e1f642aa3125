#include "service/business/security/token_exchange.h"

#include "service/transport/zep_utility.h"

namespace Business {

bool CBusinessExchangeTokenBase::BeforeStartKel(kel::UniPacket& packet) {
    CreateRequestHeader(packet, Security::Command::ExchangeToken);
    if (!BeforeExchangeToken(packet)) return false;
    PutRecord(packet, Security::RequestCustomSig{
                          .firstNumber = static_cast<uint32_t>(m_wanted.firstNumber),
                          .secondNumber = static_cast<uint32_t>(m_wanted.secondNumber),
                          .request = ZepUtility::ToBytes(m_wanted.request),
                      });
    return true;
}

bool CBusinessExchangeTokenBase::OnResult(const Security::RespondHeader& header, const kel::UniPacket& reply) {
    if (header.result != kResultOk && header.result != kResultAlsoOk) return false;
    FillCustomSigInfo(reply);
    OnBusinessSuccess(&GetCustomSigInfo());
    return true;
}

}  // namespace Business
