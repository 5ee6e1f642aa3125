// The access proxy's mission answers, as they reach the game.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace LxGame {

inline constexpr std::size_t kMaxMissions = 128;
inline constexpr std::size_t kMaxMissionCounters = 4;

struct MissionStatus {
    int16_t missionId = 0;
    int16_t type = 0;  // opaque to the hall
    int16_t status = 0;
    int16_t extra = 0;  // opaque to the hall
    uint16_t counterCount = 0;
    std::array<int64_t, kMaxMissionCounters> counters{};  // the first is the progress
    std::array<uint8_t, 32> data{};
};

struct _CRspFetchMissionStatus {
    int16_t result = 0;
    uint32_t uin = 0;
    int32_t tag = 0;  // opaque to the hall
    int16_t gameId = 0;
    std::array<int32_t, 2> reserved{};
    std::vector<MissionStatus> missions;  // at most kMaxMissions
};

struct _CRspSubmitMisson {
    int16_t result = 0;
    uint32_t uin = 0;
    int32_t tag = 0;  // opaque to the hall
    int16_t gameId = 0;
    int16_t missionId = 0;
};

struct _CNotifyMissionComplete {
    uint32_t uin = 0;
    int16_t gameId = 0;
    int16_t missionId = 0;
    uint8_t isAchievement = 0;
    uint32_t finishTime = 0;
    int16_t status = 0;
};

}  // namespace LxGame
