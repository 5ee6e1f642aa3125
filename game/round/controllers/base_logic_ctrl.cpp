/*
 * Connects a controller to the game's messages and events and gives derived controllers shared
 * helpers for seats, attendance and clocks. Init registers the listeners, then sets up the
 * records, the event producer and the controller's own part; Finalize undoes these steps in
 * exactly the reverse order.
 */
#include "game/round/controllers/base_logic_ctrl.h"

#include "hall/api/users/user_manager.h"

namespace KT4PDDZ_NAMESPACE {

bool CBaseLogicCtrl::Init(IGameLogic& logic) {
    CEvtProcesser& bus = *logic.GetEvtProcesser();
    logic.RegGameMessageListener(*this);
    bus.RegEvtProcesser<IEvtGameProcess>(this);
    bus.RegEvtProcesser<IEvtSetting>(this);
    // The && keeps this order and stops at the first failure, so InitLogicCtrl runs only once
    // records and producer are ready.
    return InitDataVister(logic) && InitEvtProducer(bus) && InitLogicCtrl(logic);
}

void CBaseLogicCtrl::Finalize() {
    FinalizeLogicCtrl();
    FinalizeEvtProducer();
    FinalizeDataVister();
    m_logic->GetEvtProcesser()->UnregEvtProcesser<IEvtSetting>(this);
    m_logic->GetEvtProcesser()->UnregEvtProcesser<IEvtGameProcess>(this);
    m_logic->UnRegGameMessageListener(*this);
}

STRUCT_PLAYERINFO_CLIENT* CBaseLogicCtrl::FindLocalSeat(const char* complaint) {
    if (IsSeat(m_seats->GetLocalChair())) return &m_seats->LocalSeat();
    ReportLogic(complaint);
    return nullptr;
}

CBaseLogicCtrl::Attendance CBaseLogicCtrl::AttendanceAt(Chair chair) const {
    // A chair out of range counts as Absent and is never looked up.
    const LxGame::IUser* player = IsSeat(chair) ? m_logic->GetUserMgr()->GetPlayerByChair(chair) : nullptr;
    if (!player) return Attendance::Absent;
    return player->GetState() == LxGame::USER_STATUS::Offline ? Attendance::Offline : Attendance::Present;
}

void CBaseLogicCtrl::StartClock(ViewChair view, ENM_CLOCK_EVENTID event) {
    m_logic->GetClock()->Start(view, event, this, CClock::kConfiguredSeconds, CClock::kCountdownStart, true);
}

void CBaseLogicCtrl::MoveClockWith(Chair chair, const SwappedSeats& seats) {
    const auto [first, second] = seats;
    // The two seats have traded views already, so the clock of one is still running at the present
    // view of the other.
    if (chair == first->chair) {
        m_logic->GetClock()->Move(second->viewChair, first->viewChair);
    } else if (chair == second->chair) {
        m_logic->GetClock()->Move(first->viewChair, second->viewChair);
    }
}

}  // namespace KT4PDDZ_NAMESPACE
