/*
 * Decodes one room event at a time from the body of a message. The common head comes first, and
 * the event's id then decides which data follows. Data about a player, a score or a table ends up
 * in the event itself, while game events and table messages go into `traffic` beside it. Scene
 * rooms and extended events have their own, smaller readers. All of them advance the same body, so
 * a reader must consume exactly its own fields for what follows to be read correctly.
 */
#include "hall/core/room/protocol/room_event_decoder.h"

#include "hall/api/nox_logger.h"
#include "hall/core/room/protocol/record_decoders.h"
#include "hall/core/room/protocol/wire_fields.h"
#include "hall/core/table/players/player_detail_decoder.h"

namespace LxGame {
namespace {

// How much of the raw reserve is kept, not how much is read.
constexpr size_t kMaxRawReserve = 69;
// Matched to the table's texts by index, so it needs at least as many entries as `texts` has.
constexpr std::array<size_t, 4> kTableTextSizes = {16, 20, 20, 40};

tagRoomEvent ReadEventHead(IDecodeHelper& body) {
    tagRoomEvent event;
    body.Decode(event.sequence, event.playerId, event.tableId, event.seat, event.id);
    // std::ranges::copy does not check the destination, so the size of `otherInfo` is the limit
    // for the read. Fewer bytes fill only its beginning.
    std::ranges::copy(ReadCountedBytes(body, event.otherInfo.size()), event.otherInfo.begin());
    return event;
}

ScoreChange ReadScoreChange(IDecodeHelper& body) {
    ScoreChange change{.score = ReadPlayerScore(body)};
    body.Decode(change.escapeRate, change.winRate, change.reserveVersion, change.reserveLength);
    // All announced bytes are taken from the body, but at most 69 are kept. With a length of 100,
    // the body moves on by 100, `rawReserve` holds the first 69 and `reserveLength` still says
    // 100.
    const std::span<const uint8_t> reserve = AtMost(TakeBytes(body, change.reserveLength), kMaxRawReserve);
    change.rawReserve.assign(reserve.begin(), reserve.end());
    return change;
}

tagChatTableInfo ReadTableRecord(IDecodeHelper& body) {
    tagChatTableInfo table{.owner = body.Read<int32_t>(), .ids = ReadNumbers<int16_t, 3>(body)};
    for (size_t i = 0; i < table.texts.size(); ++i) table.texts[i] = body.DecodeString(kTableTextSizes[i]);
    body.Decode(table.capacity);
    table.options = ReadNumbers<uint8_t, 5>(body);
    return table;
}

// `playerId` serves the trace only; it is not stored in the change.
EcsysChange ReadEcsysChange(IDecodeHelper& body, int16_t playerId) {
    EcsysChange change;
    body.Decode(change.amount, change.cubeId, change.type);
    GetNoxLoggerInstance()->OutputTraceLog("UpdateOtherPlayerEcsys llValue=%llu  playerID= %d iEcsType=%d",
                                           static_cast<unsigned long long>(change.amount), playerId, change.type);
    return change;
}

tagNotifyGameEventParam ReadEmbeddedGameEvents(IDecodeHelper& body) {
    // The 16-bit value before the block is passed over, since the block is read by its own counts.
    // ReadEmbeddedTableMessages, by contrast, uses the count before its block.
    body.Skip(sizeof(int16_t));
    tagNotifyGameEventParam block = ReadGameEvents(body);
    for (const TableGameEvent& event : block.events) {
        GetNoxLoggerInstance()->OutputTraceLog("nGameEventSeq=%d", event.sequence);
        GetNoxLoggerInstance()->OutputTraceLog("shGameDataLength=%d", static_cast<int>(event.bytes.size()));
    }
    return block;
}

tagNotifyTableMessageParam ReadEmbeddedTableMessages(IDecodeHelper& body) {
    // The block gets a decoder of its own, so the body stands right behind it however much of it
    // ReadTableMessages reads. This matters for the names that may follow the messages.
    CDecodeHelper block(TakeBytes(body, ReadWireCount(body)));
    return ReadTableMessages(block);
}

void ReadEventData(IDecodeHelper& body, DecodedRoomEvent& decoded) {
    tagRoomEvent& event = decoded.event;
    switch (event.id) {
        case RoomEventId::UserEnter:
        case RoomEventId::EnterMatch:
        case RoomEventId::MatchInfoChange: event.data = ReadPlayerDetail(body); break;
        case RoomEventId::ScoreChange: event.data = ReadScoreChange(body); break;
        case RoomEventId::Kicked:
            // Without a reason there is no text in the body, so reading one would eat into what
            // follows.
            if (event.HasKickReason()) event.data = tagKickPlayerReason{body.DecodeString(kShortTextSize)};
            break;
        case RoomEventId::TableRecord: event.data = ReadTableRecord(body); break;
        case RoomEventId::GameEvents: decoded.traffic = ReadEmbeddedGameEvents(body); break;
        case RoomEventId::TableMessages: decoded.traffic = ReadEmbeddedTableMessages(body); break;
        case RoomEventId::MissionTitleChange: event.data = RoomEventValues{ReadNumbers<int16_t, 2>(body)}; break;
        case RoomEventId::CompeteKeyEnd:
        case RoomEventId::CompeteKeyStart:
            // The same type as for a title change, but with two 32-bit values after the two 16-bit
            // ones.
            event.data = RoomEventValues{ReadNumbers<int16_t, 2>(body), ReadNumbers<int32_t, 2>(body)};
            break;
        case RoomEventId::OtherEcsysChange: event.data = ReadEcsysChange(body, event.playerId); break;
        // An id without a case reads nothing and leaves the data unset. Its bytes can be passed
        // over only if the event was wrapped, because only then is their length known.
        default: break;
    }
}

}  // namespace

DecodedRoomEvent ReadRoomEvent(IDecodeHelper& body) {
    DecodedRoomEvent decoded{.event = ReadEventHead(body)};
    // Stays 0 for an event that is not wrapped, which turns off the skip at the end.
    size_t end = 0;
    if (decoded.event.id == RoomEventId::Wrapped) {
        // The real id replaces Wrapped, so ReadEventData and the caller see the inner event. The
        // length comes next and counts from behind itself: at position 40 with a length of 30,
        // `end` is 70, and if the data ends at 62, the last 8 bytes are skipped.
        body.Decode(decoded.event.id);
        const size_t length = ReadWireCount(body);
        end = body.GetCurrentPosition() + length;
    }
    ReadEventData(body, decoded);
    // A wrapped event may be longer than this client knows.
    if (end > body.GetCurrentPosition()) TakeBytes(body, end - body.GetCurrentPosition());
    return decoded;
}

// Scene rooms use the same head, but only two ids bring data here, and wrapped events are not
// unpacked. Any other id returns with the head alone.
tagRoomEvent ReadSceneRoomEvent(IDecodeHelper& body) {
    tagRoomEvent event = ReadEventHead(body);
    if (event.id == RoomEventId::ScoreChange) event.data = ReadScoreChange(body);
    if (event.id == RoomEventId::SceneUserEnter) event.data = ReadPlayerDetail(body);
    return event;
}

tagRoomExtendEvent ReadRoomExtendEvent(IDecodeHelper& body) {
    tagRoomExtendEvent event;
    body.Decode(event.sequence, event.kind);
    event.hasRegion = event.kind == tagRoomExtendEvent::kRegionKind;
    // Other kinds have no region to read. `hasRegion` tells the caller whether `region` was filled
    // or still holds its defaults.
    if (event.hasRegion) event.region = ReadRegion(body);
    return event;
}

}  // namespace LxGame
