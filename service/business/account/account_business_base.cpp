#include "service/business/account/account_business_base.h"

namespace Business {

void CZepAccountBusinessBase::PutRequestHeaderToRequestPacket(kel::UniPacket& packet) const {
    PutRecord(packet, SecurityAccountServer::RequestHeader{
                          .command = static_cast<int32_t>(m_command),
                          .businessId = GetBusinessId(),
                          .account = GetUin().text,
                          .appId = GetAppId(),
                      });
}

bool CZepAccountBusinessBase::OnReceivedKel(const kel::UniPacket& reply) {
    RespondHeader header;
    if (!reply.get(AttributeName<RespondHeader>(), header)) {
        OnErrorOccured(kErrorNoReplyHeader);
        return true;
    }
    switch (header.result) {
        case kResultOk: return OnBusinessSuc(header, reply);
        case kResultVerifyCode: return OnBusinessNeedVerifyCode(header, reply);
        default: return OnBusinessFail(header, reply);
    }
}

bool CZepAccountBusinessBase::OnBusinessNeedVerifyCode(const RespondHeader&, const kel::UniPacket&) {
    OnErrorOccured(kErrorAccountVerifyCode);
    return true;
}

}  // namespace Business
