// The time that all code reads, and the means for a test to hold and step it.
#pragma once

#include <chrono>
#include <cstdint>

namespace common {

// Time since some fixed moment; it never goes back. Like the two below, safe on any thread.
std::chrono::microseconds MonotonicTime();

// MonotonicTime in milliseconds, wrapping at 32 bits.
uint32_t TickMs();

// Time since the Unix epoch.
std::chrono::microseconds WallTime();

inline int64_t UnixSeconds() {
    return std::chrono::duration_cast<std::chrono::seconds>(WallTime()).count();
}

// While one exists, both clocks stand still and move only by Advance. Several may exist; they share one time.
class SteppedClock {
public:
    SteppedClock();
    ~SteppedClock();
    SteppedClock(const SteppedClock&) = delete;
    SteppedClock& operator=(const SteppedClock&) = delete;

    void Advance(std::chrono::microseconds step);
};

}  // namespace common
