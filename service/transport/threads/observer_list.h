// Borrowed observers, each listed once, that any thread may add, remove and call.
#pragma once

#include <algorithm>
#include <cstddef>
#include <mutex>
#include <vector>

#include "service/transport/threads/thread_sync.h"

namespace VThread {

// No lock is held while an observer is called, so that it may change the list.
template <class Observer>
class CObserverList {
public:
    // A null observer is not listed.
    void Add(Observer* observer) {
        const std::lock_guard lock(m_lock);
        if (observer && std::ranges::find(m_observers, observer) == m_observers.end()) m_observers.push_back(observer);
    }

    void Remove(Observer* observer) {
        const std::lock_guard lock(m_lock);
        std::erase(m_observers, observer);
    }

    // Calls each observer in the order of listing, by index: one added meanwhile is called too.
    template <class Call>
    void ForEach(Call call) {
        for (size_t index = 0; Observer* observer = At(index); ++index) call(*observer);
    }

    // The observers as they are now; a call to one that is removed meanwhile still follows.
    std::vector<Observer*> Snapshot() {
        const std::lock_guard lock(m_lock);
        return m_observers;
    }

private:
    Observer* At(size_t index) {
        const std::lock_guard lock(m_lock);
        return index < m_observers.size() ? m_observers[index] : nullptr;
    }

    CThreadSync m_lock;
    std::vector<Observer*> m_observers;
};

}  // namespace VThread
