/*
 * Decodes the records that several messages share, each reader taking its fields from the body in
 * wire order and leaving the position behind them. Lists go through ReadList with an upper limit
 * and a reader for one entry. Larger records are built from smaller ones: a table's messages are a
 * table id followed by the common message list.
 */
#include "hall/core/room/protocol/record_decoders.h"

#include "hall/core/room/protocol/wire_fields.h"

namespace LxGame {
namespace {

constexpr size_t kMaxRefusalEntries = 5;
constexpr size_t kMaxNotifyMessages = 4;
// 4 + 4 bytes for the ids, 2 for the empty name and 2 for the flags.
constexpr size_t kSmallestRegion = 12;  // two ids, an empty name and the flags
constexpr size_t kRegionNameSize = 51;
// Both bits must be set: flags of 0x1 or 0x2 bring no details, 0x3 and 0x7 do.
constexpr uint16_t kRegionHasDetails = 0x3;

RefusalEntry ReadRefusalEntry(IDecodeHelper& body) {
    return {.values = ReadNumbers<int32_t, 2>(body), .text = body.DecodeString(kShortTextSize)};
}

TableGameEvent ReadGameEvent(IDecodeHelper& body) {
    return {.sequence = body.Read<int32_t>(), .bytes = ReadCountedBytes(body, kMaxGameMessageLength)};
}

NotifyMessage ReadNotifyMessage(IDecodeHelper& body) {
    return {.senderId = body.Read<int16_t>(),
            .target = body.Read<int16_t>(),
            .bytes = ReadCountedBytes(body, kMaxChatMessageLength)};
}

}  // namespace

std::vector<RefusalEntry> ReadRefusalEntries(IDecodeHelper& body) {
    return ReadList(body, kMaxRefusalEntries, ReadRefusalEntry);
}

tagRegionPlayerInfo ReadRegion(IDecodeHelper& body) {
    // The whole counted record is taken from the body first. The next record then starts at the
    // right place even if this one is too short or holds more than is read here.
    const std::span<const uint8_t> bytes = TakeBytes(body, ReadWireCount(body));
    // Too short for the fixed fields, so the region comes back with its defaults instead of half
    // filled.
    if (bytes.size() < kSmallestRegion) return {};

    CDecodeHelper record(bytes);
    tagRegionPlayerInfo region{.ids = ReadNumbers<int32_t, 2>(record),
                               .name = record.DecodeString(kRegionNameSize),
                               .flags = record.Read<uint16_t>()};
    if ((region.flags & kRegionHasDetails) == kRegionHasDetails) {
        record.Decode(region.area, region.district, region.marks[0], region.marks[1], region.lastMark);
    }
    return region;
}

tagNotifyGameEventParam ReadGameEvents(IDecodeHelper& body) {
    return {.roomId = body.Read<int16_t>(),
            .events = ReadList(body, tagNotifyGameEventParam::kMaxEvents, ReadGameEvent)};
}

std::vector<NotifyMessage> ReadNotifyMessages(IDecodeHelper& body) {
    // The flags and names do not stand beside their messages. For two messages the order is
    // message 1, message 2, flags 1, name 1, flags 2, name 2, hence the second pass.
    std::vector<NotifyMessage> messages = ReadList(body, kMaxNotifyMessages, ReadNotifyMessage);
    // The senders' names are optional and follow the last message.
    for (NotifyMessage& message : messages) {
        body.Decode(message.flags);
        message.senderName = body.DecodeString(kNickNameSize);
    }
    return messages;
}

tagNotifyTableMessageParam ReadTableMessages(IDecodeHelper& body) {
    return {.tableId = body.Read<int16_t>(), .messages = ReadNotifyMessages(body)};
}

}  // namespace LxGame
