// The base of the hall's shared objects (files and file systems), and a handle that holds one
// reference. Main thread only.
#pragma once

#include <cstdint>
#include <memory>

namespace LxGame {

// Whoever creates the object holds its first reference.
class IReferenceCounted {
public:
    IReferenceCounted() = default;
    IReferenceCounted(const IReferenceCounted&) = delete;
    IReferenceCounted& operator=(const IReferenceCounted&) = delete;

    void Grab() { ++m_references; }

    // True when this was the last reference and the object is gone.
    bool Drop() {
        if (--m_references > 0) return false;
        delete this;
        return true;
    }

protected:
    virtual ~IReferenceCounted() = default;

private:
    int32_t m_references = 1;
};

struct DropReference {
    void operator()(IReferenceCounted* object) const { object->Drop(); }
};

// Drops its reference when it goes.
template <class T>
using Reference = std::unique_ptr<T, DropReference>;

template <class T>
Reference<T> TakeReference(T* object) {
    if (object) object->Grab();
    return Reference<T>(object);
}

}  // namespace LxGame
