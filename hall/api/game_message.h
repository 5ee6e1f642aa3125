// The head of every message between the game and the table server. These messages are packed and little-endian.
#pragma once

#include <cstdint>
#include <span>

namespace LxGame {

// One whole message, borrowed for the length of a call.
using MsgBytes = std::span<const uint8_t>;

// Main ids below this one belong to the hall SDK, the others to the game.
inline constexpr uint8_t kFirstGameMainId = 50;

#pragma pack(push, 1)
struct TCMD_HEADER {
    uint8_t mainId = 0;
    uint8_t subId = 0;
    int32_t length = 0;  // of the whole message, this head included
};

struct TCMD_NOTIFY_GAME_END {
    TCMD_HEADER header;
    int16_t reason = 0;  // 0 for a normal end; any other value breaks off the table
};
#pragma pack(pop)

static_assert(sizeof(TCMD_HEADER) == 6);
static_assert(sizeof(TCMD_NOTIFY_GAME_END) == 8);

}  // namespace LxGame
