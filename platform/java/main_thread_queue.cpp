#include "platform/java/main_thread_queue.h"

#include <mutex>
#include <utility>
#include <vector>

namespace platform {
namespace {

using Queue = std::vector<std::function<void()>>;

std::mutex g_mutex;

// Never destroyed: Java threads may still post while exit() runs on another thread. Made on first use.
Queue& Waiting() {
    static auto& queue = *new Queue;
    return queue;
}

Queue TakeWaitingWork() {
    const std::lock_guard lock(g_mutex);
    return std::exchange(Waiting(), {});
}

}  // namespace

void PostToMainThread(std::function<void()> work) {
    const std::lock_guard lock(g_mutex);
    Waiting().push_back(std::move(work));
}

void DrainMainThreadQueue() {
    for (const auto& work : TakeWaitingWork()) work();
}

void ClearMainThreadQueue() {
    TakeWaitingWork();
}

}  // namespace platform
