// Borrowed listeners of one kind, in the order of registration.
#pragma once

#include <algorithm>
#include <vector>

template <class Listener>
class ListenerList {
public:
    void Add(Listener& listener) {
        if (!Contains(&listener)) m_listeners.push_back(&listener);
    }
    void Remove(Listener& listener) { std::erase(m_listeners, &listener); }
    void Clear() { m_listeners.clear(); }

    // A listener may add and remove others; one that is removed meanwhile is not called.
    template <class Argument>
    void Notify(void (Listener::*operation)(const Argument&), const Argument& argument) const {
        for (Listener* listener : std::vector(m_listeners)) {
            if (Contains(listener)) (listener->*operation)(argument);
        }
    }

private:
    bool Contains(const Listener* listener) const { return std::ranges::count(m_listeners, listener) > 0; }

    std::vector<Listener*> m_listeners;
};
