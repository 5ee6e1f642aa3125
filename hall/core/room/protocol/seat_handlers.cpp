/*
 * Sends the requests to sit down, rejoin a table, start and stand up, and turns their answers into
 * events. A sending method calls StartRequest for the encoder, appends the fields in wire order
 * and ends with SendRequest; a changed order would shift the later fields. When the answer
 * arrives, DecodeBody reads it in equally fixed order and fires one event. The sit-down, start and
 * stand-up requests are sent with a monitor text, and their DecodeBody hands the result to
 * EndMonitor before the event; the replay does without both.
 */
#include "hall/core/room/protocol/seat_handlers.h"

#include "hall/api/system_api.h"
#include "hall/core/room/protocol/record_decoders.h"
#include "hall/core/room/protocol/wire_fields.h"
#include "hall/core/table/players/player_detail_decoder.h"

namespace LxGame {
namespace {

// A longer block is cut, and the length on the wire is that of the cut block: 200 bytes go out as
// the length 128 and the first 128 bytes.
constexpr size_t kMaxReplayExtra = 128;
constexpr size_t kMaxReplayPlayers = 20;

// Reads the fields strictly in wire order. That holds inside the braces of the notice too, because
// a braced list evaluates its reads from left to right.
tagSitDownParam ReadSitDownAnswer(IDecodeHelper& body) {
    tagSitDownParam answer{.result = ReadResult(body)};
    const bool namesSeat = body.Decode(answer.tableId, answer.seat);
    // A success that does not name its table and seat is of no use to a listener, so it becomes a
    // failure. A result other than 0 is kept as the server sent it.
    if (answer.result == 0 && !namesSeat) answer.result = kMainSvrNoAnswer;
    answer.errorText = body.DecodeString(kLongTextSize);
    for (std::string& text : answer.furtherTexts) text = body.DecodeString(kLongTextSize);

    // The body may end before any of the blocks from here on.
    answer.notice = {.value = body.Read<int32_t>(),
                     .name = body.DecodeString(kNameTextSize),
                     .kind = body.Read<int16_t>(),
                     .title = body.DecodeString(kShortTextSize),
                     .text = body.DecodeString(kLongTextSize)};
    answer.entries = ReadRefusalEntries(body);
    body.Decode(answer.realServerId, answer.realRoomId);
    return answer;
}

tagResponseReplayParam ReadReplayAnswer(IDecodeHelper& body) {
    tagResponseReplayParam answer{.result = ReadResult(body)};
    const bool namesSeat =
        body.Decode(answer.firstValue, answer.realRoomId, answer.tableId, answer.secondValue, answer.seat);
    if (answer.result == 0 && !namesSeat) answer.result = kMainSvrNoAnswer;
    // One count serves both lists. With a count of 25, the first 20 details are kept and 5 are
    // read and dropped, so that the regions start at the right byte; they are then treated the
    // same way.
    const size_t players = ReadWireCount(body);
    answer.players = ReadItems(body, players, kMaxReplayPlayers, ReadPlayerDetail);
    answer.regions = ReadItems(body, players, kMaxReplayPlayers, ReadRegion);
    return answer;
}

}  // namespace

void CSitdownProtoclHandlerImp::SitDown(const SitDownRequest& request) {
    IEncodeHelper& fields =
        StartRequest(MainSvrCommand::SitDown, request.playerId, MainSvrTarget::Room, request.roomId);
    fields.Encode(request.uin, SystemAPI().GetCurrentTime(), request.tableId, request.seat, request.text,
                  request.sitMode);
    // Without extra bytes not even a length is written, so the request ends with the sit mode. The
    // cap is the largest length that the signed 16-bit field can hold.
    if (!request.extra.empty()) WriteCountedBytes(fields, request.extra, INT16_MAX);
    SendRequest(Monitored("SitMode=%d, RoomID=%d, TableID=%d", request.sitMode, request.roomId, request.tableId));
}

void CSitdownProtoclHandlerImp::DecodeBody(IDecodeHelper& body, const _tagMsgHead& head) {
    const tagSitDownParam answer = ReadSitDownAnswer(body);
    // Gets the result as ReadSitDownAnswer left it, so the monitor and the listeners see the same
    // value.
    EndMonitor(head, answer.result);
    FireEvent(&ISitdownProtocolHandlerEvent::OnSitDownResult, answer);
}

void CReplayProtocolHandlerImp::SendReplayMessage(int16_t playerId, int16_t sceneRoomId,
                                                  const tagRequestReplayParam& request) {
    IEncodeHelper& fields = StartRequest(MainSvrCommand::Replay, playerId, MainSvrTarget::Room, sceneRoomId);
    // The tick is the caller's, whereas the other requests here stamp the current time.
    fields.Encode(request.uin, request.tick, request.tableId, request.seat);
    // Written even when empty, as a length of 0.
    WriteCountedBytes(fields, request.extra, kMaxReplayExtra);
    SendRequest();
}

void CReplayProtocolHandlerImp::DecodeBody(IDecodeHelper& body, const _tagMsgHead&) {
    FireEvent(&IReplayProtocolHandlerEvent::OnReplayResponse, ReadReplayAnswer(body));
}

void CStartGameProtocolHandlerImp::StartGame(uint32_t uin, int16_t realRoomId, int16_t playerId) {
    StartRequest(MainSvrCommand::StartGame, playerId, MainSvrTarget::Room, realRoomId)
        .Encode(uin, SystemAPI().GetCurrentTime());
    SendRequest(Monitored("RoomID=%d, PlayerID=%d", realRoomId, playerId));
}

void CStartGameProtocolHandlerImp::DecodeBody(IDecodeHelper& body, const _tagMsgHead& head) {
    // An empty body yields kMainSvrNoAnswer, so listeners still hear of it.
    const int16_t result = ReadResult(body);
    EndMonitor(head, result);
    FireEvent(&IStartGameProtocolHandlerEvent::OnStartGameResult, result);
}

void CStandUpProtocolHandlerImp::StandUp(uint32_t uin, int16_t roomId, int16_t playerId, enumStandUpMode mode) {
    StartRequest(MainSvrCommand::StandUp, playerId, MainSvrTarget::Room, roomId)
        .Encode(uin, SystemAPI().GetCurrentTime(), mode);
    // The scoped enum needs the cast, as it does not convert to the int that %d expects.
    SendRequest(Monitored("RoomID=%d, PlayerID=%d StandUpMode=%d", roomId, playerId, static_cast<int>(mode)));
}

void CStandUpProtocolHandlerImp::DecodeBody(IDecodeHelper& body, const _tagMsgHead& head) {
    const int16_t result = ReadResult(body);
    EndMonitor(head, result);
    FireEvent(&IStandUpProtocolHandlerEvent::OnStandUpResult, result);
}

}  // namespace LxGame
