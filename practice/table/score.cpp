#include "practice/table/score.h"

#include <algorithm>
#include <limits>

namespace practice {
namespace {

constexpr int64_t kLeaverFactor = 2;

// The farmers never played, or the landlord lost after his opening play.
bool IsSpring(const HandState& hand) {
    if (hand.winner == kNoChair) return false;
    if (hand.winner != hand.landlord) return hand.seats[hand.landlord].playCount == 1;
    return std::ranges::count(hand.seats, 0, &SeatState::playCount) == kChairCount - 1;
}

int64_t PublicMultiple(const HandState& hand, int32_t baseMultiple) {
    const std::pair<int32_t, int64_t> feats[] = {
        {kRobFactor, std::ranges::count(hand.seats, BidAct::Yes, &SeatState::rob)},
        {kShowInDealFactor, hand.shown == Shown::InDeal},
        {kShowLaterFactor, hand.shown == Shown::Later},
        {kBombFactor, hand.bombs.plain},
        {kEightCardBombFactor, hand.bombs.eightCards},
        {kJokerBombFactor, hand.bombs.jokers},
        {kSpringFactor, IsSpring(hand)},
        {kTaskFactor, hand.IsTaskMet()},
    };
    int64_t multiple = baseMultiple;
    for (const auto& [factor, times] : feats) {
        for (int64_t i = 0; i < times; ++i) {
            multiple = std::min<int64_t>(multiple * factor, std::numeric_limits<int32_t>::max());
        }
    }
    return multiple;
}

int64_t Doubling(const SeatState& seat) {
    return seat.doubling == DoubleAct::Yes ? kDoubleFactor : 1;
}

void Pay(Score& score, Chair from, Chair to, int64_t beans) {
    score.beans[from] -= beans;
    score.beans[to] += beans;
}

}  // namespace

Score ScoreFinishedHand(const HandState& hand, int32_t baseMultiple) {
    Score score{.publicMultiple = PublicMultiple(hand, baseMultiple), .landlordWon = hand.winner == hand.landlord};
    for (Chair farmer = NextChair(hand.landlord); farmer != hand.landlord; farmer = NextChair(farmer)) {
        const int64_t stake = score.publicMultiple * Doubling(hand.seats[farmer]) * Doubling(hand.seats[hand.landlord]);
        Pay(score, farmer, hand.landlord, score.landlordWon ? stake : -stake);
    }
    return score;
}

Score ScoreAbandonedHand(const HandState& hand, int32_t baseMultiple, Chair leaver) {
    Score score{.publicMultiple = PublicMultiple(hand, baseMultiple)};
    for (Chair other = NextChair(leaver); other != leaver; other = NextChair(other)) {
        Pay(score, leaver, other, score.publicMultiple * kLeaverFactor);
    }
    return score;
}

}  // namespace practice
