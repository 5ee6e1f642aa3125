// The typed bus on which the game logic tells modules and scenes what happened. Main thread only.
//
//     bus.RegEvtProcesser<IEvtDeal>(this);
//     FireEvt(&IEvtDeal::OnDealStart);
#pragma once

#include <algorithm>
#include <cstdint>
#include <map>
#include <type_traits>
#include <vector>

namespace KT4PDDZ_NAMESPACE {

// The base of every event interface; the bus keeps the interface's listeners under N.
template <uint32_t N>
class IEvtBase {
public:
    static constexpr uint32_t kInterfaceNumber = N;

protected:
    virtual ~IEvtBase() = default;
};

class CEvtProcesser {
public:
    // False for a null listener and for one that is registered already.
    template <class I>
    bool RegEvtProcesser(std::type_identity_t<I>* listener) {
        if (!listener || IsRegistered(I::kInterfaceNumber, listener)) return false;
        m_listeners[I::kInterfaceNumber].push_back(listener);
        return true;
    }

    template <class I>
    void UnregEvtProcesser(std::type_identity_t<I>* listener) {
        const auto list = m_listeners.find(I::kInterfaceNumber);
        if (list != m_listeners.end()) std::erase(list->second, listener);
    }

    // Calls the listeners in the order of registration. One that is added meanwhile hears only later events, and one
    // that is removed meanwhile is not called.
    template <class I, class... Params, class... Args>
    void ProcessEvt(void (I::*operation)(Params...), const Args&... args) {
        const auto list = m_listeners.find(I::kInterfaceNumber);
        if (list == m_listeners.end()) return;
        for (void* listener : Listeners(list->second)) {
            if (IsRegistered(I::kInterfaceNumber, listener)) (static_cast<I*>(listener)->*operation)(args...);
        }
    }

private:
    using Listeners = std::vector<void*>;  // each points at the listener's sub-object for that interface

    bool IsRegistered(uint32_t number, const void* listener) const {
        const auto list = m_listeners.find(number);
        return list != m_listeners.end() && std::ranges::find(list->second, listener) != list->second.end();
    }

    std::map<uint32_t, Listeners> m_listeners;
};

// The base of whatever fires events. Silent while it is not bound to a bus.
class CEvtProducer {
public:
    bool InitEvtProducer(CEvtProcesser& bus) {
        m_bus = &bus;
        return true;
    }
    void FinalizeEvtProducer() { m_bus = nullptr; }

    template <class I, class... Params, class... Args>
    void FireEvt(void (I::*operation)(Params...), const Args&... args) {
        if (m_bus) m_bus->ProcessEvt(operation, args...);
    }

private:
    CEvtProcesser* m_bus = nullptr;
};

}  // namespace KT4PDDZ_NAMESPACE
