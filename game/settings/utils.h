// Small services of the host and the engine that several screens share.
#pragma once

#include <string>
#include <string_view>

#include "platform/engine/core/geometry.h"

namespace engine {
class Node;
}

namespace Utils {

// Has the host offer the update at this address.
void updateApp(std::string_view address);

// The device model; empty when the host does not tell.
std::string getDiviceName();

// In the parent's coordinates, without scale and rotation. The zero rectangle for null.
engine::Rect getSpriteRect(const engine::Node* sprite);

// Seconds since the Unix epoch.
double GetCurrentTime();

// The game's own debug log is compiled out.
inline void logToFile(const char* /*format*/, ...) {}

}  // namespace Utils
