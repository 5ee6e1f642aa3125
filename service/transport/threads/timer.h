// Timers that each run on a thread of their own and look at the wall clock every 500 ms.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>

#include "service/transport/threads/thread_base.h"
#include "service/transport/threads/thread_sync.h"

namespace MTimer {

using Callback = std::function<void()>;

// A timer with this interval never fires.
inline constexpr uint64_t kEndlessInterval = 0xFFFFFFFF;

class CTimerImp : public VThread::CThreadBase {
public:
    ~CTimerImp() override { Stop(); }

    void StartTimer(uint64_t intervalMs, bool repeat, Callback callback);
    void StopTimer() { Stop(); }
    void OnThreadProc() override;

private:
    static constexpr uint64_t kNever = UINT64_MAX;

    // Set before the thread starts, and its own from then on.
    Callback m_callback;
    uint64_t m_interval = kNever;
    uint64_t m_due = kNever;
    bool m_repeat = false;
    bool m_expired = false;
};

// Stopping waits for a callback under way, so a callback must not call its own manager.
class CTimer {
public:
    // Answers the timer's id, after 50 ms.
    uint32_t StartTimer(uint64_t intervalMs, bool repeat, Callback callback);
    void StopTimer(uint32_t id);
    void StopAllThread();

private:
    static uint32_t GetNextTimerId() { return _uNextId++; }

    static inline std::atomic<uint32_t> _uNextId = 1;

    VThread::CThreadSync m_lock;
    std::map<uint32_t, std::unique_ptr<CTimerImp>> m_timers;
};

}  // namespace MTimer
