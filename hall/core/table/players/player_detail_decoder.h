// Reads a player detail, and its reserve in either network form, from the room server's messages.
#pragma once

#include <cstdint>
#include <span>

#include "hall/core/table/players/player_detail.h"
#include "hall/transport/packet/decode_helper.h"

namespace LxGame {

class CNetBufferNewPlayerDetailReserveConvertor {
public:
    // Clears `reserve` and fills it as far as `bytes` reach. False for an unknown version and for too few bytes;
    // none at all are a valid, empty reserve.
    static bool ConvertNetBufferToNewPlayerDetailReserve(std::span<const uint8_t> bytes, uint8_t version,
                                                         PlayerDetailReserve& reserve, bool administrator);
};

class CNewPlayerDetailReserveDecodeHelper {
public:
    // Converts the next `length` bytes and passes them, whatever the result. A reserve cut short stays zero.
    static bool DecodeNewPlayerDetailReserveFromNetBuffer(IDecodeHelper& body, uint8_t version, uint8_t length,
                                                          PlayerDetailReserve& reserve, bool administrator);
};

PlayerScore ReadPlayerScore(IDecodeHelper& body);
tagPlayerDetail ReadPlayerDetail(IDecodeHelper& body);

}  // namespace LxGame
