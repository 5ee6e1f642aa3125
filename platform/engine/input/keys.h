// The back and menu keys. They go to the newest listener first and stop at the first that handles them.
#pragma once

#include <vector>

namespace engine {

// Each hook answers whether it handled the key. A listener leaves the dispatcher when it is destroyed.
class KeyListener {
public:
    virtual ~KeyListener();

    virtual bool OnBackKey() { return false; }
    virtual bool OnMenuKey() { return false; }
};

enum class Key { Back, Menu };

class KeyDispatcher {
public:
    static KeyDispatcher& Shared();

    // Adding a listener again changes nothing.
    void Add(KeyListener* listener);
    void Remove(const KeyListener* listener);
    bool Has(const KeyListener* listener) const;
    void Clear() { m_listeners.clear(); }
    void SetSuspended(bool suspended) { m_suspended = suspended; }

    bool Press(Key key);

private:
    std::vector<KeyListener*> m_listeners;
    bool m_suspended = false;
};

}  // namespace engine
