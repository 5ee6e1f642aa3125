// The hint search: the plays from a player's cards that beat the hand on the table.
#pragma once

#include <vector>

#include "game/cards/card_hand.h"

namespace KT4PDDZ_NAMESPACE {

// Gives the cheapest answers first: hands of the same type, then bombs, last the four jokers. The cards may be in any
// order; `beat` is in the order that classification leaves. A hand whose type and count do not fit has no answers.
// A limit of 0 or less means no limit.
std::vector<STRUCT_CARD_HAND> FindHints(const STRUCT_CARD_SET& cards, const STRUCT_CARD_HAND& beat, int limit = 0);

}  // namespace KT4PDDZ_NAMESPACE
