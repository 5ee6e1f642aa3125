// How a robot bids and plays. It looks only at its own cards and at what everybody can see.
#pragma once

#include "practice/table/hand_state.h"

namespace practice::robot {

bool WantsToCall(const CardSet& cards);
bool WantsToRob(const CardSet& cards);
bool WantsToDouble(const CardSet& cards);
bool WantsToShow(const CardSet& cards);

// A legal play for the seat in turn; no cards means a pass.
CardSet ChoosePlay(const HandState& hand);

}  // namespace practice::robot
