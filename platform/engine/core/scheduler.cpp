/*
 * Counts down timers known by target and name, and fires them from Tick. Cancelling only marks a
 * timer; Sweep then takes marked ones off the list, but holds back while Tick is walking it, so
 * that callbacks may add and cancel freely. EveryFrame is a repeating timer with an interval of
 * zero.
 */
#include "platform/engine/core/scheduler.h"

#include <algorithm>
#include <cmath>

namespace engine {

struct Scheduler::Timer {
    const void* target;
    std::string name;
    TimerCallback callback;
    bool repeats;
    double interval;
    double remaining;
    // Handed to the callback as the time passed. It stands still while the timer is paused.
    double sinceFired = 0;
    bool paused = false;
    bool cancelled = false;

    bool Is(const void* otherTarget, std::string_view otherName) const {
        // A cancelled timer may still be on the list, so it must not match a new one of the same
        // name.
        return !cancelled && target == otherTarget && name == otherName;
    }
};

Scheduler& Scheduler::Shared() {
    static auto* scheduler = new Scheduler;
    return *scheduler;
}

void Scheduler::Once(const void* target, std::string name, float delaySeconds, TimerCallback callback) {
    Add(target, std::move(name), delaySeconds, false, std::move(callback));
}

void Scheduler::Repeat(const void* target, std::string name, float intervalSeconds, TimerCallback callback) {
    Add(target, std::move(name), intervalSeconds, true, std::move(callback));
}

void Scheduler::EveryFrame(const void* target, std::string name, TimerCallback callback) {
    Add(target, std::move(name), 0, true, std::move(callback));
}

void Scheduler::Add(const void* target, std::string name, float seconds, bool repeats, TimerCallback callback) {
    // Has to come before the new timer is added, or it would cancel that one too. The replacement
    // starts unpaused, even if the old timer was paused.
    Cancel(target, name);
    m_timers.push_back(
        std::make_unique<Timer>(Timer{target, std::move(name), std::move(callback), repeats, seconds, seconds}));
}

void Scheduler::Cancel(const void* target, std::string_view name) {
    for (const auto& timer : m_timers) timer->cancelled |= timer->Is(target, name);
    Sweep();
}

void Scheduler::CancelAll(const void* target) {
    for (const auto& timer : m_timers) timer->cancelled |= timer->target == target;
    Sweep();
}

bool Scheduler::IsScheduled(const void* target, std::string_view name) const {
    return std::ranges::any_of(m_timers, [&](const auto& timer) { return timer->Is(target, name); });
}

void Scheduler::SetPaused(const void* target, bool paused) {
    for (const auto& timer : m_timers) {
        if (timer->target == target) timer->paused = paused;
    }
}

void Scheduler::Clear() {
    for (const auto& timer : m_timers) timer->cancelled = true;
    Sweep();
}

void Scheduler::Tick(double seconds) {
    m_busy = true;
    // The count is taken beforehand, so timers added by callbacks start with the next tick. Such
    // additions may move the list's storage, which an index survives; the timers themselves stay
    // where they are.
    for (std::size_t index = 0, count = m_timers.size(); index < count; ++index) Advance(*m_timers[index], seconds);
    m_busy = false;
    Sweep();
}

void Scheduler::Advance(Timer& timer, double seconds) {
    if (timer.cancelled || timer.paused) return;
    timer.sinceFired += seconds;
    timer.remaining -= seconds;
    // A timer this close to its end fires now, so that rounding does not delay it by a whole tick.
    if (timer.remaining > kTimeTolerance) return;
    // Keeping the overshoot stops a repeating timer from drifting.
    timer.remaining = timer.interval > 0 ? timer.interval + std::fmod(timer.remaining, timer.interval) : 0;
    // Marked before the call, so that the callback finds a one-time timer already unscheduled and
    // may use its name again.
    timer.cancelled = !timer.repeats;
    // Fires once, however many intervals have passed. With an interval of 1, a timer that has run
    // for 0.75 and gets a tick of 3.5 receives 4.25 and has 0.75 left.
    timer.callback(static_cast<float>(std::exchange(timer.sinceFired, 0)));
}

// Empty when no timer is running; zero when one is due at every tick.
std::optional<double> Scheduler::SecondsUntilNextTimer() const {
    std::optional<double> soonest;
    for (const auto& timer : m_timers) {
        if (timer->cancelled || timer->paused) continue;
        soonest = std::min(timer->remaining, soonest.value_or(timer->remaining));
    }
    return soonest;
}

void Scheduler::Sweep() {
    // Erasing now would shift the timers under Tick's index. Tick sweeps once it is done.
    if (m_busy) return;
    // A callback's captures may cancel timers as they die, so each timer leaves the list before it is destroyed.
    for (;;) {
        const auto found = std::ranges::find_if(m_timers, [](const auto& timer) { return timer->cancelled; });
        if (found == m_timers.end()) return;
        // Dies at the end of this round and may come back into Sweep, which is why each round
        // searches from the start.
        const auto dying = std::move(*found);
        m_timers.erase(found);
    }
}

}  // namespace engine
