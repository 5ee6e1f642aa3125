/*
 * Passes two requests to the host, reads the wall clock in seconds and works out a node's
 * rectangle.
 */
#include "game/settings/utils.h"

#include "common/clock.h"
#include "platform/engine/nodes/node.h"
#include "platform/java/host_calls.h"

namespace Utils {

void updateApp(std::string_view address) {
    host::ShowUpdateInfo(address);
}

std::string getDiviceName() {
    return host::GetDeviceModel();
}

engine::Rect getSpriteRect(const engine::Node* sprite) {
    if (!sprite) return {};
    const engine::Size size = sprite->GetSize();
    const engine::Point anchor = sprite->GetAnchor();
    // With anchor 0.5, 0.5, a 100 by 40 node at 200, 100 starts at 150, 80.
    return {sprite->GetPosition() - engine::Point(anchor.x * size.width, anchor.y * size.height), size};
}

double GetCurrentTime() {
    return std::chrono::duration<double>(common::WallTime()).count();
}

}  // namespace Utils
