/*
 * Keeps the record of the one running clock, while the screens do the timing and report back
 * through ITTimeKeeperEvent. Start fills the record and starts the ring; an alert or time-out goes
 * first to the event listeners and then to the callback given to Start. Reports for a seat other
 * than the recorded one are ignored, which is why Stop clears the record before it touches the
 * ring.
 */
#include "game/round/clock.h"

#include <algorithm>

#include "game/hub/screens/ui_ctrl.h"
#include "game/round/events/round_events.h"
#include "game/round/records/game_info_mgr.h"

namespace KT4PDDZ_NAMESPACE {

bool CClock::Init(IGameLogic& logic) {
    return InitEvtProducer(*logic.GetEvtProcesser());
}

void CClock::Finalize() {
    Forget();
    FinalizeEvtProducer();
}

bool CClock::Start(ViewChair view, ENM_CLOCK_EVENTID event, IClockCallBack* callback, int seconds, int startSeconds,
                   bool show) {
    if (!IsSeat(view) || RunsFor(view)) return false;
    // Any negative time asks for the configured one; an event outside the table has none, and the
    // start is refused.
    const std::optional<int> duration = seconds < 0 ? ConfiguredSeconds(event) : seconds;
    if (!duration) return false;

    m_running = STRUCT_CLOCK_INFO{view, event, callback, *duration};
    UI().StartClock(view, event, true, *duration, startSeconds, this, false);
    UI().ShowClock(view, show);
    return true;
}

bool CClock::Stop(ViewChair view, ENM_CLOCK_EVENTID event) {
    if (!RunsFor(view) || m_running->event != event) return false;
    // First, because a ring that is stopped in its last tick still reports a time-out.
    Forget();
    UI().StartClock(view, event, false, 0, 0, this, false);
    UI().ShowClock(view, false);
    return true;
}

void CClock::Move(ViewChair from, ViewChair to) {
    if (!RunsFor(from)) return;
    const STRUCT_CLOCK_INFO clock = *m_running;
    // At least one second remains, since 0 would stop the rings instead of starting one. Of 20
    // seconds with 8 gone, 12 move on; with all 20 gone, 1 does.
    const int secondsLeft = std::max(clock.seconds - GetClockTime(from), 1);
    Stop(from, clock.event);
    Start(to, clock.event, clock.callback, secondsLeft, kCountdownStart, true);
}

int CClock::GetClockTime(ViewChair view) const {
    return UI().GetClockTime(view);
}

void CClock::ShowClock(ViewChair view, bool show) {
    if (IsSeat(view)) UI().ShowClock(view, show);
}

void CClock::OnTimeAlert(ViewChair view) {
    if (!RunsFor(view)) return;
    // A copy, because a listener may stop or move the clock and so clear the record before the
    // callback is reached.
    const STRUCT_CLOCK_INFO clock = *m_running;
    FireEvt(&IEvtClock::OnTimeAlert, view, clock.event);
    if (clock.callback) clock.callback->OnTimeAlert(view, clock.event);
}

void CClock::OnTimeOut(ViewChair view) {
    if (!RunsFor(view)) return;
    const STRUCT_CLOCK_INFO clock = *m_running;
    FireEvt(&IEvtClock::OnTimeOut, view, clock.event);
    if (clock.callback) clock.callback->OnTimeOut(view, clock.event);
    // If a handler has already started another seat's clock, that one must go on, so the record is
    // checked again.
    if (RunsFor(view)) Stop(view, m_running->event);
}

std::optional<int> CClock::ConfiguredSeconds(ENM_CLOCK_EVENTID event) const {
    const int index = static_cast<int>(event);
    if (!m_logic || index < 0 || index >= kClockEventCount) return std::nullopt;
    const int seconds = m_logic->GetGameInfoMgr()->GetGameCfgClient()->clockSeconds[index];
    return seconds;
}

}  // namespace KT4PDDZ_NAMESPACE
