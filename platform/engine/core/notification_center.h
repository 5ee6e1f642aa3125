// Named notifications, delivered at once and in the order of observing. Main thread only.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/core/object.h"

namespace engine {

class NotificationCenter {
public:
    using Handler = std::function<void(Object* payload)>;

    static NotificationCenter& Shared();

    // An observer has one handler for a name: observing again replaces it. A node is removed when it is destroyed.
    void Observe(const void* observer, std::string name, Handler handler);
    void Remove(const void* observer, std::string_view name);
    void RemoveAll(const void* observer);
    void Clear();

    // A handler may observe and remove; one that is removed meanwhile is not called.
    void Post(std::string_view name, Object* payload = nullptr);

private:
    struct Subscription {
        const void* observer;
        std::string name;
        Handler handler;
    };

    std::vector<std::shared_ptr<Subscription>> m_subscriptions;
};

}  // namespace engine
