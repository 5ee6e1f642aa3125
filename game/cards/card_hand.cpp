/*
 * Moves a played hand between its compact and its working form; the type is copied as given,
 * without a look at the cards.
 */
#include "game/cards/card_hand.h"

namespace KT4PDDZ_NAMESPACE {

void STRUCT_CARD_HAND::SetValHand(ENM_HAND_TYPE handType, const STRUCT_CARD_SET& handCards) {
    type = handType;
    cards.SetVal(handCards.Cards());
}

void STRUCT_CARD_HAND::SetValHand(ENM_HAND_TYPE handType, const LxGame::CCardsSet& handCards) {
    type = handType;
    // A working set can hold more than a record; only its first 33 cards are kept.
    cards = handCards;
}

STRUCT_CARD_HAND& STRUCT_CARD_HAND::operator=(const STRUCT_CARD_HAND_CLASS& hand) {
    SetValHand(hand.type, hand.cards);
    return *this;
}

STRUCT_CARD_HAND_CLASS& STRUCT_CARD_HAND_CLASS::operator=(const STRUCT_CARD_HAND& hand) {
    type = hand.type;
    cards = hand.cards.ToWorkingSet();
    return *this;
}

}  // namespace KT4PDDZ_NAMESPACE
