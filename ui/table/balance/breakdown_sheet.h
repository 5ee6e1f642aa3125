// The lettering of the multiple breakdown: the factors above, and each player's product below.
#pragma once

#include <array>

#include "game/round/balance/comm_balance.h"
#include "platform/engine/nodes/node.h"

struct Breakdown {
    KT4PDDZ_NAMESPACE::STRUCT_COMM_BALANCE_RET multiples;
    int32_t baseMultiple = 1;
    // The three farmers, a local one last, and then the landlord.
    std::array<KT4PDDZ_NAMESPACE::Chair, KT4PDDZ_NAMESPACE::kSeatCount> order{};
    bool localIsLandlord = false;
    bool springCounted = false;
    bool taskMet = false;  // The last hand's task: its factor is part of the public multiple.
};

engine::Node* MakeBreakdownSheet(const Breakdown& breakdown, engine::Size size);
