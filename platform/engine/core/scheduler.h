// Timers in game time, driven by the frame loop. Main thread only.
#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

// Sums of frame times miss round numbers by a hair; that must not cost a whole frame.
inline constexpr double kTimeTolerance = 1e-5;

// What a timer calls: either `void()` or `void(float secondsSinceItLastFired)`.
class TimerCallback {
public:
    template <std::invocable<float> F>
    TimerCallback(F function) : m_function(std::move(function)) {}
    template <std::invocable<> F>
    TimerCallback(F function) : m_function([function = std::move(function)](float) mutable { function(); }) {}

    void operator()(float elapsed) const { m_function(elapsed); }

private:
    std::function<void(float)> m_function;
};

// A timer is known by its target (any address) and a name; scheduling the pair again restarts it. A callback may
// schedule and cancel freely, its own timer included. A target that is no node cancels its timers before it dies.
class Scheduler {
public:
    static Scheduler& Shared();

    void Once(const void* target, std::string name, float delaySeconds, TimerCallback callback);
    // Fires at most once a frame, and does not catch up on intervals that a long frame skipped.
    void Repeat(const void* target, std::string name, float intervalSeconds, TimerCallback callback);
    void EveryFrame(const void* target, std::string name, TimerCallback callback);

    void Cancel(const void* target, std::string_view name);
    void CancelAll(const void* target);
    bool IsScheduled(const void* target, std::string_view name) const;
    // Holds or releases the timers that the target has now.
    void SetPaused(const void* target, bool paused);
    void Clear();

    // Lets time pass. Timers made during a tick start counting with the next.
    void Tick(double seconds);
    // How long the frame loop may sleep; nothing when no timer runs.
    std::optional<double> SecondsUntilNextTimer() const;

private:
    struct Timer;

    void Add(const void* target, std::string name, float seconds, bool repeats, TimerCallback callback);
    void Advance(Timer& timer, double seconds);
    void Sweep();

    std::vector<std::unique_ptr<Timer>> m_timers;
    bool m_busy = false;
};

}  // namespace engine
