/*
 * Runs one bidding phase for a derived controller, which supplies the phase, clock event, buttons,
 * tips and timeout bid. Clock and buttons follow the bidder chair in the shared status, so that
 * chair must be set before OfferTurn.
 */
#include "game/round/controllers/bidding_ctrl.h"

namespace KT4PDDZ_NAMESPACE {

void CBiddingCtrl::OfferTurn() {
    if (IsPlayedHere(BidderView())) ShowButtons(true);
    StartClock(BidderView(), m_clock);
}

void CBiddingCtrl::OnTimeOut(ViewChair view, ENM_CLOCK_EVENTID event) {
    if (IsPlayedHere(view)) {
        BidOnTimeOut();
    } else {
        StopClock(view, event);
    }
}

void CBiddingCtrl::OnLogicGameEnd(const LxGame::TCMD_NOTIFY_GAME_END* /*notice*/) {
    if (!InPhase(m_phase)) return;
    StopClock(BidderView(), m_clock);
    ShowButtons(false);
}

void CBiddingCtrl::OnSynchroGameMsg(const TCMD_COMM_SC_SYNCHRO_GAME& /*snapshot*/) {
    if (!InPhase(m_phase)) return;
    for (ViewChair view : kAllSeats) {
        const STRUCT_PLAYERINFO_CLIENT& seat = m_seats->SeatsByView()[view];
        if (HasBid(seat)) DrawTip(view, seat);
    }
    OfferTurn();
}

void CBiddingCtrl::OnSettingChangeClockWise(const SwappedSeats& seats) {
    if (!InPhase(m_phase)) return;
    // DrawTip also runs for a seat without a bid, which clears the tip left there by the other
    // seat.
    for (const STRUCT_PLAYERINFO_CLIENT* seat : seats) DrawTip(seat->viewChair, *seat);
    MoveClockWith(m_status->BidderChair(), seats);
}

}  // namespace KT4PDDZ_NAMESPACE
