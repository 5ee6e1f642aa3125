#include "hall/core/room/protocol/room_notify_handler.h"

#include <cstdio>

#include "hall/api/nox_logger.h"
#include "hall/core/room/protocol/record_decoders.h"
#include "hall/core/room/protocol/room_event_decoder.h"
#include "hall/core/room/protocol/wire_fields.h"
#include "hall/core/table/players/table_player_manager.h"

namespace LxGame {
namespace {

using enum MainSvrCommand;

constexpr size_t kMaxSystemMessageLength = 768;
constexpr size_t kMaxAvatarLength = 1024;
constexpr size_t kMaxAvatarItems = 16;
constexpr size_t kMaxAvatarPairs = 64;
constexpr size_t kSmallestVideoReport = 4;

tagNotifyUpdateGameAvatarParam ReadAvatarUpdate(IDecodeHelper& body) {
    tagNotifyUpdateGameAvatarParam update{.uin = body.Read<uint32_t>(),
                                          .playerId = body.Read<int16_t>(),
                                          .avatar = ReadCountedBytes(body, kMaxAvatarLength),
                                          .hasValues = body.Read<int16_t>()};
    if (update.hasValues != 0) update.values = ReadNumbers<int32_t, 2>(body);
    body.Decode(update.trailer);
    return update;
}

tagNotifyGameAvatarEventItem::Item ReadAvatarItem(IDecodeHelper& body) {
    return {.values = ReadNumbers<int32_t, 2>(body), .name = body.DecodeString(kNameTextSize)};
}

tagNotifyGameAvatarEventItem ReadAvatarItems(IDecodeHelper& body) {
    return {.uin = body.Read<uint32_t>(),
            .playerId = body.Read<int16_t>(),
            .items = ReadList(body, kMaxAvatarItems, ReadAvatarItem),
            .pairs = ReadList(body, kMaxAvatarPairs, ReadNumbers<int32_t, 2>),
            .trailer = body.Read<int32_t>()};
}

tagNotifyLeaveRealRoom ReadLeaveRealRoom(IDecodeHelper& body) {
    return {.uin = body.Read<uint32_t>(), .ids = ReadNumbers<int16_t, 2>(body)};
}

// The number of a notice that opens with words of no use to the client.
template <class Number>
Number ReadAfterWords(IDecodeHelper& body, size_t words) {
    TakeBytes(body, words * sizeof(int16_t));
    return body.Read<Number>();
}

}  // namespace

CRecevieRoomNotifyDataProtocolHandlerImp::CRecevieRoomNotifyDataProtocolHandlerImp()
    : CMainSvrHandler({TalkOnTable, RoomEvents, RoomMessages, TableMessages, InviteToPlay, SystemMessage,
                       UpdateGameAvatar, GameAvatarEventItem, MassPlayerNum, MassWaitingTime, EcsysChanged,
                       ReportGameVideoPic, LeaveRealRoom, SceneRoomEvents}) {}

void CRecevieRoomNotifyDataProtocolHandlerImp::DecodeBody(IDecodeHelper& body, const _tagMsgHead& head) {
    if (TypeOf(head) == MainSvrMessageType::Notice) {
        DecodeNotice(body, head);
    } else if (TypeOf(head) == MainSvrMessageType::Answer && CommandOf(head) == TalkOnTable) {
        std::printf("\n talk on table response : %d", ReadResult(body));
    }
}

void CRecevieRoomNotifyDataProtocolHandlerImp::DecodeNotice(IDecodeHelper& body, const _tagMsgHead& head) {
    switch (CommandOf(head)) {
        case RoomEvents: return DecodeRoomEvents(body);
        case SceneRoomEvents: return DecodeSceneRoomEvents(body);
        case InviteToPlay: return DecodeInvitation(body);
        case ReportGameVideoPic: return DecodeVideoPicture(body, head);
        case RoomMessages:
            return FireEvent(&Event::OnNotifyRoomMessages, tagNotifyRoomMessageParam{ReadNotifyMessages(body)});
        case TableMessages: return FireEvent(&Event::OnNotifyTableMessages, ReadTableMessages(body));
        case SystemMessage:
            return FireEvent(&Event::OnNotifySystemMessage, head.firstByte, head.firstWord,
                             tagSystemMessage{ReadCountedBytes(body, kMaxSystemMessageLength)});
        case UpdateGameAvatar: return FireEvent(&Event::OnNotifyUpdateGameAvatar, ReadAvatarUpdate(body));
        case GameAvatarEventItem: return FireEvent(&Event::OnNotifyGameAvatarEventItem, ReadAvatarItems(body));
        case MassPlayerNum: return FireEvent(&Event::OnNotifyMassPlayerNum, ReadAfterWords<int16_t>(body, 1));
        case MassWaitingTime:
            return FireEvent(&Event::OnNotifyMassWaitingTime, std::max<int16_t>(ReadAfterWords<int16_t>(body, 1), 1));
        case EcsysChanged: return FireEvent(&Event::OnNotifyEcsysChanged, ReadAfterWords<int64_t>(body, 2));
        case LeaveRealRoom: return FireEvent(&Event::OnNotifyLeaveRealRoomInSceneRoom, ReadLeaveRealRoom(body));
        default: return;
    }
}

void CRecevieRoomNotifyDataProtocolHandlerImp::DecodeRoomEvents(IDecodeHelper& body) {
    tagNotifyRoomEventsParam gathered{.roomId = body.Read<int16_t>()};
    std::vector<DecodedRoomEvent> events = ReadItems(body, body.Read<uint16_t>(), kMaxRoomEvents, ReadRoomEvent);
    GetNoxLoggerInstance()->OutputTraceLog("DecodeRoomEvent, RoomID=%d, nTotalEventNum=%d", gathered.roomId,
                                           static_cast<int>(events.size()));
    for (DecodedRoomEvent& decoded : events) {
        gathered.events.push_back(std::move(decoded.event));
        // Table traffic keeps its place in the order: the events before it are applied first.
        if (const auto* game = std::get_if<tagNotifyGameEventParam>(&decoded.traffic)) {
            DispatchDecodedRoomEvent(gathered);
            FireEvent(&Event::OnNotifyGameEvent, *game);
        } else if (const auto* chat = std::get_if<tagNotifyTableMessageParam>(&decoded.traffic)) {
            DispatchDecodedRoomEvent(gathered);
            FireEvent(&Event::OnNotifyTableMessages, *chat);
        }
    }
    DispatchDecodedRoomEvent(gathered);

    const tagNotifyRoomExtendEventsParam extended{.roomId = gathered.roomId,
                                                  .events = ReadList(body, kMaxRoomEvents, ReadRoomExtendEvent)};
    if (!extended.events.empty()) FireEvent(&Event::OnNotifyRoomExtendEvent, extended);
    FireEvent(&Event::OnNotifyRoomEventEnd);
}

void CRecevieRoomNotifyDataProtocolHandlerImp::DispatchDecodedRoomEvent(tagNotifyRoomEventsParam& gathered) {
    if (gathered.events.empty()) return;
    FireEvent(&Event::OnNotifyRoomEvent, gathered);
    GetNoxLoggerInstance()->OutputTraceLog("DispatchDecodedRoomEvent, RoomID=%d, EventNum=%d", gathered.roomId,
                                           static_cast<int>(gathered.events.size()));
    gathered.events.clear();
}

void CRecevieRoomNotifyDataProtocolHandlerImp::DecodeSceneRoomEvents(IDecodeHelper& body) {
    const tagNotifyRoomEventsParam block{.roomId = body.Read<int16_t>(),
                                         .events = ReadList(body, kMaxRoomEvents, ReadSceneRoomEvent)};
    ITablePlayerManager* players = GetTablePlayerManager();
    for (const tagRoomEvent& event : block.events) {
        const auto* newcomer = std::get_if<tagPlayerDetail>(&event.data);
        if (newcomer && players) players->AddPlayer(*newcomer);
    }
    if (!block.events.empty()) FireEvent(&Event::OnNotifySceneRoomEvent, block);
}

void CRecevieRoomNotifyDataProtocolHandlerImp::DecodeInvitation(IDecodeHelper& body) {
    const auto uin = body.Read<uint32_t>();
    const auto words = ReadNumbers<int16_t, 3>(body);
    FireEvent(&Event::OnNotifyInviteToPlay, uin, words[0], words[1], words[2], body.Read<uint8_t>());
}

void CRecevieRoomNotifyDataProtocolHandlerImp::DecodeVideoPicture(IDecodeHelper& body, const _tagMsgHead& head) {
    uint8_t kind = 0;
    int16_t first = -1;
    int16_t second = -1;
    if (body.GetRest().size() >= kSmallestVideoReport) body.Decode(kind, first, second);
    FireEvent(&Event::OnReportGameVedioPic, kind, first, second, static_cast<uint16_t>(head.sequence));
}

}  // namespace LxGame
