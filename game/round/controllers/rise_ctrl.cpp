/*
 * Runs the doubling round in which the seats decide side by side, so there is a clock for the
 * local seat only. A start message enters the phase, stores what blocks the local seat and offers
 * the choice. A click, a timeout and a server notice all end in OnPlayerFinishRise, which records
 * the act, draws it and fires the event. After a reconnect the screen is rebuilt from the seat
 * records instead.
 */
#include "game/round/controllers/rise_ctrl.h"

#include <string>

#include "game/hub/screens/ui_ctrl.h"
#include "game/round/messages/requests.h"

namespace KT4PDDZ_NAMESPACE {
namespace {

// In this font a single character stands for a whole phrase.
constexpr const char* kTipFont = "fonts/RiseTipsFont.fnt";
constexpr char kGlyphOwnAccount = ':';
constexpr char kGlyphOthersAccount = '<';
constexpr char kGlyphEnding = ';';
constexpr float kTipSeconds = 5;

// Starting and stopping both ask here, so they name the same clock as long as MayDouble answers
// the same for the seat.
ENM_CLOCK_EVENTID ClockOf(const STRUCT_PLAYERINFO_CLIENT& seat) {
    return seat.MayDouble() ? ENM_CLOCK_EVENTID::Rise : ENM_CLOCK_EVENTID::RiseWithoutChoice;
}

// Relies on the order of the enum: an act declared before Double has no tip.
bool HasTip(ENM_RISE_ACT act) {
    return act >= ENM_RISE_ACT::Double;
}

void DrawTip(ViewChair view, ENM_RISE_ACT act) {
    UI().ShowRiseRet(view, act == ENM_RISE_ACT::Double, HasTip(act));
}

}  // namespace

void CLogicCtrlRise::OnGameMessage(const GameMessage& message) {
    if (message.Main() != MainId::Rise) return;
    const auto start = message.As<TCMD_RISE_SC_START>();
    const auto act = message.As<TCMD_RISE_SC_ACT>();
    // Doubling is not among the phases that admit a start, so a second start is reported and does
    // not reset the round.
    if (start && InPhase(GamePhase::Dealing, GamePhase::Calling, GamePhase::Robbing)) {
        OnStartRise(*start);
    } else if (act && InPhase(GamePhase::Doubling) && IsSeat(act->chair)) {
        OnAct(*act);
    } else {
        ReportMessage(message, "CLogicCtrlRise::OnGameMessage");
    }
}

void CLogicCtrlRise::OnStartRise(const TCMD_RISE_SC_START& start) {
    m_status->EnterPhase(GamePhase::Doubling);
    UI().HideAllCallRet();
    UI().HideAllRobRet();
    if (IsLandlordPlayedHere() && m_status->showCards != ENM_MINGPAI_STATUS::DuringDeal) UI().ShowMingPaiBtns(false);
    if (!IsLocalViewer()) UI().ShowRiseBtns(true);

    STRUCT_PLAYERINFO_CLIENT* local = FindLocalSeat("[rise]CLogicCtrlRise::OnStartRise: can not find local player");
    if (!local) return;
    // Stored before ExplainWhyNoDoubling runs, which compares it with the seat's own chair.
    local->riseBlocker = start.riseBlockers[local->chair];
    UI().DisableRiseBtns(!local->MayDouble());
    if (!local->MayDouble()) ExplainWhyNoDoubling(*local);
    StartClock(kLocalView, ClockOf(*local));
    FireEvt(&IEvtRise::OnStartRise);
}

// The toast is a glyph, the threshold and a closing glyph. With a threshold of 5000 it reads
// ":5000;" when the seat blocks itself and "<5000;" when another seat does.
void CLogicCtrlRise::ExplainWhyNoDoubling(const STRUCT_PLAYERINFO_CLIENT& local) {
    const char opening = local.riseBlocker == local.chair ? kGlyphOwnAccount : kGlyphOthersAccount;
    UI().ShowToast(opening + std::to_string(m_config->riseThreshold) + kGlyphEnding, kTipFont, kTipSeconds);
}

void CLogicCtrlRise::OnAct(const TCMD_RISE_SC_ACT& notice) {
    const ViewChair view = m_seats->ViewOf(notice.chair);
    // An act chosen here was applied when it was sent, so the server's copy is dropped. ByServer
    // was not chosen here and must still be applied.
    const bool echo = IsPlayedHere(view) && notice.act != ENM_RISE_ACT::ByServer;
    if (!echo) OnPlayerFinishRise(view, notice.act, ActOrigin::Server);
}

void CLogicCtrlRise::OnPlayerFinishRise(ViewChair view, ENM_RISE_ACT act, ActOrigin origin) {
    STRUCT_PLAYERINFO_CLIENT* seat = m_seats->GetPlayerInfoByViewChair(view);
    if (!seat) return;
    seat->acts.rise = act;
    // A seat that had no choice shows nothing; any act but a doubling shows as a refusal, even one that the records
    // take for no act at all.
    if (act != ENM_RISE_ACT::NoChoice) UI().ShowRiseRet(view, act == ENM_RISE_ACT::Double, true);

    if (view == kLocalView) {
        UI().ShowRiseBtns(false);
        StopClock(view, ClockOf(*seat));
        // Only a local decision is sent; sending one that came from the server would answer it
        // with a request.
        if (origin == ActOrigin::Local) m_logic->SendGameMsg(Encode(TCMD_RISE_CS_ACT_REQUEST{.value = act}));
    }
    FireEvt(&IEvtRise::OnPlayerRise, view, act);
}

void CLogicCtrlRise::OnTimeOut(ViewChair view, ENM_CLOCK_EVENTID event) {
    if (view != kLocalView) return ReportLogic("CLogicCtrlRise::OnTimeOut");
    StopClock(view, event);
    // A viewer's clock stops as well, but he decides nothing, so no act is recorded or sent.
    if (IsLocalViewer()) return;
    if (const auto* local = FindLocalSeat("[rise]CLogicCtrlRise::OnTimeOut: can not find local player")) {
        // Both acts go to the server. TimeOut is drawn as a refusal, while NoChoice leaves the
        // table without a tip.
        OnPlayerFinishRise(view, local->MayDouble() ? ENM_RISE_ACT::TimeOut : ENM_RISE_ACT::NoChoice, ActOrigin::Local);
    }
}

void CLogicCtrlRise::OnLogicGameEnd(const LxGame::TCMD_NOTIFY_GAME_END* /*notice*/) {
    if (!InPhase(GamePhase::Doubling)) return;
    if (const auto* local = FindLocalSeat("[rise]CLogicCtrlRise::OnLogicGameEnd: can not find local player")) {
        StopClock(kLocalView, ClockOf(*local));
    }
    // Runs even when the local seat is not found, so the buttons do not outlive the hand.
    UI().ShowRiseBtns(false);
}

// Reads the phase and the acts from the shared records, not from the argument, so these must be
// restored before this call.
void CLogicCtrlRise::OnSynchroGameMsg(const TCMD_COMM_SC_SYNCHRO_GAME& /*snapshot*/) {
    if (!InPhase(GamePhase::Doubling)) return;
    for (ViewChair view : kAllSeats) {
        const ENM_RISE_ACT act = m_seats->SeatsByView()[view].acts.rise;
        if (HasTip(act)) DrawTip(view, act);
    }

    const auto* local = FindLocalSeat("[rise]CLogicCtrlRise::OnLocalReplay: can not find local player");
    if (!local) return;
    if (local->acts.rise == ENM_RISE_ACT::None) RestoreChoice(*local);
    if (IsLandlordPlayedHere() && m_status->showCards == ENM_MINGPAI_STATUS::None) UI().ShowMingPaiBtns(false);
}

// Repeats the part of OnStartRise that offers the choice, without the toast and the event.
void CLogicCtrlRise::RestoreChoice(const STRUCT_PLAYERINFO_CLIENT& local) {
    if (!local.MayDouble()) UI().DisableRiseBtns(true);
    if (!IsLocalViewer()) UI().ShowRiseBtns(true);
    StartClock(kLocalView, ClockOf(local));
}

void CLogicCtrlRise::OnSettingChangeClockWise(const SwappedSeats& seats) {
    if (!InPhase(GamePhase::Doubling)) return;
    // Both places are drawn even for a seat without a tip, since the tip of the seat that moved
    // away may still stand there.
    for (const STRUCT_PLAYERINFO_CLIENT* seat : seats) DrawTip(seat->viewChair, seat->acts.rise);
}

}  // namespace KT4PDDZ_NAMESPACE
