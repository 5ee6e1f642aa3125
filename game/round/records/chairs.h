// The two numberings of the table's seats.
#pragma once

#include <array>
#include <cstdint>

namespace KT4PDDZ_NAMESPACE {

using Chair = uint8_t;      // as the server numbers the seats
using ViewChair = uint8_t;  // as the screen shows them: the local player, then right, top and left

inline constexpr int kSeatCount = 4;
inline constexpr uint8_t kNoChair = 255;  // in either numbering
inline constexpr ViewChair kLocalView = 0;
inline constexpr ViewChair kRightView = 1;
inline constexpr ViewChair kTopView = 2;
inline constexpr ViewChair kLeftView = 3;
inline constexpr std::array<uint8_t, kSeatCount> kAllSeats{0, 1, 2, 3};

constexpr bool IsSeat(int chairOrView) {
    return chairOrView >= 0 && chairOrView < kSeatCount;
}

}  // namespace KT4PDDZ_NAMESPACE
