// Where the cards of the four hands lie. The cursor is pointed at one card, and its state answers with the place.
#pragma once

#include <memory>

#include "game/round/records/chairs.h"
#include "platform/engine/core/geometry.h"

class Position;

class State {
public:
    virtual ~State() = default;
    // May replace itself in the cursor, for the next call.
    virtual engine::Point getPokerPosition(Position& cursor) = 0;
};

class NormalState : public State {
public:
    engine::Point getPokerPosition(Position& cursor) override;
};

// During the deal: leaves the turned card uncovered in its pile.
class FanpaiState : public State {
public:
    engine::Point getPokerPosition(Position& cursor) override;
};

class Position {
public:
    using ViewChair = KT4PDDZ_NAMESPACE::ViewChair;

    struct Slot {
        ViewChair seat = 0;
        int count = 0;  // Of the whole hand.
        int index = 0;
        bool raised = false;
    };

    struct TurnedCard {
        bool inPile = false;
        ViewChair seat = 0;
        int index = 0;
    };

    struct Table {
        ViewChair shownSeat = 0;
        bool opened = false;   // A hand has been shown face up.
        bool spread = false;   // The bottom cards were spread at the end of the deal.
        bool allOpen = false;  // The hand is over.
    };

    explicit Position(engine::Size size = {}) : area(size) {}

    void SetState(std::unique_ptr<State> state) { m_state = std::move(state); }
    void Reset() { *this = Position(area); }
    void EndTurnedLayout();

    engine::Point getPokerPosition() { return m_state->getPokerPosition(*this); }
    engine::Point PlaceOf(const Slot& next);

    engine::Size area;
    Slot slot;
    TurnedCard turned;
    Table table;

private:
    std::unique_ptr<State> m_state = std::make_unique<NormalState>();
};

// The part of a card of the local hand that its right neighbour leaves uncovered.
engine::Rect VisibleRectInLocalHand(engine::Size area, const Position::Slot& slot);
