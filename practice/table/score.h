// What a hand is worth.
#pragma once

#include "practice/table/hand_state.h"

namespace practice {

// What each feat multiplies the stake by. The client is told these, and works out the same multiple for itself.
inline constexpr int32_t kShowInDealFactor = 5;
inline constexpr int32_t kShowLaterFactor = 2;
inline constexpr int32_t kRobFactor = 2;
inline constexpr int32_t kDoubleFactor = 2;
inline constexpr int32_t kBombFactor = 2;
inline constexpr int32_t kEightCardBombFactor = 3;
inline constexpr int32_t kJokerBombFactor = 4;
inline constexpr int32_t kSpringFactor = 2;
inline constexpr int32_t kTaskFactor = 2;

struct Score {
    int64_t publicMultiple = 0;
    bool landlordWon = false;
    std::array<int64_t, kChairCount> beans{};  // Won or lost, by chair. They add up to zero.
};

// Each farmer settles with the landlord: the public multiple, doubled for each of the two who doubled.
Score ScoreFinishedHand(const HandState& hand, int32_t baseMultiple);

// Whoever walks out pays each of the others twice the public multiple so far.
Score ScoreAbandonedHand(const HandState& hand, int32_t baseMultiple, Chair leaver);

}  // namespace practice
