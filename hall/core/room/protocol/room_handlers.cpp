#include "hall/core/room/protocol/room_handlers.h"

#include <optional>

#include "hall/api/nox_logger.h"
#include "hall/api/system_api.h"
#include "hall/core/room/protocol/record_decoders.h"
#include "hall/core/room/protocol/wire_fields.h"
#include "hall/core/table/players/player_detail_decoder.h"

namespace LxGame {
namespace {

constexpr size_t kRoomTypeSize = 512;
constexpr int32_t kEnterRoomReserved = 0;
constexpr int16_t kSyncRequestTrailer = 1;
constexpr size_t kMaxFirstList = 16;
constexpr size_t kMaxSecondList = 100;
constexpr size_t kMaxRoomPlayers = 410;
constexpr size_t kMaxRegions = 64;
constexpr int16_t kFirstTextRefusal = 400;
constexpr int16_t kLastTextRefusal = 450;

// What follows the fixed part of an enter-room answer.
enum class Refusal { Bare, Text, TextAndEntries, TextAndLock, TextAndServer };

Refusal RefusalOf(int16_t result) {
    switch (result) {
        case 30: return Refusal::Text;
        case 31:
        case 101:
        case 103: return Refusal::TextAndEntries;
        case tagResponseEnterRoomParam::kLocked: return Refusal::TextAndLock;
        case tagResponseEnterRoomParam::kOtherServer: return Refusal::TextAndServer;
        default: return result >= kFirstTextRefusal && result <= kLastTextRefusal ? Refusal::Text : Refusal::Bare;
    }
}

tagResponseEnterRoomParam ReadEnterRoomAnswer(IDecodeHelper& body) {
    tagResponseEnterRoomParam answer{.result = ReadResult(body),
                                     .value = body.Read<int32_t>(),
                                     .roomType = body.DecodeString(kRoomTypeSize),
                                     .text = body.DecodeString(kShortTextSize)};
    const Refusal refusal = RefusalOf(answer.result);
    if (refusal != Refusal::Bare) answer.errorText = body.DecodeString(kLongTextSize);
    if (refusal == Refusal::TextAndEntries) answer.entries = ReadRefusalEntries(body);
    if (refusal == Refusal::TextAndLock) body.Decode(answer.lock.type, answer.lock.serverId, answer.lock.roomId);
    if (refusal == Refusal::TextAndServer) {
        body.Decode(answer.server.serverId, answer.server.roomId, answer.server.gameId);
    }
    return answer;
}

tagResponseSyncRoomInfoParam ReadRoomInfo(IDecodeHelper& body) {
    tagResponseSyncRoomInfoParam answer{.result = ReadResult(body)};
    auto& room = answer.room;
    body.Decode(room.first, room.second, room.third, room.words[0], room.words[1], room.words[2], room.last);
    answer.firstList = ReadList(body, kMaxFirstList, ReadNumber<int16_t>);
    answer.secondList = ReadList(body, kMaxSecondList, ReadNumbers<int16_t, 2>);
    answer.players = ReadList(body, kMaxRoomPlayers, ReadPlayerDetail);
    body.Decode(answer.trailer);
    return answer;
}

// Nothing for a message with too many regions or too long a last list.
std::optional<tagResponseSyncRoomInfoExtendParam> ReadRoomInfoExtend(IDecodeHelper& body) {
    tagResponseSyncRoomInfoExtendParam message{.result = ReadResult(body)};
    const size_t players = ReadWireCount(body);
    message.playerIds = ReadItems(body, players, kMaxRoomPlayers, ReadNumber<int16_t>);
    message.hasValues = body.Read<uint8_t>() != 0;
    if (message.hasValues) {
        message.beans = ReadItems(body, players, kMaxRoomPlayers, ReadNumber<int64_t>);
        message.secondValues = ReadItems(body, players, kMaxRoomPlayers, ReadNumber<int64_t>);
    }

    const size_t regions = body.Read<uint16_t>();
    if (regions > kMaxRegions) return std::nullopt;
    message.regions = ReadItems(body, regions, kMaxRegions, ReadRegion);

    const size_t lastEntries = body.Read<uint16_t>();
    if (lastEntries > kMaxRoomPlayers) return std::nullopt;
    message.lastList = ReadItems(body, lastEntries, kMaxRoomPlayers, ReadNumber<int16_t>);
    return message;
}

}  // namespace

void CEnterRoomProtocolHandlerImp::EnterRoom(int16_t serverId, int16_t roomId, int16_t playerId, uint32_t uin,
                                             int16_t value) {
    GetNoxLoggerInstance()->OutputTraceLog("Start EnterRoom");
    StartRequest(MainSvrCommand::EnterRoom, playerId, MainSvrTarget::Room, roomId)
        .Encode(uin, SystemAPI().GetCurrentTime(), kEnterRoomReserved, value);
    SendRequest(Monitored("Request : PlayerID=%d, server ID = %d, room ID = %d", playerId, serverId, roomId));
}

void CEnterRoomProtocolHandlerImp::DecodeBody(IDecodeHelper& body, const _tagMsgHead& head) {
    const tagResponseEnterRoomParam answer = ReadEnterRoomAnswer(body);
    Monitor::GetMonitorServiceInstance()->EndMonitorEvent(
        head.command, head.sequence, GetReceivedLength(), answer.result, "Reponse : SvrID=%d, RoomID=%d, GameID=%d",
        answer.server.serverId, answer.server.roomId, answer.server.gameId);
    if (answer.result == 0) {
        GetNoxLoggerInstance()->OutputTraceLog("OnEnterRoomSuccessful");
        FireEvent(&IEnterRoomProtocolHandlerEvent::OnEnterRoomSuccessful, answer);
    } else {
        GetNoxLoggerInstance()->OutputErrLog("OnEnterRoomFailed, ErrCode = %d\n", answer.result);
        FireEvent(&IEnterRoomProtocolHandlerEvent::OnEnterRoomFailed, answer);
    }
}

void CSynchronizeRoomInfoProtocolHandlerImp::SynchronizeRoomInfo(int16_t serverId, int16_t roomId, int16_t playerId,
                                                                 uint32_t uin, uint16_t kind, enSyncMode mode,
                                                                 std::span<const int16_t> list) {
    GetNoxLoggerInstance()->OutputTraceLog("SynchronizeRoomInfo request package sent begin");
    IEncodeHelper& request = StartRequest(MainSvrCommand::SyncRoomInfo, playerId, MainSvrTarget::Room, roomId);
    request.Encode(uin, SystemAPI().GetCurrentTime(), roomId, kind, mode, static_cast<int16_t>(list.size()));
    for (const int16_t entry : list) request.Encode(entry);
    request.Encode(kSyncRequestTrailer);
    SendRequest(Monitored("SvrID=%d, RoomID=%d", serverId, roomId));
    GetNoxLoggerInstance()->OutputTraceLog("SynchronizeRoomInfo request package is sent [ServerID = %d, RoomID = %d]",
                                           serverId, roomId);
}

void CSynchronizeRoomInfoProtocolHandlerImp::DecodeBody(IDecodeHelper& body, const _tagMsgHead& head) {
    if (CommandOf(head) == MainSvrCommand::SyncRoomInfo) {
        DecodeRoomInfo(body, head);
    } else {
        DecodeRoomInfoExtend(body, head);
    }
}

void CSynchronizeRoomInfoProtocolHandlerImp::DecodeRoomInfo(IDecodeHelper& body, const _tagMsgHead& head) {
    const tagResponseSyncRoomInfoParam answer = ReadRoomInfo(body);
    for (const tagPlayerDetail& player : answer.players) {
        GetNoxLoggerInstance()->OutputTraceLog(
            "CSynchronizeRoomInfoProtocolHandler The PlayerNum is %d, The Player Uin is %u",
            static_cast<int>(answer.players.size()), player.uin);
    }
    EndMonitor(head, answer.result);
    GetNoxLoggerInstance()->OutputTraceLog("SynchronizeRoomInfo response package is decoded[RoomID = %d]",
                                           head.firstWord);
    FireEvent(&ISynchronizeRoomInfoProtocolHandlerEvent::OnSyncRoomInfoSuccessful, answer);
}

void CSynchronizeRoomInfoProtocolHandlerImp::DecodeRoomInfoExtend(IDecodeHelper& body, const _tagMsgHead& head) {
    const std::optional<tagResponseSyncRoomInfoExtendParam> message = ReadRoomInfoExtend(body);
    if (!message) return;
    EndMonitor(head, message->result);
    GetNoxLoggerInstance()->OutputTraceLog("SynchronizeRoomInfoExtend response package is decoded[RoomID = %d]",
                                           head.firstWord);
    FireEvent(&ISynchronizeRoomInfoProtocolHandlerEvent::OnSyncRoomInfoExtendSuccessful, *message);
}

void CLeaveRoomProtocolHandlerImp::LeaveRoom(int16_t serverId, int16_t roomId, int16_t playerId, uint32_t uin) {
    StartRequest(MainSvrCommand::LeaveRoom, playerId, MainSvrTarget::Room, roomId)
        .Encode(uin, SystemAPI().GetCurrentTime());
    SendRequest(Monitored("SvrID=%d, RoomID=%d, PlayerID=%d", serverId, roomId, playerId));
    GetNoxLoggerInstance()->OutputTraceLog("LeaveRoom request package is sent [ServerID = %d, RoomID = %d]", serverId,
                                           roomId);
}

void CLeaveRoomProtocolHandlerImp::DecodeBody(IDecodeHelper& body, const _tagMsgHead& head) {
    const int16_t result = ReadResult(body);
    GetNoxLoggerInstance()->OutputTraceLog("LeaveRoom response package is decoded[RoomID = %d]", head.firstWord);
    EndMonitor(head, result);
    FireEvent(&ILeaveRoomProtocolHandlerEvent::OnLeaveRoomResult, result);
}

}  // namespace LxGame
