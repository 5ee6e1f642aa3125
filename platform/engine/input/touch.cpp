#include "platform/engine/input/touch.h"

#include <algorithm>
#include <utility>

namespace engine {

TouchReceiver::~TouchReceiver() {
    TouchDispatcher::Shared().Remove(this);
}

TouchDispatcher& TouchDispatcher::Shared() {
    static auto* dispatcher = new TouchDispatcher;
    return *dispatcher;
}

void TouchDispatcher::Add(TouchReceiver* receiver, int priority, Swallow swallow) {
    const auto known = std::ranges::find(m_entries, receiver, &Entry::receiver);
    if (known != m_entries.end() && known->priority == priority) {
        known->swallow = swallow;
        return;
    }
    Remove(receiver);
    const auto place = std::ranges::lower_bound(m_entries, priority, {}, &Entry::priority);
    m_entries.insert(place, {receiver, priority, swallow, ++m_lastSerial});
}

void TouchDispatcher::Remove(const TouchReceiver* receiver) {
    std::erase_if(m_entries, [receiver](const Entry& entry) { return entry.receiver == receiver; });
}

bool TouchDispatcher::Has(const TouchReceiver* receiver) const {
    return std::ranges::find(m_entries, receiver, &Entry::receiver) != m_entries.end();
}

void TouchDispatcher::Clear() {
    m_entries.clear();
    m_claims.clear();
}

void TouchDispatcher::SetSuspended(bool suspended) {
    m_suspended = suspended;
    if (suspended) Cancel();
}

void TouchDispatcher::Begin(Point location) {
    Cancel();
    if (m_suspended) return;
    m_touch = {location, location, location};
    const auto entries = m_entries;
    for (const Entry& entry : entries) {
        if (!IsRegistered(entry) || !entry.receiver->OnTouchBegan(m_touch)) continue;
        m_claims.push_back(entry);
        if (entry.swallow == Swallow::Yes) return;
    }
}

void TouchDispatcher::Move(Point location) {
    m_touch.previous = std::exchange(m_touch.location, location);
    Tell(std::vector(m_claims), &TouchReceiver::OnTouchMoved);
}

void TouchDispatcher::End(Point location) {
    m_touch.previous = std::exchange(m_touch.location, location);
    Tell(std::exchange(m_claims, {}), &TouchReceiver::OnTouchEnded);
}

void TouchDispatcher::Cancel() {
    Tell(std::exchange(m_claims, {}), &TouchReceiver::OnTouchCancelled);
}

void TouchDispatcher::Wheel(Point location, float notches) {
    if (m_suspended) return;
    const auto entries = m_entries;
    for (const Entry& entry : entries) {
        if (IsRegistered(entry) && entry.receiver->OnWheel(location, notches)) return;
    }
}

// By serial and not by address: a new receiver may have been given the memory of a destroyed one.
bool TouchDispatcher::IsRegistered(const Entry& entry) const {
    return std::ranges::find(m_entries, entry.serial, &Entry::serial) != m_entries.end();
}

void TouchDispatcher::Tell(const std::vector<Entry>& claims, void (TouchReceiver::*hook)(const Touch&)) {
    for (const Entry& claim : claims) {
        if (IsRegistered(claim)) (claim.receiver->*hook)(m_touch);
    }
}

}  // namespace engine
