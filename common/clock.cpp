/*
 * Reads the system's clocks, or, while at least one SteppedClock exists, a fixed start plus an
 * offset that all of them share. A count of the living instances chooses between the two on each
 * reading.
 */
#include "common/clock.h"

#include <atomic>

namespace common {
namespace {

using std::chrono::microseconds;

// Stepped time always starts at the same moment, so that runs repeat.
constexpr std::chrono::seconds kSteppedMonotonicStart{1000};
constexpr std::chrono::seconds kSteppedWallStart{1'700'000'000};

std::atomic<int> g_steppedClocks{0};
std::atomic<microseconds::rep> g_stepped{0};

template <class Clock>
microseconds Now(std::chrono::seconds steppedStart) {
    if (g_steppedClocks > 0) return steppedStart + microseconds(g_stepped.load());
    return std::chrono::duration_cast<microseconds>(Clock::now().time_since_epoch());
}

}  // namespace

microseconds MonotonicTime() {
    return Now<std::chrono::steady_clock>(kSteppedMonotonicStart);
}

uint32_t TickMs() {
    // The cast drops the high bits, so the value returns to zero after 2^32 ms, about 49.7 days.
    return static_cast<uint32_t>(std::chrono::duration_cast<std::chrono::milliseconds>(MonotonicTime()).count());
}

microseconds WallTime() {
    return Now<std::chrono::system_clock>(kSteppedWallStart);
}

SteppedClock::SteppedClock() {
    ++g_steppedClocks;
}

SteppedClock::~SteppedClock() {
    // Only the last instance to go clears the offset; an earlier reset would set time back for
    // those still alive.
    if (--g_steppedClocks == 0) g_stepped = 0;
}

void SteppedClock::Advance(microseconds step) {
    g_stepped += step.count();
}

}  // namespace common
