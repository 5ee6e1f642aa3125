// A player in the form that the hall hands to the game. The records travel as bytes inside the hall's command record.
#pragma once

#include <cstddef>
#include <cstdint>

namespace LxGame {

enum class USER_STATUS : uint8_t {
    None = 0,
    Standing = 1,
    Seated = 2,
    Ready = 3,
    Playing = 4,
    Offline = 5,  // dropped while playing
    LookingOn = 6,
    Left = 7,  // gone from a running game; kept until the next one starts
};

// Bits of a player's identity word.
inline constexpr uint32_t kIdentityGameForm = 0x10;  // set in every TPlayerDetail that the hall fills
inline constexpr uint32_t kIdentityIncognito = 0x20;
inline constexpr uint32_t kIdentityAdministrator = 0x40;
inline constexpr uint32_t kIdentityVip = 0x80;

constexpr uint32_t VipLevelOf(uint32_t identity) {
    return (identity >> 24) & 7;
}

inline constexpr size_t kNickNameSize = 40;

struct TPlayerDetail {
    // The 64-bit bean count lies this far into the reserve; an administrator's reserve has one more byte before it.
    static constexpr size_t kReserveBeanOffset = 6;

    uint32_t uin = 0;
    int16_t playerId = 0;
    char nickName[kNickNameSize] = {};  // GBK
    uint8_t faceId = 0;
    char gender = 0;
    int16_t age = 0;
    uint8_t gapAfterAge[2] = {};
    uint32_t identity = 0;
    int16_t roomValue = 0;  // the server's; carried along, never read
    int16_t tableId = 0;
    int8_t seatId = 0;
    USER_STATUS status = USER_STATUS::None;
    uint8_t seatValue = 0;  // the server's; carried along, never read
    uint8_t gapAfterSeatValue = 0;
    int16_t orgId = 0;
    uint8_t position = 0;
    uint8_t escapeRate = 0;
    uint8_t winRate = 0;
    uint8_t offlineRate = 0;
    uint8_t gapAfterRates[2] = {};
    int32_t points = 0;
    int32_t money = 0;
    int32_t winGames = 0;
    int32_t loseGames = 0;
    int32_t equalGames = 0;
    uint16_t reserveLength = 0;
    uint8_t reserve[34] = {};
};
static_assert(sizeof(TPlayerDetail) == 128);
static_assert(offsetof(TPlayerDetail, identity) == 52 && offsetof(TPlayerDetail, status) == 61);
static_assert(offsetof(TPlayerDetail, points) == 72 && offsetof(TPlayerDetail, reserve) == 94);

// The hall leaves the two added fields zero.
struct GAME_PLAYER_INFO : TPlayerDetail {
    uint32_t watchUin = 0;
    uint8_t enteredBeforeMe = 0;
    uint8_t gapAtEnd[3] = {};
};
static_assert(sizeof(GAME_PLAYER_INFO) == 136);

struct PLAYER_FAMILY_INFO {
    int32_t valid = 0;
    // Either text may fill its field and then has no terminator.
    char name[128] = {};
    char title[20] = {};
};
static_assert(sizeof(PLAYER_FAMILY_INFO) == 152);

struct LOCAL_PLAYER_INFO {
    uint32_t uin = 0;
    uint32_t seat = 0;  // only the low byte counts

    int8_t Chair() const { return static_cast<int8_t>(seat); }
};
static_assert(sizeof(LOCAL_PLAYER_INFO) == 8);

}  // namespace LxGame
