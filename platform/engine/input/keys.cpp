#include "platform/engine/input/keys.h"

#include <algorithm>

namespace engine {

KeyListener::~KeyListener() {
    KeyDispatcher::Shared().Remove(this);
}

KeyDispatcher& KeyDispatcher::Shared() {
    static auto* dispatcher = new KeyDispatcher;
    return *dispatcher;
}

void KeyDispatcher::Add(KeyListener* listener) {
    if (!Has(listener)) m_listeners.insert(m_listeners.begin(), listener);
}

void KeyDispatcher::Remove(const KeyListener* listener) {
    std::erase(m_listeners, listener);
}

bool KeyDispatcher::Has(const KeyListener* listener) const {
    return std::ranges::find(m_listeners, listener) != m_listeners.end();
}

bool KeyDispatcher::Press(Key key) {
    if (m_suspended) return false;
    const auto listeners = m_listeners;
    return std::ranges::any_of(listeners, [&](KeyListener* listener) {
        return Has(listener) && (key == Key::Back ? listener->OnBackKey() : listener->OnMenuKey());
    });
}

}  // namespace engine
