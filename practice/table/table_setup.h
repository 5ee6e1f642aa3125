// Who sits at a table, and for what stakes.
#pragma once

#include <chrono>

#include "practice/table/hand_state.h"

namespace practice {

// The seconds that the client's clock gives a player for any act.
inline constexpr std::chrono::seconds kTurnTime{15};
inline constexpr std::chrono::milliseconds kRobotDelay{1100};

struct TablePlayer {
    uint32_t uin = 0;
    int16_t playerId = -1;
};

struct TableSetup {
    std::array<TablePlayer, kChairCount> players;
    Chair humanChair = 0;  // The other three are robots.

    int32_t sceneId = 0;
    int32_t baseMultiple = 1;
    int32_t lowerLimit = 0;
    int32_t upperLimit = 0;
    int32_t ticket = 0;

    uint32_t seed = 0;
    std::chrono::milliseconds robotDelay = kRobotDelay;
};

}  // namespace practice
