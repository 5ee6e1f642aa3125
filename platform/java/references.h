// Scoped JNI references.
#pragma once

#include <memory>
#include <type_traits>

#include "platform/java/env.h"

namespace jni {

struct LocalRefDeleter {
    void operator()(jobject object) const { Env()->DeleteLocalRef(object); }
};

// A local reference, deleted with its scope. A native method hands one back to Java with release().
template <class T = jobject>
using LocalRef = std::unique_ptr<std::remove_pointer_t<T>, LocalRefDeleter>;

// A global reference, good on any thread and deleted with its last copy.
class GlobalRef {
public:
    GlobalRef() = default;
    explicit GlobalRef(jobject object);

    jobject Get() const { return m_object.get(); }
    explicit operator bool() const { return m_object != nullptr; }

private:
    std::shared_ptr<std::remove_pointer_t<jobject>> m_object;
};

}  // namespace jni
