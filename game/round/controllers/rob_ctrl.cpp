/*
 * Runs the robbing round, one seat at a time. A turn message names the bidder and offers the turn;
 * the act that follows may make that seat the candidate for landlord. Local acts and server
 * notices meet in OnPlayerFinishRob, and a message that does not fit the phase or the seat is
 * reported.
 */
#include "game/round/controllers/rob_ctrl.h"

#include "game/hub/screens/ui_ctrl.h"
#include "game/round/messages/requests.h"

namespace KT4PDDZ_NAMESPACE {

void CLogicCtrlRob::OnGameMessage(const GameMessage& message) {
    if (message.Main() == MainId::Rob && !Handle(message)) ReportMessage(message, "CLogicCtrlRob::OnGameMessage");
}

bool CLogicCtrlRob::Handle(const GameMessage& message) {
    if (const auto turn = message.As<TCMD_ROB_SC_TURN>()) {
        return InPhase(GamePhase::Calling, GamePhase::Robbing) && OnStartRob(turn->chair);
    }
    const auto act = message.As<TCMD_ROB_SC_ACT>();
    return act && InPhase(GamePhase::Robbing) && OnAct(*act);
}

bool CLogicCtrlRob::OnStartRob(Chair chair) {
    if (!IsSeat(chair)) return false;
    // Only the first turn makes the caller the candidate. Later turns must leave the candidate
    // alone, or an earlier rob would be lost.
    if (!InPhase(GamePhase::Robbing)) {
        m_status->EnterPhase(GamePhase::Robbing);
        m_status->CandidateChair() = m_status->callerChair;
    }
    m_status->BidderChair() = chair;
    UI().ShowCallRet(m_seats->ViewOf(chair), false, false);
    OfferTurn();
    return true;
}

bool CLogicCtrlRob::OnAct(const TCMD_ROB_SC_ACT& notice) {
    const Attendance attendance = AttendanceAt(notice.chair);
    if (attendance == Attendance::Absent) return false;
    // For an offline seat the turn is opened here, so that the bidder is set before its act is
    // applied.
    if (attendance == Attendance::Offline) OnStartRob(notice.chair);

    const ViewChair view = m_seats->ViewOf(notice.chair);
    // The local player's act was applied when it was sent; only one made by the server is applied
    // from the notice.
    const bool echo = IsPlayedHere(view) && notice.act != ENM_ROB_ACT::ByServer;
    if (!echo) OnPlayerFinishRob(view, notice.act, ActOrigin::Server);
    return true;
}

void CLogicCtrlRob::OnPlayerFinishRob(ViewChair view, ENM_ROB_ACT act, ActOrigin origin) {
    STRUCT_PLAYERINFO_CLIENT* seat = m_seats->GetPlayerInfoByViewChair(view);
    if (!seat) return;
    seat->acts.rob = act;
    // Read before a rob overwrites it, because the event reports the previous candidate. If chair
    // 0 called and chair 1 robs, the candidate becomes 1 and the event carries the view of 0.
    const ViewChair earlierCandidate = m_seats->ViewOf(m_status->CandidateChair());
    if (act == ENM_ROB_ACT::Rob) m_status->CandidateChair() = seat->chair;
    // Any act but a rob shows as a refusal, even one that the records take for no act at all.
    UI().ShowRobRet(view, act == ENM_ROB_ACT::Rob, true);
    StopClock(view, ENM_CLOCK_EVENTID::Rob);

    if (view == kLocalView) {
        ShowButtons(false);
        if (origin == ActOrigin::Local) m_logic->SendGameMsg(Encode(TCMD_ROB_CS_ACT_REQUEST{.value = act}));
    }
    FireEvt(&IEvtRob::OnPlayerRob, view, act, earlierCandidate);
}

void CLogicCtrlRob::ShowButtons(bool show) {
    UI().ShowRobBtns(show);
}

void CLogicCtrlRob::DrawTip(ViewChair view, const STRUCT_PLAYERINFO_CLIENT& seat) {
    UI().ShowRobRet(view, seat.acts.rob == ENM_ROB_ACT::Rob, HasBid(seat));
}

}  // namespace KT4PDDZ_NAMESPACE
