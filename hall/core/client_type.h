// How the servers are told what kind of device the client runs on. Three messages map the system's device type in
// three slightly different ways.
#pragma once

#include <cstdint>

namespace LxGame {

inline constexpr int16_t kClientHandset = 13;
inline constexpr int16_t kClientGeneric = 64;
inline constexpr int16_t kClientLargeScreen = 65;

constexpr int16_t ClientTypeOf(int deviceType) {
    if (deviceType == 1 || deviceType == 2) return kClientHandset;
    return deviceType == 3 ? kClientLargeScreen : kClientGeneric;
}

constexpr int16_t ClientTypeForOnlineNumbers(int deviceType) {
    return deviceType == 4 ? kClientHandset : ClientTypeOf(deviceType);
}

constexpr int16_t ClientTypeForServerList(int deviceType) {
    return deviceType == 3 || deviceType == 4 ? ClientTypeOf(deviceType) : kClientHandset;
}

}  // namespace LxGame
