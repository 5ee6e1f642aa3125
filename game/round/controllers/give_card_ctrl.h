// The play phase: turns and acts of all four seats, the local player's buttons and hints, and playing for him when his
// clock runs out or he is in trustee mode.
#pragma once

#include <vector>

#include "game/round/controllers/base_logic_ctrl.h"

namespace KT4PDDZ_NAMESPACE {

class CLogicCtrlGiveCard : public CBaseLogicCtrl {
public:
    enum class Hints { Leading, None, Some, SeatMissing };

    void OnGameMessage(const GameMessage& message) override;
    void OnTimeOut(ViewChair view, ENM_CLOCK_EVENTID event) override;
    void OnLogicGameEnd(const LxGame::TCMD_NOTIFY_GAME_END* notice) override;
    void OnSynchroGameMsg(const TCMD_COMM_SC_SYNCHRO_GAME& snapshot) override;
    void OnSettingChangeClockWise(const SwappedSeats& seats) override;
    void OnTimer(int id);

    // `button` is a PlayButton.
    void OnControlMessage(int button);
    void OnChangeTrustee(Chair chair, bool on);

    // False when the seat has acted in this turn already.
    bool OnPlayerFinishGiveCard(ViewChair view, ENM_GIVECARD_ACT act, const STRUCT_CARD_HAND& hand, ActOrigin origin);
    // A legal hand is replaced by its classified and ordered form.
    bool IsGiveCardLeagal(STRUCT_CARD_HAND& hand, ENM_GIVECARD_FAILED_REASON& reason);
    Hints RecountHandTips();
    // False when it could not act.
    bool AutoGiveCard();

    // All the local cards of the lowest level, and one of them. Both are empty for an empty hand.
    STRUCT_CARD_HAND GetMinSetHand();
    STRUCT_CARD_HAND GetMinSingleHand();
    // A limit of 0 or less means no limit.
    static void GetLargerSubHandSortted(const STRUCT_CARD_SET& cards, const STRUCT_CARD_HAND& beat,
                                        std::vector<STRUCT_CARD_HAND>& hints, int limit);

private:
    static constexpr int kRedrawTimerId = -1;

    // Each answers whether the message was acceptable.
    bool OnTurn(Chair chair);
    bool OnAct(const GameMessage& message);

    void OnStartGiveCard(Chair chair);
    void OnRoundEnd();
    void ApplyPlay(ViewChair view, STRUCT_PLAYERINFO_CLIENT& seat, const STRUCT_CARD_HAND& hand);
    void TakeFromHiddenHand(STRUCT_PLAYERINFO_CLIENT& seat, uint8_t cards);
    void CountBomb(const STRUCT_CARD_HAND& hand);
    void AddNoOprCount(ViewChair view);
    void RedrawTrick();

    void OnGiveCard();
    void OnHint();
    void PrepareLocalTurn();
    bool PlayLowestGroup(ENM_GIVECARD_ACT act);
    void ActLocally(ENM_GIVECARD_ACT act, const STRUCT_CARD_HAND& hand = {});

    bool IsLeading() const { return !IsSeat(m_status->chairToBeat); }
    ViewChair TurnView() const { return m_seats->ViewOf(m_status->turnChair); }
    // Null when leading, or when that seat has no record.
    const STRUCT_CARD_HAND* HandToBeat() const;
};

}  // namespace KT4PDDZ_NAMESPACE
