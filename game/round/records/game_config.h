// The table's rules and timings, as the server sends them. The record is packed: read its fields by value.
#pragma once

#include <cstddef>
#include <cstdint>

#include "game/round/records/acts.h"

namespace KT4PDDZ_NAMESPACE {

enum class MathOperation : int32_t { Add = 0, Multiply = 1 };

#pragma pack(push, 1)
struct STRUCT_MATH_OPR {
    MathOperation operation = MathOperation::Add;
    int32_t operand = 0;
};

// How one kind of event changes its multiplier.
struct MultiplierRule {
    STRUCT_MATH_OPR operation;
    int32_t reserved = 0;
};

// The fields named `server...` mean something to the server only.
struct STRUCT_GAMECFG_COMM {
    uint8_t serverMode = 3;
    int32_t maxTimeOuts = 2;  // then a seat goes into trustee play
    int32_t serverLimit = -1;
    int32_t clockSeconds[kClockEventCount] = {5, 15, 15, 15, 3, 15};  // by ENM_CLOCK_EVENTID
    int32_t serverStake = 100;
    int32_t baseMultiple = 1;
    int32_t serverRiseMode = 1;
    int32_t riseThreshold = 0;  // shown to a player who may not double
    uint8_t serverRiseValues[12] = {};
    int64_t serverCap = -1;

    MultiplierRule showDuringDeal;
    MultiplierRule showAfterDeal;
    MultiplierRule rob;
    MultiplierRule rise;
    MultiplierRule bomb;  // of four to seven cards
    MultiplierRule eightCardBomb;
    MultiplierRule jokerBomb;
    MultiplierRule spring;

    uint8_t serverReserve[17] = {};
    int32_t serverScale = 1000;

    void InitGameCfgComm() { *this = STRUCT_GAMECFG_COMM{}; }
};
#pragma pack(pop)

static_assert(sizeof(STRUCT_MATH_OPR) == 8 && sizeof(STRUCT_GAMECFG_COMM) == 186);
static_assert(offsetof(STRUCT_GAMECFG_COMM, baseMultiple) == 37 && offsetof(STRUCT_GAMECFG_COMM, riseThreshold) == 45);
static_assert(offsetof(STRUCT_GAMECFG_COMM, showDuringDeal) == 69 && offsetof(STRUCT_GAMECFG_COMM, spring) == 153);

}  // namespace KT4PDDZ_NAMESPACE
