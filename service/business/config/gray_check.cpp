#include "service/business/config/gray_check.h"

#include "service/business/config/config_messages.h"

namespace Business {

bool CBusinessGrayUinCheck::BeforeStartKel(kel::UniPacket& packet) {
    packet.servantName = "KLumoConfig";
    packet.functionName = "GrayUinCheckReq";
    packet.put("req", KLumoConfig::GrayUinCheckReq{.appId = m_appId, .account = GetUin().text});
    return true;
}

bool CBusinessGrayUinCheck::OnReceivedKel(const kel::UniPacket& reply) {
    KLumoConfig::GrayUinCheckResp answer;
    reply.get("res", answer);
    OnBusinessCompleted(answer.result);
    return true;
}

}  // namespace Business
