// Makes the sprites of hand cards: it is loaded with one card's parameters, and its state decides on the look.
#pragma once

#include <memory>

#include "ui/table/cards/cards_sprite.h"

class PokerBuilder;

class PokerState {
public:
    virtual ~PokerState() = default;
    // May replace itself in the builder.
    virtual CardsSprite* GeneratePokerSprite(PokerBuilder& builder) = 0;
};

class NormalPokerState : public PokerState {
public:
    CardsSprite* GeneratePokerSprite(PokerBuilder& builder) override;
};

// For a hand that is shown face up.
class MingpaiPokerState : public PokerState {
public:
    CardsSprite* GeneratePokerSprite(PokerBuilder& builder) override;
};

// The deal's turned card has no look of its own.
class FanpaiPokerState : public PokerState {
public:
    CardsSprite* GeneratePokerSprite(PokerBuilder& /*builder*/) override { return nullptr; }
};

class PokerBuilder {
public:
    using ViewChair = KT4PDDZ_NAMESPACE::ViewChair;

    static PokerBuilder& sharedPokerBuilder();

    void SetState(std::unique_ptr<PokerState> state) { m_state = std::move(state); }
    // Keeps the suit, the face and the back.
    void Reset();

    void SetEssentialParameters(int suit, int face, int back);
    void SetEssentialParameters(int suit, int face, int back, bool showCards, bool turnedCard, bool selected,
                                ViewChair seat);
    void SetMingpai(ViewChair seat, bool showCards);
    void SetFanpai(bool turnedCard);
    void SetViewChair(ViewChair seat) { m_seat = seat; }

    int getShape() const { return m_suit; }
    int getValue() const { return m_face; }
    int getPaibei() const { return m_back; }
    ViewChair GetMingpaiChair() const { return m_showCardsSeat; }
    ViewChair GetViewChair() const { return m_seat; }
    bool IsMingpai() const { return m_showCards; }
    bool IsFanpai() const { return m_turnedCard; }
    bool IsSelected() const { return m_selected; }

    CardsSprite* GeneratePokerSprite() { return m_state->GeneratePokerSprite(*this); }

private:
    std::unique_ptr<PokerState> m_state;
    int m_back = 0;
    bool m_showCards = false;
    ViewChair m_showCardsSeat = KT4PDDZ_NAMESPACE::kNoChair;
    bool m_turnedCard = false;
    bool m_selected = false;
    ViewChair m_seat = KT4PDDZ_NAMESPACE::kLocalView;
    int m_suit = 0;
    int m_face = 0;
};
