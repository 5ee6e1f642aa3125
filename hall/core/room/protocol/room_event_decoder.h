// Reads single room events, as the room's and the scene room's event messages carry them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <variant>

#include "hall/core/room/protocol/room_notify_records.h"
#include "hall/transport/packet/decode_helper.h"

namespace LxGame {

constexpr size_t kMaxRoomEvents = 90;

struct DecodedRoomEvent {
    tagRoomEvent event;
    // Table traffic that travels inside a room event.
    std::variant<std::monostate, tagNotifyGameEventParam, tagNotifyTableMessageParam> traffic{};
};

DecodedRoomEvent ReadRoomEvent(IDecodeHelper& body);
tagRoomEvent ReadSceneRoomEvent(IDecodeHelper& body);
tagRoomExtendEvent ReadRoomExtendEvent(IDecodeHelper& body);

}  // namespace LxGame
