/*
 * Asks the proxy for an account's base info and turns the answer into an event. The answer is read
 * field by field in wire order, and a body that ends early still raises the event, with defaults
 * in the fields that are missing.
 */
#include "hall/core/proxy/handlers/base_info.h"

#include "common/bytes.h"
#include "hall/api/nox_logger.h"
#include "hall/core/proxy/handlers/answer_reader.h"
#include "hall/transport/monitor/monitor_service.h"

namespace LxGame {

void CRequestLumoBaseInfoProtocolHandlerImp::RequestLumoBaseInfo(const _tagReqLumoBaseInfoPara& request) {
    // The length goes out as one byte, which is why extraBlock may hold 255 bytes at most: 256
    // would be announced as 0.
    const bool encoded = StartRequest().Encode(
        static_cast<uint8_t>(request.extraBlock.size()), request.extraBlock, request.keyType, request.appId,
        static_cast<int16_t>(request.signature.size()), request.signature, request.uin);
    if (encoded && SendRequest(Monitored("KeyType=%c, AppID=%u", request.keyType, request.appId))) {
        GetNoxLoggerInstance()->OutputTraceLog("Start Request LumoBaseInfo Success");
    } else {
        GetNoxLoggerInstance()->OutputErrLog("Start Request LumoBaseInfo Failed");
    }
}

void CRequestLumoBaseInfoProtocolHandlerImp::DecodeMessageBody(IDecodeHelper&, const _tagMsgHead& head,
                                                               std::span<const uint8_t> body) {
    AnswerReader reader(body);
    _tagRespLumoBaseInfo answer;
    // Steps over a block with a one-byte length: a 5 skips the next five bytes, a 0 none.
    reader.Bytes(reader.Next<uint8_t>());
    reader.Read(answer.info.uin, answer.result);
    // Reads the nickname at its full length and cuts it afterwards, so that gender, face and age
    // are still found behind a long one.
    answer.info.nick = common::AsText(reader.Bytes(reader.Next<uint8_t>())).substr(0, kMaxLumoNickLength);
    reader.Read(answer.info.gender, answer.info.faceId, answer.info.age);

    GetNoxLoggerInstance()->OutputTraceLog("Recv LumoBaseInfo");
    Monitor::GetMonitorServiceInstance()->EndMonitorEvent(kCommand, head.sequence, GetReceivedLength(), answer.result);
    FireEvent(&IRequestLumoBaseInfoProtocolHandlerEvent::OnRespLumoBaseInfo, answer);
}

}  // namespace LxGame
