// One finger, and who hears of it.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/engine/core/geometry.h"

namespace engine {

// In scene coordinates.
struct Touch {
    Point location;
    Point previous;
    Point start;
};

// A receiver that claims a touch as it begins hears the rest of it. It leaves the dispatcher when it is destroyed.
class TouchReceiver {
public:
    virtual ~TouchReceiver();

    virtual bool OnTouchBegan(const Touch&) { return true; }
    virtual void OnTouchMoved(const Touch&) {}
    virtual void OnTouchEnded(const Touch&) {}
    virtual void OnTouchCancelled(const Touch&) {}
    // A mouse wheel turned by so many notches over the location, positive away from the user. Answers whether the
    // receiver took them.
    virtual bool OnWheel(Point /*location*/, float /*notches*/) { return false; }
};

// Whether a claimed touch is kept from the receivers that come later.
enum class Swallow { No, Yes };

// Lower priorities hear first; at equal priority, the later registered. Receivers are borrowed, and may come and go
// during a dispatch.
class TouchDispatcher {
public:
    static TouchDispatcher& Shared();

    // A receiver is registered once. With another priority it is registered anew; with the same it keeps its place.
    void Add(TouchReceiver* receiver, int priority, Swallow swallow);
    void Remove(const TouchReceiver* receiver);
    bool Has(const TouchReceiver* receiver) const;
    void Clear();
    // Cancels the touch under way, and lets none begin until it is lifted again.
    void SetSuspended(bool suspended);

    void Begin(Point location);
    void Move(Point location);
    void End(Point location);
    void Cancel();
    // Goes to the receivers in the order of a touch, until one takes it.
    void Wheel(Point location, float notches);

private:
    struct Entry {
        TouchReceiver* receiver;
        int priority;
        Swallow swallow;
        std::uint64_t serial;
    };

    bool IsRegistered(const Entry& entry) const;
    void Tell(const std::vector<Entry>& claims, void (TouchReceiver::*hook)(const Touch&));

    std::vector<Entry> m_entries;
    std::vector<Entry> m_claims;
    Touch m_touch;
    std::uint64_t m_lastSerial = 0;
    bool m_suspended = false;
};

}  // namespace engine
