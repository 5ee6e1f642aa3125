/*
 * Makes the card sprites of a hand from parameters that callers set beforehand on one shared
 * builder. The builder leaves the work to its current state, one for normal hands and one for
 * hands shown face up. A state that does not fit the builder's settings replaces itself with the
 * other and has that one make the card. Since settings outlast a card, callers reset the builder
 * before a new hand.
 */
#include "ui/table/cards/poker_builder.h"

using namespace KT4PDDZ_NAMESPACE;

namespace {

// This destroys the state that calls it.
template <class State>
CardsSprite* HandOverTo(PokerBuilder& builder) {
    // After this line only `builder` may be used, because the calling state is gone.
    builder.SetState(std::make_unique<State>());
    return builder.GeneratePokerSprite();
}

}  // namespace

CardsSprite* NormalPokerState::GeneratePokerSprite(PokerBuilder& builder) {
    // The other state tests the opposite condition and nothing changes in between, so there is at
    // most one handover.
    if (builder.IsMingpai()) return HandOverTo<MingpaiPokerState>(builder);
    auto* card = engine::Make<CardsSprite>();
    card->initNormalHandCardWithData(builder.getShape(), builder.getValue(), builder.getPaibei(),
                                     builder.GetViewChair());
    return card;
}

CardsSprite* MingpaiPokerState::GeneratePokerSprite(PokerBuilder& builder) {
    if (!builder.IsMingpai()) return HandOverTo<NormalPokerState>(builder);
    auto* card = engine::Make<CardsSprite>();
    card->initMingpaiHandCardWithData(builder.getShape(), builder.getValue(), builder.getPaibei(),
                                      builder.GetViewChair());
    return card;
}

PokerBuilder& PokerBuilder::sharedPokerBuilder() {
    // Never destroyed: exit() may come on another thread while a frame still builds cards.
    static auto& builder = *new PokerBuilder;
    // Gives a new builder its first state, without which it could not make a card.
    if (!builder.m_state) builder.SetState(std::make_unique<NormalPokerState>());
    return builder;
}

void PokerBuilder::Reset() {
    // Suit, face and back keep their old values, so they must be set again before the next card.
    SetState(std::make_unique<NormalPokerState>());
    SetFanpai(false);
    m_seat = kLocalView;
    m_selected = false;
}

void PokerBuilder::SetEssentialParameters(int suit, int face, int back) {
    m_suit = suit;
    m_face = face;
    m_back = back;
}

void PokerBuilder::SetEssentialParameters(int suit, int face, int back, bool showCards, bool turnedCard, bool selected,
                                          ViewChair seat) {
    SetEssentialParameters(suit, face, back);
    m_showCards = showCards;
    m_turnedCard = turnedCard;
    m_selected = selected;
    m_seat = seat;
}

void PokerBuilder::SetMingpai(ViewChair seat, bool showCards) {
    m_showCardsSeat = seat;
    m_showCards = showCards;
    // A turned card and a shown hand exclude each other here; SetFanpai likewise drops the shown
    // hand.
    m_turnedCard = false;
}

void PokerBuilder::SetFanpai(bool turnedCard) {
    m_showCards = false;
    m_turnedCard = turnedCard;
    m_showCardsSeat = kNoChair;
}
