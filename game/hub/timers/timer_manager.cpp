#include "game/hub/timers/timer_manager.h"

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

void CSchedulerTimer::SetTimer(uint32_t id, uint32_t milliseconds, ITimerManager& manager) {
    m_id = id;
    m_active = true;
    const auto seconds = static_cast<float>(milliseconds / 1000.0);
    // The tick keeps clear of this object, which its handler may destroy.
    m_scheduler.Repeat(this, "tick", seconds, [&manager, id] { manager.OnTimerEvent(id); });
}

void CSchedulerTimer::KillTimer(uint32_t id) {
    if (!m_active || id != m_id) return;
    m_scheduler.CancelAll(this);
    m_active = false;
}

void CSchedulerTimerManagerImpl::SetSystemTimer(uint32_t id, uint32_t milliseconds) {
    m_timers.try_emplace(id, m_scheduler).first->second.SetTimer(id, milliseconds, *this);
}

ITimerManager* CModuleFactory::GetTimerManager() {
    // Never destroyed: exit() may come on another thread while a frame still runs the timers.
    static auto* const manager = new CSchedulerTimerManagerImpl(engine::Scheduler::Shared());
    return manager;
}

}  // namespace LxGame
