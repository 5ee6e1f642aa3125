// The course of a trick. The local player's choices are in give_card_ctrl_local.cpp.
#include "game/round/controllers/give_card_ctrl.h"

#include "game/cards/rule.h"
#include "game/hub/screens/ui_ctrl.h"
#include "game/round/messages/card_reader.h"
#include "game/round/messages/requests.h"
#include "game/round/records/hand_cards.h"
#include "hall/api/users/user_manager.h"

namespace KT4PDDZ_NAMESPACE {
namespace {

constexpr ENM_CLOCK_EVENTID kClock = ENM_CLOCK_EVENTID::GiveCard;

// Keeps the seat's previous act and hand before clearing the act. The cleared act is what allows
// OnPlayerFinishGiveCard to accept one act in the new turn.
void BeginTurn(STRUCT_PLAYERINFO_CLIENT& seat) {
    seat.actAtTurnStart = seat.acts.giveCard;
    seat.previousHand = IsPlayAct(seat.acts.giveCard) ? seat.lastHand : STRUCT_CARD_HAND{};
    seat.acts.giveCard = ENM_GIVECARD_ACT::None;
}

// Clears only the passing seat's own hand. chairToBeat is untouched, so the hand to beat is still
// the one in that other seat's record.
void ApplyPass(ViewChair view, STRUCT_PLAYERINFO_CLIENT& seat) {
    seat.lastHand.InitCardHand();
    UI().ShowGiveCardPass(view, true);
    UI().RefreshGiveCard(view, nullptr);
}

}  // namespace

void CLogicCtrlGiveCard::OnGameMessage(const GameMessage& message) {
    if (message.Main() != MainId::GiveCard) return;
    const auto turn = message.As<TCMD_GIVECARD_SC_TURN>();
    const bool accepted =
        InPhase(GamePhase::Doubling, GamePhase::Playing) && (turn ? OnTurn(turn->chair) : OnAct(message));
    if (!accepted) ReportMessage(message, "CLogicCtrlGiveCard::OnGameMessage");
}

bool CLogicCtrlGiveCard::OnTurn(Chair chair) {
    const ViewChair view = m_seats->ViewOf(chair);
    if (!IsSeat(view)) return false;
    OnStartGiveCard(chair);
    if (IsPlayedHere(view)) {
        // If automatic play has acted, the turn is over and needs neither buttons nor clock. If it
        // could not act, the turn goes on as a manual one.
        if (m_seats->IsUserInTrustee(view) && AutoGiveCard()) return true;
        UI().ShowGiveCardBtns(true);
    }
    UI().RefreshGiveCard(view, nullptr);
    StartClock(view, kClock);
    return true;
}

bool CLogicCtrlGiveCard::OnAct(const GameMessage& message) {
    const auto notice = message.As<TCMD_GIVECARD_SC_ACT>();
    if (!notice) return false;
    common::ByteReader cards(message.After<TCMD_GIVECARD_SC_ACT>());
    const STRUCT_CARD_HAND hand{notice->handType, ReadCards(cards, notice->count)};
    const Attendance attendance = AttendanceAt(notice->chair);
    if (!cards.Ok() || attendance == Attendance::Absent) return false;

    if (attendance == Attendance::Offline) {
        // Only the server can act for an offline seat. Any other act is refused before the turn is
        // opened, so the refusal leaves the records as they were.
        if (notice->act != ENM_GIVECARD_ACT::ServerPlay && notice->act != ENM_GIVECARD_ACT::ServerPass) return false;
        OnStartGiveCard(notice->chair);
    }
    // Checked only now because opening the turn above may just have entered Playing. For a seat
    // that is present, an act during Doubling is refused here.
    if (!InPhase(GamePhase::Playing)) return false;

    const ViewChair view = m_seats->ViewOf(notice->chair);
    const bool echo = IsPlayedHere(view) && IsClientAct(notice->act);
    // The result is not used: a second act in the same turn fires the failure event, but the
    // message still counts as accepted.
    if (!echo) OnPlayerFinishGiveCard(view, notice->act, hand, ActOrigin::Server);
    return true;
}

void CLogicCtrlGiveCard::OnStartGiveCard(Chair chair) {
    if (!InPhase(GamePhase::Playing)) {
        m_status->EnterPhase(GamePhase::Playing);
        UI().HideAllRiseRet();
    }
    STRUCT_PLAYERINFO_CLIENT* seat = m_seats->GetPlayerInfoByChair(chair);
    if (!seat) return ReportLogic("CLogicCtrlGiveCard::IsGiveCardLeagal");
    BeginTurn(*seat);
    // The turn has come back to the seat whose hand nobody beat, so the trick is over. If chair 2
    // played and the others passed, the next turn for chair 2 clears chairToBeat, and chair 2
    // leads.
    if (chair == m_status->chairToBeat) OnRoundEnd();

    UI().RefreshFirstGiveCardBtns(IsLeading());
    // Set after OnRoundEnd, which clears turnChair, and before the TurnView() calls below, which
    // read it.
    m_status->turnChair = chair;
    UI().ShowGiveCardPass(TurnView(), false);
    if (IsPlayedHere(TurnView())) PrepareLocalTurn();
}

void CLogicCtrlGiveCard::OnRoundEnd() {
    m_status->chairToBeat = m_status->turnChair = kNoChair;
    for (ViewChair view : kAllSeats) {
        // With lastAct cleared, RedrawTrick shows neither cards nor a pass from the finished
        // trick.
        m_seats->SeatsByView()[view].lastAct = ENM_GIVECARD_ACT::None;
        UI().RefreshGiveCard(view, nullptr);
    }
    UI().HideAllGiveCardPass();
}

bool CLogicCtrlGiveCard::OnPlayerFinishGiveCard(ViewChair view, ENM_GIVECARD_ACT act, const STRUCT_CARD_HAND& hand,
                                                ActOrigin origin) {
    STRUCT_PLAYERINFO_CLIENT* seat = m_seats->GetPlayerInfoByViewChair(view);
    if (!seat) return false;
    // A button, the clock and trustee mode can all try to act in one turn. The first one wins, and
    // the others end here without changing the hand or sending anything.
    if (seat->acts.giveCard != ENM_GIVECARD_ACT::None) {
        FireEvt(&IEvtGiveCard::OnPlayerGiveCardFailed, view, ENM_GIVECARD_FAILED_REASON::AlreadyActed, &hand);
        return false;
    }

    UI().HideMingPaiBtns();
    StopClock(view, kClock);
    // The two fields live for different spans: acts.giveCard is cleared when the seat's next turn
    // begins, lastAct when the trick ends.
    seat->acts.giveCard = seat->lastAct = act;
    if (IsPlayAct(act)) {
        ApplyPlay(view, *seat, hand);
    } else {
        ApplyPass(view, *seat);
    }
    // Built from lastHand after the act was applied, so a pass goes out with the cleared hand, and
    // listeners get the same hand that is sent.
    const TCMD_GIVECARD_CS_ACT_REQUEST request{.act = act, .hand = seat->lastHand};
    FireEvt(&IEvtGiveCard::OnPlayerGiveCard, view, act, &request.hand, &seat->handCards);
    // Comes after the act is recorded. This may switch trustee mode on, and OnChangeTrustee must
    // then see that the seat has acted, or it would try to play again.
    if (IsTimeOutAct(act)) AddNoOprCount(view);

    if (view == kLocalView) {
        UI().ShowGiveCardBtns(false);
        if (origin == ActOrigin::Local) m_logic->SendGameMsg(Encode(request, request.WireLength()));
    }
    if (seat->handCards.IsEmpty()) FireEvt(&IEvtGiveCard::OnPlayerGivedAllCard, view);
    return true;
}

void CLogicCtrlGiveCard::ApplyPlay(ViewChair view, STRUCT_PLAYERINFO_CLIENT& seat, const STRUCT_CARD_HAND& hand) {
    if (IsCardCanSee(view)) {
        seat.handCards.DelCards(hand.cards);
    } else {
        // The codes of a hidden hand are not known, so the played cards cannot be looked up and
        // only their number is taken off.
        TakeFromHiddenHand(seat, hand.cards.count);
    }
    seat.lastHand = hand;
    seat.lastPlay = hand.cards;
    seat.hasPlayed = true;
    m_status->chairToBeat = seat.chair;
    CountBomb(hand);
    UI().RefreshGiveCard(view, &seat.lastHand.cards);
}

void CLogicCtrlGiveCard::TakeFromHiddenHand(STRUCT_PLAYERINFO_CLIENT& seat, uint8_t cards) {
    if (seat.chair == m_status->turnedCardChair) {
        const int place = seat.handCards.FindCard(m_status->turnedCard);
        // Done whatever was played. Not finding the card is no error, since an earlier play may
        // have zeroed it already.
        if (place != kCardNotFound) seat.handCards.codes[place] = 0;
    }
    ShortenBy(seat.handCards, cards);
}

void CLogicCtrlGiveCard::CountBomb(const STRUCT_CARD_HAND& hand) {
    if (hand.type == ENM_HAND_TYPE::JokerBomb) {
        ++m_status->jokerBombs;
    } else if (hand.type == ENM_HAND_TYPE::Bomb) {
        // Each bomb goes into exactly one counter: one of kMaxBombCards cards is not added to the
        // ordinary bombs as well.
        ++(hand.cards.count == kMaxBombCards ? m_status->eightCardBombs : m_status->bombs);
    }
}

void CLogicCtrlGiveCard::AddNoOprCount(ViewChair view) {
    // Acts made in trustee mode do not count as the user's own timeouts.
    if (m_seats->IsUserInTrustee(view)) return;
    STRUCT_PLAYERINFO_CLIENT& seat = m_seats->SeatsByView()[view];
    // The count stops at the limit. With a limit of 2 it goes 0, 1, 2, and on reaching 2 the seat
    // played here is switched to trustee mode.
    if (seat.timeOuts < m_config->maxTimeOuts) ++seat.timeOuts;
    if (IsPlayedHere(view) && seat.timeOuts >= m_config->maxTimeOuts) {
        m_logic->GetUserMgr()->SetPlayerTrusteeStatus(static_cast<int8_t>(seat.chair), 1);
    }
}

void CLogicCtrlGiveCard::OnChangeTrustee(Chair chair, bool on) {
    STRUCT_PLAYERINFO_CLIENT* seat = m_seats->GetPlayerInfoByChair(chair);
    // Only a switch to trustee mode by the seat whose turn it is matters here; for any other seat
    // OnTurn checks the mode when its turn comes.
    if (!on || !seat || !InPhase(GamePhase::Playing) || chair != m_status->turnChair) return;
    StopClock(TurnView(), kClock);
    // Starts a new count, so that the user is not sent back to trustee mode by his first timeout
    // after leaving it.
    seat->timeOuts = 0;
    if (IsPlayedHere(TurnView()) && seat->acts.giveCard == ENM_GIVECARD_ACT::None) AutoGiveCard();
}

void CLogicCtrlGiveCard::OnLogicGameEnd(const LxGame::TCMD_NOTIFY_GAME_END* /*notice*/) {
    if (!InPhase(GamePhase::Playing)) return;
    StopClock(TurnView(), kClock);
    UI().ShowGiveCardBtns(false);
}

void CLogicCtrlGiveCard::OnSynchroGameMsg(const TCMD_COMM_SC_SYNCHRO_GAME& /*snapshot*/) {
    if (!InPhase(GamePhase::Playing)) return;
    for (ViewChair view : kAllSeats) {
        const STRUCT_PLAYERINFO_CLIENT& seat = m_seats->SeatsByView()[view];
        // The seat on turn is left out, because its place is empty while it is deciding.
        if (view != TurnView() && IsPlayAct(seat.lastAct)) UI().RefreshGiveCard(view, &seat.lastHand.cards);
    }
    if (IsPlayedHere(TurnView())) {
        UI().ShowGiveCardBtns(true);
        UI().RefreshFirstGiveCardBtns(IsLeading());
        // Called directly and not through PrepareLocalTurn, so restoring the table shows no toast.
        RecountHandTips();
    }
    StartClock(TurnView(), kClock);

    const auto* local = FindLocalSeat("[givecard]CLogicCtrlGiveCard::OnLocalReplay: can not find local player");
    if (local && !local->hasPlayed && IsLandlordPlayedHere() && m_status->showCards == ENM_MINGPAI_STATUS::None) {
        UI().ShowMingPaiBtns(false);
    }
}

void CLogicCtrlGiveCard::OnSettingChangeClockWise(const SwappedSeats& seats) {
    if (!InPhase(GamePhase::Playing)) return;
    // Only the clock is moved; the cards and pass marks are drawn again for all views, which also
    // clears what the traded seats left behind.
    MoveClockWith(m_status->turnChair, seats);
    RedrawTrick();
}

void CLogicCtrlGiveCard::OnTimer(int id) {
    if (id == kRedrawTimerId) RedrawTrick();
}

void CLogicCtrlGiveCard::RedrawTrick() {
    for (ViewChair view : kAllSeats) {
        const STRUCT_PLAYERINFO_CLIENT& seat = m_seats->SeatsByView()[view];
        const bool played = IsPlayAct(seat.lastAct);
        UI().RefreshGiveCard(view, played ? &seat.lastHand.cards : nullptr);
        // A seat that has not acted in this trick has lastAct None and gets neither cards nor a
        // pass mark.
        UI().ShowGiveCardPass(view, !played && seat.lastAct != ENM_GIVECARD_ACT::None);
    }
}

}  // namespace KT4PDDZ_NAMESPACE
