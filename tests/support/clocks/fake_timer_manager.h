// The game's timer manager for tests: time moves, and timers fire, only inside Advance.
#pragma once

#include <algorithm>
#include <chrono>
#include <map>

#include "common/clock.h"
#include "hall/api/timer_manager.h"

namespace test {

// Holds the process's clocks still for as long as it exists.
class FakeTimerManager : public LxGame::ITimerManager {
public:
    bool AddTimer(uint32_t id, uint32_t milliseconds, LxGame::ITimerEventHandler* handler) override {
        if (!handler) return false;
        Timer timer{milliseconds, handler};
        timer.due = common::MonotonicTime() + timer.Period();
        return m_timers.insert_or_assign(id, timer).second;
    }
    void DeleteTimer(uint32_t id) override { m_timers.erase(id); }
    void RemoveAllTimer() override { m_timers.clear(); }
    bool IsActiveTimer(uint32_t id) const override { return m_timers.contains(id); }

    // Fires an active timer at once, without moving the clock.
    void OnTimerEvent(uint32_t id) override {
        if (const auto timer = m_timers.find(id); timer != m_timers.end()) timer->second.handler->OnTimer(id);
    }

    // Steps the clock from tick to tick, so that each handler sees the time at which it was due.
    void Advance(std::chrono::microseconds duration) {
        const auto end = common::MonotonicTime() + duration;
        while (FireNextDueBy(end)) {
        }
        MoveClockTo(end);
    }

    // In milliseconds; 0 for a timer that is not active.
    uint32_t IntervalOf(uint32_t id) const { return IsActiveTimer(id) ? m_timers.at(id).intervalMs : 0; }
    size_t ActiveCount() const { return m_timers.size(); }

private:
    struct Timer {
        uint32_t intervalMs;
        LxGame::ITimerEventHandler* handler;
        std::chrono::microseconds due{};

        std::chrono::milliseconds Period() const { return std::chrono::milliseconds(std::max(intervalMs, 1u)); }
    };

    bool FireNextDueBy(std::chrono::microseconds end) {
        const auto next = std::ranges::min_element(m_timers, {}, [](const auto& entry) { return entry.second.due; });
        if (next == m_timers.end() || next->second.due > end) return false;
        MoveClockTo(next->second.due);
        next->second.due = common::MonotonicTime() + next->second.Period();
        OnTimerEvent(next->first);
        return true;
    }

    void MoveClockTo(std::chrono::microseconds time) {
        if (const auto now = common::MonotonicTime(); time > now) m_clock.Advance(time - now);
    }

    common::SteppedClock m_clock;
    std::map<uint32_t, Timer> m_timers;
};

}  // namespace test
