#include "practice/table/score.h"

#include <algorithm>
#include <functional>
#include <limits>
#include <ranges>
#include <utility>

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

void Stake(Score& score, Chair from, Chair to, int64_t beans) {
    score.stakes[from] -= beans;
    score.stakes[to] += beans;
}

// Nobody pays more than he holds, and the winners share what was paid in proportion to their stakes. The shares are
// rounded down; the beans that this leaves over go one each to the largest fractions dropped, and between equal
// fractions to the earlier in turn from the first chair.
void PayOutOfPurses(Score& score, const Purses& purses, Chair first) {
    int64_t paid = 0;
    int64_t owed = 0;
    for (Chair chair = 0; chair < kChairCount; ++chair) {
        const int64_t stake = score.stakes[chair];
        if (stake < 0) {
            score.beans[chair] = -std::min(-stake, std::max<int64_t>(purses[chair], 0));
            paid -= score.beans[chair];
        } else {
            owed += stake;
        }
    }

    std::array<int64_t, kChairCount> dropped{};  // Of each share, over what was owed.
    int64_t shared = 0;
    for (Chair chair = 0; chair < kChairCount; ++chair) {
        if (score.stakes[chair] <= 0) continue;
        // A stake times what was paid can pass 64 bits.
        const __int128 share = static_cast<__int128>(score.stakes[chair]) * paid;
        score.beans[chair] = static_cast<int64_t>(share / owed);
        dropped[chair] = static_cast<int64_t>(share % owed);
        shared += score.beans[chair];
    }
    std::array<Chair, kChairCount> order{};
    for (Chair& chair : order) chair = std::exchange(first, NextChair(first));
    std::ranges::stable_sort(order, std::greater{}, [&](Chair chair) { return dropped[chair]; });
    for (const Chair chair : order | std::views::take(paid - shared)) ++score.beans[chair];
}

}  // namespace

Score ScoreFinishedHand(const HandState& hand, int32_t baseMultiple, const Purses& purses) {
    Score score{.publicMultiple = PublicMultiple(hand, baseMultiple), .landlordWon = hand.winner == hand.landlord};
    for (Chair farmer = NextChair(hand.landlord); farmer != hand.landlord; farmer = NextChair(farmer)) {
        const int64_t stake = score.publicMultiple * Doubling(hand.seats[farmer]) * Doubling(hand.seats[hand.landlord]);
        Stake(score, farmer, hand.landlord, score.landlordWon ? stake : -stake);
    }
    PayOutOfPurses(score, purses, NextChair(hand.landlord));
    return score;
}

Score ScoreAbandonedHand(const HandState& hand, int32_t baseMultiple, Chair leaver, const Purses& purses) {
    Score score{.publicMultiple = PublicMultiple(hand, baseMultiple)};
    for (Chair other = NextChair(leaver); other != leaver; other = NextChair(other)) {
        Stake(score, leaver, other, score.publicMultiple * kLeaverFactor);
    }
    PayOutOfPurses(score, purses, NextChair(leaver));
    return score;
}

}  // namespace practice
