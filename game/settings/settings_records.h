// The records that the local settings store keeps.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <string>

#include "game/settings/game_constants.h"

using TextTable = std::map<std::string, std::string, std::less<>>;

inline constexpr int kMaxVolume = 100;

// From 0 to 1, as the audio player takes it.
constexpr float VolumeToGain(int volume) {
    return static_cast<float>(volume) / kMaxVolume;
}

// The standard back is free and never runs out; the others are shop items, counted in days.
inline constexpr int kCardBackStandard = 0;
inline constexpr int kCardBackRedClassic = 1;
inline constexpr int kCardBackGreenAbundant = 2;
inline constexpr int kCardBackDragonDance = 3;
inline constexpr int kCardBackPinkBeauty = 4;
inline constexpr int kCardBackBlueFragrant = 5;
inline constexpr int kCardBackCount = 6;
inline constexpr int kCardBackItemBase = 242000;  // Plus the index gives the shop item id.

// Why the table sent the player back to the room selection.
inline constexpr int kLeftWithTooFewBeans = 1;
inline constexpr int kLeftWithTooManyBeans = 2;

inline constexpr std::int32_t kNoUpperLimit = 2100000000;

struct RoomInfo {
    std::int32_t sceneID = 0;
    std::int32_t onlineNum = 0;
    std::int32_t lowLimit = 0;  // Least beans to enter.
    std::int32_t upLimit = 0;   // Most beans allowed.
    std::int32_t mult = 0;
};
using RoomTable = std::array<RoomInfo, 3>;

// Everything that the settings file holds, with the values of a first start.
struct UserDefaultSetInfo {
    std::uint8_t soundValue = 40;
    std::uint8_t effectValue = 40;
    std::uint8_t cardOpreationModule = 2;
    bool vibrateEnable = false;
    std::uint8_t cardBackIndex = kCardBackStandard;
    std::array<std::int32_t, kCardBackCount> limitDays{};  // By card-back index.
    bool lanchFromHall = false;
    std::int32_t serverTime = 0;
    RoomTable rooms{{
        {.sceneID = kJuniorSceneId, .lowLimit = 1000, .upLimit = 30000, .mult = 5},
        {.sceneID = kAdvancedSceneId, .lowLimit = 8000, .upLimit = 200000, .mult = 15},
        {.sceneID = kSeniorSceneId, .lowLimit = 50000, .upLimit = kNoUpperLimit, .mult = 20},
    }};
    std::int32_t handTimes = 3;
    std::int32_t trustTipTimes = 3;
    std::int32_t replaySceneID = 0;
    bool firstLogin = true;
    bool activityInfoTiped = false;
    std::int32_t updateTipsTime = 0;  // Seconds.
};

// A seat's player as last seen.
struct PlayerOnlineInfo {
    std::uint32_t uin = 0;
    std::string nick;         // GBK.
    std::uint8_t gender = 0;  // 1 male, 0 otherwise.
    std::int64_t money = 0;
    std::int32_t status = 0;
    std::int16_t vipType = 0;
    std::int16_t vipLevel = 0;
    std::int32_t points = 0;
    std::uint8_t winRate = 0;
};

struct BuyItemInfo {
    std::int32_t pending = 0;  // 1 while a purchase waits for its answer.
    std::int32_t itemId = 0;
    std::int32_t extra = 0;  // Passed through unchanged.
    std::int32_t days = 0;
};

inline constexpr std::int16_t kMissionOpen = 2;
inline constexpr std::int16_t kMissionComplete = 4;

struct MissionProgress {
    std::uint16_t tag = 0;  // The second 16-bit value of the server's entry.
    std::uint32_t uin = 0;
    std::int16_t missionId = 0;
    std::int16_t status = kMissionOpen;
    std::int64_t progress = 0;
};

struct MissionCompleteNotice {
    std::uint32_t uin = 0;
    std::int16_t gameId = 0;
    std::int16_t missionId = 0;
    std::int16_t status = 0;
};

struct OneGameProgressTask {
    std::int32_t scene = 0;
    std::int32_t condition = 0;
    std::int32_t winBeans = 0;
    std::int32_t missionId = 0;
    std::string winText;  // UTF-8.
};

struct GameProgressTask {
    static constexpr int kCapacity = 10;

    std::int32_t count = 0;
    std::array<OneGameProgressTask, kCapacity> tasks;
};
