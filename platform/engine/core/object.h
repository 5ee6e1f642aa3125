// Counted objects. A new object lives until the end of the frame, and after that for as long as a Ref holds it.
// Main thread only.
#pragma once

#include <concepts>
#include <utility>

namespace engine {

class Object {
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() = default;

    int RefCount() const { return m_refCount; }

private:
    template <class T>
    friend class Ref;

    void Retain() { ++m_refCount; }
    void Release();

    int m_refCount = 0;
};

// One counted reference to an object on the heap. Converts to and from a plain (borrowed) pointer.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(T* object) : m_object(object) {
        if (m_object) static_cast<Object*>(m_object)->Retain();
    }
    Ref(const Ref& other) : Ref(other.m_object) {}
    Ref(Ref&& other) noexcept : m_object(std::exchange(other.m_object, nullptr)) {}
    template <std::derived_from<T> U>
    Ref(const Ref<U>& other) : Ref(other.Get()) {}
    ~Ref() {
        if (m_object) static_cast<Object*>(m_object)->Release();
    }

    Ref& operator=(Ref other) noexcept {
        std::swap(m_object, other.m_object);
        return *this;
    }

    T* Get() const { return m_object; }
    T* operator->() const { return m_object; }
    T& operator*() const { return *m_object; }
    operator T*() const { return m_object; }

private:
    T* m_object = nullptr;
};

// Holds one reference to the object until the end of the frame.
void KeepUntilFrameEnd(Object* object);

// Drops the references of KeepUntilFrameEnd. The director calls it after every frame.
void ReleaseFrameObjects();

// Constructs a T that lives at least until the end of the frame.
template <std::derived_from<Object> T, class... Args>
T* Make(Args&&... args) {
    T* object = new T(std::forward<Args>(args)...);
    KeepUntilFrameEnd(object);
    return object;
}

// Two-phase creation: constructs a T and calls its init(args...). Null when that answers false.
template <std::derived_from<Object> T, class... Args>
T* Create(Args&&... args) {
    T* object = Make<T>();
    return object->init(std::forward<Args>(args)...) ? object : nullptr;
}

}  // namespace engine
