// The lock of the service stack: a recursive mutex with a condition. Hold it with std::lock_guard.
#pragma once

#include <condition_variable>
#include <mutex>

namespace VThread {

class CThreadSync {
public:
    void lock() { m_mutex.lock(); }
    void unlock() { m_mutex.unlock(); }

    // The caller holds the lock, once.
    void wait() { m_condition.wait(m_mutex); }
    void signal() { m_condition.notify_one(); }

private:
    std::recursive_mutex m_mutex;
    std::condition_variable_any m_condition;
};

}  // namespace VThread
