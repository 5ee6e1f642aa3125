// The timer service that the game lends to the hall, driven by the engine's scheduler. Main thread only.
#pragma once

#include <cstdint>
#include <map>

#include "hall/api/timer_manager.h"

namespace engine {
class Scheduler;
}

namespace LxGame {

// Keeps the handlers by timer id, and leaves the ticking to a subclass.
class CTimerManagerImpl : public ITimerManager {
public:
    bool AddTimer(uint32_t id, uint32_t milliseconds, ITimerEventHandler* handler) override;
    void DeleteTimer(uint32_t id) override;
    void OnTimerEvent(uint32_t id) override;
    void RemoveAllTimer() override;
    bool IsActiveTimer(uint32_t id) const override { return m_handlers.contains(id); }

protected:
    // From now on, calls OnTimerEvent(id) at that interval; replaces a timer with the same id.
    virtual void SetSystemTimer(uint32_t id, uint32_t milliseconds) = 0;
    virtual void KillSystemTimer(uint32_t id) = 0;

private:
    std::map<uint32_t, ITimerEventHandler*> m_handlers;
};

// One repeating tick on the scheduler, which it reports to a manager. It stops when it is destroyed.
class CSchedulerTimer {
public:
    explicit CSchedulerTimer(engine::Scheduler& scheduler) : m_scheduler(scheduler) {}
    CSchedulerTimer(const CSchedulerTimer&) = delete;
    CSchedulerTimer& operator=(const CSchedulerTimer&) = delete;
    ~CSchedulerTimer() { KillTimer(m_id); }

    // Starts afresh if it is running.
    void SetTimer(uint32_t id, uint32_t milliseconds, ITimerManager& manager);
    // Does nothing unless it runs under that id.
    void KillTimer(uint32_t id);

private:
    engine::Scheduler& m_scheduler;
    uint32_t m_id = 0;
    bool m_active = false;
};

class CSchedulerTimerManagerImpl final : public CTimerManagerImpl {
public:
    explicit CSchedulerTimerManagerImpl(engine::Scheduler& scheduler) : m_scheduler(scheduler) {}
    ~CSchedulerTimerManagerImpl() override { RemoveAllTimer(); }

private:
    void SetSystemTimer(uint32_t id, uint32_t milliseconds) override;
    void KillSystemTimer(uint32_t id) override { m_timers.erase(id); }

    engine::Scheduler& m_scheduler;
    std::map<uint32_t, CSchedulerTimer> m_timers;
};

class CModuleFactory {
public:
    // The one manager on the shared scheduler.
    static ITimerManager* GetTimerManager();
};

}  // namespace LxGame
