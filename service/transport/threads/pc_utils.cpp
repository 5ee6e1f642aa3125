#include "service/transport/threads/pc_utils.h"

#include <thread>

#include "common/clock.h"

namespace VThread {

bool CPCUtils::createNormalThread(void* (*entry)(void*), void* argument, pthread_t& handle) {
    return pthread_create(&handle, nullptr, entry, argument) == 0;
}

void CPCUtils::exitNormalThread() {
    pthread_exit(nullptr);
}

void CPCUtils::msleep(int milliseconds) {
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

uint64_t CPCUtils::getTime() {
    return static_cast<uint64_t>(std::chrono::duration_cast<std::chrono::milliseconds>(common::WallTime()).count());
}

}  // namespace VThread
