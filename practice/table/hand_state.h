// Everything that the referee knows about one hand.
#pragma once

#include <array>
#include <cstdint>
#include <limits>

#include "game/cards/card_hand.h"

namespace practice {

using CardSet = KT4PDDZ_NAMESPACE::STRUCT_CARD_SET;
using Play = KT4PDDZ_NAMESPACE::STRUCT_CARD_HAND;
using HandType = KT4PDDZ_NAMESPACE::ENM_HAND_TYPE;

using Chair = uint8_t;
inline constexpr Chair kChairCount = 4;
inline constexpr Chair kNoChair = 255;

constexpr Chair NextChair(Chair chair) {
    return (chair + 1) % kChairCount;
}

// The beans that each seat holds, by chair.
using Purses = std::array<int64_t, kChairCount>;
inline constexpr int64_t kBottomlessPurse = std::numeric_limits<int64_t>::max();
inline constexpr Purses kBottomlessPurses = {kBottomlessPurse, kBottomlessPurse, kBottomlessPurse, kBottomlessPurse};

// These enumerations have their wire values.
enum class Phase : uint8_t { Waiting = 1, Dealing, Calling, Robbing, Doubling, Playing, Balance };
enum class Shown : uint8_t { No, InDeal, Later };
enum class BidAct : uint8_t { None, Yes, No, TimeOut, ByServer, Forced };
enum class DoubleAct : uint8_t { None, NoChoice, Yes, No, TimeOut, ByServer };
enum class PlayAct : uint8_t {
    None,
    Pass,
    Play,
    TrusteePass,
    TrusteePlay,
    TimeOutPlay,
    TimeOutPass,
    ServerTimeOutPass,
    ServerPlay,
    ServerTimeOutPlay,
    ServerPass,
};

constexpr bool PutsCardsDown(PlayAct act) {
    return act == PlayAct::Play || act == PlayAct::TrusteePlay || act == PlayAct::TimeOutPlay ||
           act == PlayAct::ServerPlay || act == PlayAct::ServerTimeOutPlay;
}

struct SeatState {
    CardSet cards;  // Highest level first.
    BidAct call = BidAct::None;
    BidAct rob = BidAct::None;
    DoubleAct doubling = DoubleAct::None;
    Chair doublingBlocker = kNoChair;  // Whose purse keeps this seat from doubling: its own, or an opponent's.
    PlayAct act = PlayAct::None;       // None again when the seat's turn comes.
    Play lastPlay;                     // Empty after a pass.
    int playCount = 0;
};

struct BombCounts {
    uint8_t plain = 0;
    uint8_t eightCards = 0;
    uint8_t jokers = 0;
};

struct HandState {
    Phase phase = Phase::Waiting;
    std::array<SeatState, kChairCount> seats;
    CardSet bottom;
    KT4PDDZ_NAMESPACE::CardByte turnedCard = 0;
    Chair turnedChair = kNoChair;  // Holds the turned card, and is asked first.

    Chair turn = kNoChair;
    Chair caller = kNoChair;
    Chair candidate = kNoChair;  // The landlord, unless he is robbed.
    Chair landlord = kNoChair;
    Chair toBeat = kNoChair;  // None while the seat in turn leads.
    Chair winner = kNoChair;

    Shown shown = Shown::No;
    BombCounts bombs;
    HandType task = HandType::Invalid;  // Going out with such a play raises the multiple.

    bool AreOnOneSide(Chair a, Chair b) const { return (a == landlord) == (b == landlord); }
    bool IsTaskMet() const { return winner != kNoChair && seats[winner].lastPlay.type == task; }
};

}  // namespace practice
