#include "platform/java/main_thread_queue.h"

#include <mutex>
#include <utility>
#include <vector>

namespace platform {
namespace {

using Queue = std::vector<std::function<void()>>;

std::mutex g_mutex;
Queue g_queue;

Queue TakeWaitingWork() {
    const std::lock_guard lock(g_mutex);
    return std::exchange(g_queue, {});
}

}  // namespace

void PostToMainThread(std::function<void()> work) {
    const std::lock_guard lock(g_mutex);
    g_queue.push_back(std::move(work));
}

void DrainMainThreadQueue() {
    for (const auto& work : TakeWaitingWork()) work();
}

void ClearMainThreadQueue() {
    TakeWaitingWork();
}

}  // namespace platform
