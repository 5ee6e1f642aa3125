// The main server's answers about a room and a seat, decoded. Texts are GBK; what the server left out is zero.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "hall/core/room/protocol/room_notify_records.h"
#include "hall/core/table/players/player_detail.h"

namespace LxGame {

// One line of the list that can come with a refusal.
struct RefusalEntry {
    std::array<int32_t, 2> values{};
    std::string text;
};

struct tagResponseEnterRoomParam {
    // Where the account's beans are locked.
    struct LockInfo {
        int16_t type = 0;
        int16_t serverId = 0;
        int16_t roomId = 0;
    };
    struct ServerInfo {
        int16_t serverId = 0;
        int16_t roomId = 0;
        int16_t gameId = 0;
    };

    static constexpr int16_t kLocked = 102;       // comes with `lock`
    static constexpr int16_t kOtherServer = 110;  // comes with `server`

    int16_t result = 0;
    int32_t value = 0;
    std::string roomType{};  // the room's guide string
    std::string text{};
    std::string errorText{};
    std::vector<RefusalEntry> entries{};
    LockInfo lock{};
    ServerInfo server{};
};

struct tagResponseSyncRoomInfoParam {
    // Values about the room that the client does not interpret.
    struct RoomValues {
        int16_t first = 0;
        int32_t second = 0;
        uint8_t third = 0;
        std::array<int16_t, 3> words{};
        uint8_t last = 0;
    };

    int16_t result = 0;
    RoomValues room;
    std::vector<int16_t> firstList;
    std::vector<std::array<int16_t, 2>> secondList;
    std::vector<tagPlayerDetail> players;
    uint8_t trailer = 0;
};

struct tagResponseSyncRoomInfoExtendParam {
    int16_t result = 0;
    std::vector<int16_t> playerIds;
    bool hasValues = false;  // then both lists of values are as long as `playerIds`
    std::vector<int64_t> beans;
    std::vector<int64_t> secondValues;
    std::vector<tagRegionPlayerInfo> regions;
    std::vector<int16_t> lastList;
};

// The result of a sit-down or a replay that the server does not allow at the moment.
constexpr int16_t kSeatRefused = 29;

struct tagSitDownParam {
    // An optional block that the client does not interpret.
    struct Notice {
        int32_t value = 0;
        std::string name;
        int16_t kind = 0;
        std::string title;
        std::string text;
    };

    static constexpr int16_t kMatching = 78;  // the server is still looking for a table

    int16_t result = 0;
    int16_t tableId = 0;
    uint8_t seat = 0;
    std::string errorText{};
    std::array<std::string, 2> furtherTexts{};
    Notice notice{};
    std::vector<RefusalEntry> entries{};
    int16_t realServerId = 0;
    int16_t realRoomId = 0;
};

struct tagResponseReplayParam {
    int16_t result = 0;
    int16_t firstValue = 0;
    int16_t realRoomId = 0;
    int16_t tableId = 0;
    int16_t secondValue = 0;
    uint8_t seat = 0;
    std::vector<tagPlayerDetail> players;
    std::vector<tagRegionPlayerInfo> regions;  // one for each player
};

}  // namespace LxGame
