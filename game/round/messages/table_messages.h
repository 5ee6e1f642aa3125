// The server's messages about the table as a whole.
#pragma once

#include "game/round/messages/game_message.h"
#include "game/round/records/game_status.h"
#include "game/round/records/player_info.h"

namespace KT4PDDZ_NAMESPACE {

#pragma pack(push, 1)
struct TCMD_GAMEINFO_SC_CONFIG {
    LxGame::TCMD_HEADER header = HeadOf(MainId::GameInfo, 0);
    STRUCT_GAMECFG_COMM config;
};

struct TCMD_GAMEINFO_SC_STATUS {
    LxGame::TCMD_HEADER header = HeadOf(MainId::GameInfo, 1);
    STRUCT_GAMESTATUS_COMM status;
};

// Followed by `count` of STRUCT_PLAYERINFO_COMM.
struct TCMD_PLAYERINFO_SC_SEATS {
    LxGame::TCMD_HEADER header = HeadOf(MainId::Seats, 0);
    int32_t count = 0;
    uint8_t reserved[16] = {};
};

struct SnapshotSeat {
    SeatActs acts;
    uint8_t lastHandType = 0;
    uint8_t lastHandCount = 0;
    uint8_t handCount = 0;
    uint8_t carriedCount = 0;  // how many of the hand's cards the message reveals
};

// The whole table for a player who comes back. Followed, chair by chair, by the carried cards and the last hand.
struct TCMD_COMM_SC_SYNCHRO_GAME {
    LxGame::TCMD_HEADER header = HeadOf(MainId::Common, 0);
    uint8_t reserved[16] = {};
    uint8_t dealFinished = 0;
    STRUCT_GAMESTATUS_COMM status;
    SnapshotSeat seats[kSeatCount];
};

// Followed by the text. The game accepts it and shows nothing.
struct TCMD_COMM_SC_TXTMSG {
    LxGame::TCMD_HEADER header = HeadOf(MainId::Common, 1);
    uint8_t inMessageBox = 0;
    uint8_t gapAfterFlag[4] = {};
    int32_t toastSeconds = 0;
    uint8_t gapAfterSeconds[17] = {};
    int32_t textLength = 0;
};

struct TCMD_COMM_SC_RESPONSE_READY {
    static constexpr uint8_t kStartFailed = 3;

    LxGame::TCMD_HEADER header = HeadOf(MainId::Common, 2);
    uint8_t result = 0;
};

struct TCMD_COMMLOGIC_SC_DIZHU {
    LxGame::TCMD_HEADER header = HeadOf(MainId::Landlord, 0);
    Chair chair = kNoChair;
};

// The hands that are laid open at the end. Followed by the cards, chair by chair.
struct TCMD_COMMLOGIC_SC_SHOWHANDCARD {
    LxGame::TCMD_HEADER header = HeadOf(MainId::Landlord, 1);
    uint8_t counts[kSeatCount] = {};
};

// Followed by the two GBK texts, neither terminated.
struct TCMD_OTHERLOGIC_SC_RECOMMEND_JUMP {
    LxGame::TCMD_HEADER header = HeadOf(MainId::Other, 2);
    uint8_t reserved[16] = {};
    int32_t target = 0;
    uint8_t kind = 0;
    uint32_t firstTextLength = 0;
    uint32_t secondTextLength = 0;
};
#pragma pack(pop)

static_assert(sizeof(TCMD_GAMEINFO_SC_CONFIG) == 192 && sizeof(TCMD_GAMEINFO_SC_STATUS) == 51);
static_assert(sizeof(TCMD_PLAYERINFO_SC_SEATS) == 26 && sizeof(TCMD_COMM_SC_SYNCHRO_GAME) == 104);
static_assert(sizeof(TCMD_COMM_SC_TXTMSG) == 36 && sizeof(TCMD_COMM_SC_RESPONSE_READY) == 7);
static_assert(sizeof(TCMD_COMMLOGIC_SC_DIZHU) == 7 && sizeof(TCMD_COMMLOGIC_SC_SHOWHANDCARD) == 10);
static_assert(sizeof(TCMD_OTHERLOGIC_SC_RECOMMEND_JUMP) == 35);

}  // namespace KT4PDDZ_NAMESPACE
