// Deals a hand and judges every act in it. It knows neither the clock nor the wire.
#pragma once

#include <random>

#include "practice/table/hand_state.h"

namespace practice {

using Random = std::mt19937;

// The cards as a classified play in canonical order; its type is Invalid when they are no hand.
Play Classify(const CardSet& cards);

// An act that answers false is out of turn or against the rules, and changes nothing.
class Referee {
public:
    const HandState& State() const { return m_state; }

    void Deal(Random& random);
    // For the hands to come: a seat may double only when its own purse and its opponents' hold at least the threshold.
    void LimitDoubling(const Purses& purses, int64_t threshold);
    void EndDeal();
    void Abandon() { m_state.phase = Phase::Balance; }

    // In the deal this makes the seat the landlord. Later only the landlord may, before his first play.
    bool ShowCards(Chair chair);

    // After four refusals the phase is still Calling and the turn is nobody's: deal again, or force the call.
    bool Call(Chair chair, BidAct act);
    void ForceCall();
    // The other three are asked in turn; if one of them robs, the caller has the last word.
    bool Rob(Chair chair, BidAct act);
    // In any order. A seat that may not double cannot say yes.
    bool Double(Chair chair, DoubleAct act);
    // The cards of a pass are not looked at.
    bool PlayCards(Chair chair, PlayAct act, const CardSet& cards);

private:
    bool IsTurn(Phase phase, Chair chair) const { return m_state.phase == phase && m_state.turn == chair; }
    void MakeLandlord(Chair chair);
    void StartDoubling();
    Chair DoublingBlocker(Chair chair) const;
    bool MayPlay(const Play& play) const;
    void CountBomb(const Play& play);
    void PassTurnTo(Chair chair);

    HandState m_state;
    Purses m_purses = kBottomlessPurses;
    int64_t m_doublingThreshold = 0;
};

}  // namespace practice
