#include "game/hub/timers/timer_manager.h"

#include <string>

#include "platform/engine/core/scheduler.h"

namespace LxGame {

bool CTimerManagerImpl::AddTimer(uint32_t id, uint32_t milliseconds, ITimerEventHandler* handler) {
    if (!handler) return false;
    SetSystemTimer(id, milliseconds);
    return m_handlers.insert_or_assign(id, handler).second;
}

void CTimerManagerImpl::DeleteTimer(uint32_t id) {
    if (m_handlers.erase(id) > 0) KillSystemTimer(id);
}

// Nothing is touched after the call, so the handler may add and delete timers, its own included.
void CTimerManagerImpl::OnTimerEvent(uint32_t id) {
    const auto timer = m_handlers.find(id);
    if (timer != m_handlers.end()) timer->second->OnTimer(id);
}

void CTimerManagerImpl::RemoveAllTimer() {
    for (const auto& [id, handler] : m_handlers) KillSystemTimer(id);
    m_handlers.clear();
}

void CSchedulerTimerManagerImpl::SetSystemTimer(uint32_t id, uint32_t milliseconds) {
    const auto seconds = static_cast<float>(milliseconds / 1000.0);
    m_scheduler.Repeat(this, std::to_string(id), seconds, [this, id] { OnTimerEvent(id); });
}

void CSchedulerTimerManagerImpl::KillSystemTimer(uint32_t id) {
    m_scheduler.Cancel(this, std::to_string(id));
}

ITimerManager* CModuleFactory::GetTimerManager() {
    static CSchedulerTimerManagerImpl manager(engine::Scheduler::Shared());
    return &manager;
}

}  // namespace LxGame
