// The host's clock, from which every time stamp and deadline of the service stack comes.
#pragma once

#include <atomic>
#include <cstdint>

namespace MTime {

// Called on any of the engine's threads.
class TimeInterface {
public:
    virtual int GetYear() = 0;
    virtual int GetMonth() = 0;  // 1 to 12
    virtual int GetDay() = 0;    // 1 to 31
    // Whole seconds since the epoch.
    virtual int64_t GetCurTime() = 0;
    // From the time `b` to the time `a`, in milliseconds.
    virtual int GetTimeDiff(int64_t a, int64_t b) = 0;
    virtual ~TimeInterface() = default;
};

class CTime {
public:
    static int GetYear() { return s_pTime.load()->GetYear(); }
    static int GetMonth() { return s_pTime.load()->GetMonth(); }
    static int GetDay() { return s_pTime.load()->GetDay(); }
    static int64_t GetCurTime() { return s_pTime.load()->GetCurTime(); }
    static int GetTimeDiff(int64_t a, int64_t b) { return s_pTime.load()->GetTimeDiff(a, b); }

    // Borrowed; installed before anything else of the stack runs.
    static inline std::atomic<TimeInterface*> s_pTime = nullptr;
};

}  // namespace MTime
