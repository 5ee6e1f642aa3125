/*
 * Forwards timer requests to the game's timer manager and fires an event for each tick that comes
 * back.
 */
#include "hall/runtime/modules/timer_manager_proxy.h"

namespace LxGame {

bool CTimerManagerProxy::AddTimer(uint32_t id, uint32_t milliseconds) {
    // Passing this makes the ticks return to OnTimer below; without a manager the answer is false.
    return m_manager && m_manager->AddTimer(id, milliseconds, this);
}

void CTimerManagerProxy::DeleteTimer(uint32_t id) {
    if (m_manager) m_manager->DeleteTimer(id);
}

void CTimerManagerProxy::RemoveAllTimer() {
    if (m_manager) m_manager->RemoveAllTimer();
}

void CTimerManagerProxy::OnTimer(uint32_t id) {
    FireEvent(&ITimerManagerProxyEvent::OnTimer, id);
}

}  // namespace LxGame
