#include "hall/core/proxy/handlers/quick_game.h"

#include "hall/api/lumo_login_info.h"
#include "hall/api/nox_logger.h"
#include "hall/core/proxy/handlers/answer_reader.h"
#include "hall/transport/monitor/monitor_service.h"

namespace LxGame {
namespace {

constexpr int32_t kLeadingWord = 1;
constexpr int32_t kThirdWord = 1;
constexpr int16_t kRequestBlockLength = 12;
constexpr int16_t kEmptyBlockLength = 2;
constexpr uint16_t kBlockLengthWithScenes = 14;

_tagRspQuickGameInfo DecodeAnswer(AnswerReader reader) {
    _tagRspQuickGameInfo answer;
    reader.Read(answer.result, answer.serverId, answer.roomId, answer.blockLength);
    if (answer.blockLength > kEmptyBlockLength) reader.Read(answer.extra);
    if (static_cast<uint16_t>(answer.blockLength) >= kBlockLengthWithScenes) {
        reader.Skip<uint32_t>();
        reader.Read(answer.requestedSceneId, answer.resultSceneId);
    }
    reader.Read(answer.trailingValue);
    return answer;
}

}  // namespace

void CQuickSvrProtocolHandlerImp::RequestQuickGameInfo(const _tagReqQuickGameInfo& request) {
    if (!FindHallModule<ILumoLoginInfo>()) return;
    const uint32_t uin = LoggedInUin();
    const bool encoded =
        StartRequest().Encode(kLeadingWord, request.clientType, request.gameId, kThirdWord, kRequestBlockLength, uin,
                              request.sceneId, request.serverId, request.roomId);
    const MonitorItem item = Monitored(
        "Request : Msg ID = %d, Msg Type = %d, Msg SeqID = %u, result = %d, uin = %u, Game ID = %d, Scene ID = %u, "
        "Svr ID = %d, Room ID = %d",
        kCommand, 0, GetSequence(), encoded, uin, request.gameId, request.sceneId, request.serverId, request.roomId);
    if (encoded && SendRequest(item)) {
        GetNoxLoggerInstance()->OutputTraceLog(
            "Start Request Quick GameInfo Success. GameID = %d, SceneID = %u. UIN = %u", request.gameId,
            request.sceneId, uin);
    } else {
        GetNoxLoggerInstance()->OutputErrLog("Start Request Quick GameInfo Failed. GameID = %d, SceneID = %u. UIN = %u",
                                             request.gameId, request.sceneId, uin);
    }
}

void CQuickSvrProtocolHandlerImp::DecodeMessageBody(IDecodeHelper&, const _tagMsgHead& head,
                                                    std::span<const uint8_t> body) {
    const _tagRspQuickGameInfo answer = DecodeAnswer(AnswerReader(body));
    Monitor::GetMonitorServiceInstance()->EndMonitorEvent(
        kCommand, head.sequence, GetReceivedLength(), answer.result,
        "Response : SvrID=%d, RoomID=%d, ReqSceneID=%u, ResultSceneID=%u", answer.serverId, answer.roomId,
        answer.requestedSceneId, answer.resultSceneId);
    GetNoxLoggerInstance()->OutputTraceLog("Recv QuickGameResp. RetID = %d, SvrID = %d, RoomID = %d", answer.result,
                                           answer.serverId, answer.roomId);
    FireEvent(&IQuickSvrProtocolHandlerEvent::OnRespQuickGameInfo, answer);
}

}  // namespace LxGame
