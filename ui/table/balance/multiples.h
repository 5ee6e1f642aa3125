// The multiples of the hand as it stands, for the screens that show them.
#pragma once

#include <optional>

#include "game/hub/game_logic.h"
#include "game/round/balance/comm_balance.h"

// Nothing while a record is missing.
std::optional<KT4PDDZ_NAMESPACE::STRUCT_COMM_BALANCE_RET> CountMultiples(KT4PDDZ_NAMESPACE::IGameLogic& logic,
                                                                         bool countSpring, bool landlordWon);

// What the player on that chair wins or loses by: the public multiple times both doublings. It saturates.
int64_t MultipleOf(KT4PDDZ_NAMESPACE::Chair chair, const KT4PDDZ_NAMESPACE::STRUCT_COMM_BALANCE_RET& multiples);
