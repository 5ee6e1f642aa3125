// The multipliers' saturating arithmetic, and the game logic's debug dumps.
#pragma once

#include <cstdint>
#include <span>

#include "game/cards/compact_card_set.h"
#include "game/round/records/chairs.h"
#include "game/round/records/game_config.h"

namespace KT4PDDZ_NAMESPACE {

class CToolFunc {
public:
    CToolFunc() = delete;

    // Saturates at max; min is not applied. False, and no change, for an unknown operation.
    static bool CountMathOpr(int32_t& value, STRUCT_MATH_OPR operation, int32_t min, int32_t max);
    static bool CountMathOpr(int64_t& value, STRUCT_MATH_OPR operation, int64_t min, int64_t max);
    // True when the value had to change.
    static bool AdjustVal2Range(int64_t& value, int64_t min, int64_t max);

    // The game logic's debug output is compiled out.
    static void LogCardSet(Chair /*chair*/, const STRUCT_CARD_SET& /*cards*/, const char* /*title*/) {}
    static void LogHexVals(std::span<const uint8_t> /*bytes*/, const char* /*title*/) {}
};

}  // namespace KT4PDDZ_NAMESPACE
