// The operating system's threads, sleep and wall clock.
#pragma once

#include <pthread.h>

#include <cstdint>

namespace VThread {

class CPCUtils {
public:
    static bool createNormalThread(void* (*entry)(void*), void* argument, pthread_t& handle);
    // Ends the calling thread.
    [[noreturn]] static void exitNormalThread();
    static void msleep(int milliseconds);
    // Milliseconds since the epoch.
    static uint64_t getTime();

    static bool isOpengl20Surppoted() { return false; }
    static bool isOpengl20ESSurppoted() { return false; }
    static void initNetwork() {}
    static void cleanupNetwork() {}
};

}  // namespace VThread
