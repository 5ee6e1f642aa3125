/*
 * Turns the server's calling messages into bidder turns, recorded calls and events. Acts made here
 * and acts from the server meet in OnPlayerFinishCall, which updates the seat's record, clock and
 * tip. A message that Handle refuses is reported.
 */
#include "game/round/controllers/call_ctrl.h"

#include "game/hub/screens/ui_ctrl.h"
#include "game/round/messages/requests.h"

namespace KT4PDDZ_NAMESPACE {
namespace {

constexpr const char* kWhere = "CLogicCtrlCall::OnGameMessage";

}  // namespace

void CLogicCtrlCall::OnGameMessage(const GameMessage& message) {
    if (message.Main() == MainId::Call && !Handle(message)) ReportMessage(message, kWhere);
}

bool CLogicCtrlCall::Handle(const GameMessage& message) {
    // Dealing is accepted because the first turn or act may arrive before the phase has changed;
    // OnStartCall then enters Calling.
    if (!InPhase(GamePhase::Dealing, GamePhase::Calling)) return false;
    if (const auto turn = message.As<TCMD_CALL_SC_TURN>()) return OnStartCall(turn->chair);
    if (const auto act = message.As<TCMD_CALL_SC_ACT>()) return OnAct(*act);

    if (!InPhase(GamePhase::Calling)) return false;
    if (const auto forced = message.As<TCMD_CALL_SC_FORCED>()) return OnForcedCall(forced->chair);
    return message.Is<TCMD_CALL_SC_NOBODY_CALLED>() && OnNobodyCalled();
}

bool CLogicCtrlCall::OnStartCall(Chair chair) {
    if (!IsSeat(chair)) return false;
    if (!InPhase(GamePhase::Calling)) m_status->EnterPhase(GamePhase::Calling);
    m_status->BidderChair() = chair;
    OfferTurn();
    return true;
}

bool CLogicCtrlCall::OnAct(const TCMD_CALL_SC_ACT& notice) {
    const Attendance attendance = AttendanceAt(notice.chair);
    // The act also has to open the turn for an offline seat. This sets the bidder and the phase,
    // so it must come before the phase check below.
    if (attendance == Attendance::Offline) OnStartCall(notice.chair);
    if (attendance == Attendance::Absent || !InPhase(GamePhase::Calling)) return false;

    const ViewChair view = m_seats->ViewOf(notice.chair);
    // A TimeOut notice for the seat played here was applied by BidOnTimeOut and is dropped, while
    // ByServer for the same seat goes through.
    const bool echo = IsPlayedHere(view) && notice.act != ENM_CALL_ACT::ByServer;
    if (!echo) OnPlayerFinishCall(view, notice.act, ActOrigin::Server);
    return true;
}

bool CLogicCtrlCall::OnNobodyCalled() {
    m_logic->InitBeforeDeal();
    // Going back to Dealing lets Handle accept the first turn after the next deal.
    m_status->phase = GamePhase::Dealing;
    return true;
}

bool CLogicCtrlCall::OnForcedCall(Chair chair) {
    STRUCT_PLAYERINFO_CLIENT* seat = m_seats->GetPlayerInfoByChair(chair);
    if (!seat) return false;
    m_status->callerChair = chair;
    seat->acts.call = ENM_CALL_ACT::Forced;
    FireEvt(&IEvtCall::OnPlayerCall, m_seats->ViewOf(chair), ENM_CALL_ACT::Forced);
    return true;
}

void CLogicCtrlCall::OnPlayerFinishCall(ViewChair view, ENM_CALL_ACT act, ActOrigin origin) {
    STRUCT_PLAYERINFO_CLIENT* seat = m_seats->GetPlayerInfoByViewChair(view);
    if (!seat) return;
    seat->acts.call = act;
    StopClock(view, ENM_CLOCK_EVENTID::Call);
    if (act == ENM_CALL_ACT::Call) m_status->callerChair = seat->chair;
    // Any act but a call shows as a refusal, even one that the records take for no act at all.
    UI().ShowCallRet(view, act == ENM_CALL_ACT::Call, true);

    if (view == kLocalView) {
        ShowButtons(false);
        if (origin == ActOrigin::Local) m_logic->SendGameMsg(Encode(TCMD_CALL_CS_ACT_REQUEST{.value = act}));
    }
    // Fired last, so listeners find the seat's act and, after a call, callerChair already
    // recorded.
    FireEvt(&IEvtCall::OnPlayerCall, view, act);
}

void CLogicCtrlCall::ShowButtons(bool show) {
    UI().ShowCallBtns(show);
}

void CLogicCtrlCall::DrawTip(ViewChair view, const STRUCT_PLAYERINFO_CLIENT& seat) {
    UI().ShowCallRet(view, seat.acts.call == ENM_CALL_ACT::Call, HasBid(seat));
}

}  // namespace KT4PDDZ_NAMESPACE
