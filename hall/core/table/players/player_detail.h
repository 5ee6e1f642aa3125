// One player as the room server describes him.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "hall/api/users/player_detail.h"

namespace LxGame {

constexpr int16_t kNoPlayerId = -1;
constexpr int16_t kNoTable = -1;
constexpr uint8_t kNoSeat = 255;

// The hall sets Standing to Offline itself; any other value comes from the server.
using enmUserStatus = USER_STATUS;

struct PlayerScore {
    int32_t points = 0;
    int32_t money = 0;
    int32_t wins = 0;
    int32_t losses = 0;
    int32_t draws = 0;
};

struct PlayerDanInfo {
    int16_t level = 0;
    int32_t levelWins = 0;
    int32_t levelLosses = 0;
    int32_t levelDraws = 0;
    int32_t totalWins = 0;
    int32_t totalLosses = 0;
    int32_t totalDraws = 0;
    int8_t changeTrend = 0;
};

// A block of the reserve whose values only the server interprets.
struct PlayerExtraBlock {
    // The one counter that a score change brings up to date.
    static constexpr size_t kScoredCounter = 2;

    int16_t kind = 0;
    std::array<int32_t, 2> values{};
    std::array<int32_t, 4> counters{};
};

enum class ReserveBlock : uint8_t { None, Extra, Dan };

// The variable tail of a player detail, the same whichever network form it came in.
struct PlayerDetailReserve {
    uint32_t value = 0;
    uint8_t flags = 0;
    uint8_t administratorLevel = 0;
    uint8_t beanFlag = 0;  // non-zero when `beans` was sent
    int64_t beans = 0;
    ReserveBlock block = ReserveBlock::None;
    PlayerExtraBlock extra;
    PlayerDanInfo dan;
};

constexpr uint8_t kOldReserveVersion = 0;
constexpr uint8_t kNewReserveVersion = 1;

struct tagPlayerDetail {
    uint32_t uin = 0;
    int16_t playerId = 0;
    std::string nickName;  // GBK, shorter than kNickNameSize
    uint8_t face = 0;
    uint8_t gender = 0;
    int16_t age = 0;
    uint32_t identity = 0;
    uint16_t netSpeed = 0;  // only the low byte has a meaning
    int16_t tableId = 0;
    uint8_t seat = 0;
    enmUserStatus status = enmUserStatus::None;
    uint8_t clientFlags = 0;
    int16_t orgId = 0;
    uint8_t position = 0;
    uint8_t escapeRate = 0;
    uint8_t winRate = 0;
    uint8_t offlineRate = 0;
    PlayerScore score;
    uint8_t reserveVersion = 0;
    uint8_t reserveLength = 0;  // on the wire
    PlayerDetailReserve reserve;
};

}  // namespace LxGame
