/*
 * Keeps the subscriptions in one list of shared pointers and lets handlers change it while it is
 * in use. Removals hold a copy of the old list until the member is whole again, so that handlers
 * die only after that.
 */
#include "platform/engine/core/notification_center.h"

#include <algorithm>

namespace engine {

NotificationCenter& NotificationCenter::Shared() {
    static auto* center = new NotificationCenter;
    return *center;
}

void NotificationCenter::Observe(const void* observer, std::string name, Handler handler) {
    // A replaced handler loses its place and is called after those already observing.
    Remove(observer, name);
    m_subscriptions.push_back(
        std::make_shared<Subscription>(Subscription{observer, std::move(name), std::move(handler)}));
}

void NotificationCenter::Remove(const void* observer, std::string_view name) {
    const auto before = m_subscriptions;  // A dying handler may release an observer, which comes back here.
    std::erase_if(m_subscriptions, [&](const auto& each) { return each->observer == observer && each->name == name; });
}

void NotificationCenter::RemoveAll(const void* observer) {
    const auto matches = [&](const auto& each) { return each->observer == observer; };
    if (std::ranges::none_of(m_subscriptions, matches)) return;
    const auto before = m_subscriptions;
    std::erase_if(m_subscriptions, matches);
}

void NotificationCenter::Clear() {
    // The member is empty before the old handlers die, so they may come back here.
    std::exchange(m_subscriptions, {});
}

void NotificationCenter::Post(std::string_view name, Object* payload) {
    const auto snapshot = m_subscriptions;
    for (const auto& each : snapshot) {
        // The snapshot keeps a handler alive even if it removes itself while running. The search
        // skips those removed by earlier handlers, and those added meanwhile wait for the next
        // Post.
        if (each->name == name && std::ranges::find(m_subscriptions, each) != m_subscriptions.end()) {
            each->handler(payload);
        }
    }
}

}  // namespace engine
