// Small operations on a seat's cards. A hidden hand is all blanks, but for the turned card if it was dealt there.
#pragma once

#include <algorithm>
#include <cstdlib>

#include "game/cards/compact_card_set.h"

namespace KT4PDDZ_NAMESPACE {

inline STRUCT_CARD_SET SortedByLevel(STRUCT_CARD_SET cards) {
    LxGame::CCardsSet working = cards.ToWorkingSet();
    working.SortCards(LxGame::SortMode::ByLevel);
    cards = working;
    return cards;
}

// The hand must not be empty.
inline CardByte& RandomPlaceIn(STRUCT_CARD_SET& hand) {
    return hand.codes[static_cast<size_t>(lrand48()) % hand.Cards().size()];
}

inline void TurnFaceDown(STRUCT_CARD_SET& hand) {
    hand.codes = {};
}

inline void ShortenBy(STRUCT_CARD_SET& hand, uint8_t cards) {
    hand.count -= std::min(hand.count, cards);
    std::fill(hand.codes.begin() + std::ssize(hand.Cards()), hand.codes.end(), 0);
}

}  // namespace KT4PDDZ_NAMESPACE
