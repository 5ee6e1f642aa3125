#include "service/transport/threads/timer.h"

#include "service/transport/threads/pc_utils.h"

namespace MTimer {
namespace {

constexpr int kArmingDelayMs = 50;
constexpr int kCheckStepMs = 500;

}  // namespace

void CTimerImp::StartTimer(uint64_t intervalMs, bool repeat, Callback callback) {
    Sleep(kArmingDelayMs);
    m_callback = std::move(callback);
    m_interval = intervalMs;
    m_repeat = repeat;
    m_due = intervalMs == kEndlessInterval ? kNever : VThread::CPCUtils::getTime() + intervalMs;
    Start();
}

void CTimerImp::OnThreadProc() {
    const uint64_t now = VThread::CPCUtils::getTime();
    if (m_due <= now) {
        if (m_repeat || !m_expired) m_callback();
        m_due = now + m_interval;
        m_expired = true;
    }
    Sleep(kCheckStepMs);
}

uint32_t CTimer::StartTimer(uint64_t intervalMs, bool repeat, Callback callback) {
    const std::lock_guard lock(m_lock);
    const uint32_t id = GetNextTimerId();
    auto timer = std::make_unique<CTimerImp>();
    timer->StartTimer(intervalMs, repeat, std::move(callback));
    m_timers.emplace(id, std::move(timer));
    return id;
}

void CTimer::StopTimer(uint32_t id) {
    const std::lock_guard lock(m_lock);
    m_timers.erase(id);
}

void CTimer::StopAllThread() {
    const std::lock_guard lock(m_lock);
    for (const auto& [id, timer] : m_timers) timer->StopTimer();
}

}  // namespace MTimer
