// The carrier that the directory service saw the client on, which steers the choice of servers.
#pragma once

#include <cstdint>

namespace LxGame {

// 0 unknown, else 1 or 2; from the last directory answer.
inline uint32_t g_unNetworkTypeISP = 0;

// Network types 2 and 3 already name a carrier. For any other, a known carrier gives type 4 or 5.
inline int NetworkTypeWithCarrier(int deviceNetworkType) {
    constexpr int kCarrierTypeOffset = 3;
    if (deviceNetworkType == 2 || deviceNetworkType == 3 || g_unNetworkTypeISP == 0) return deviceNetworkType;
    return static_cast<int>(g_unNetworkTypeISP) + kCarrierTypeOffset;
}

}  // namespace LxGame
