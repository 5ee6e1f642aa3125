// The one instance of a host class, as a bridge keeps it: bound by the class's nativeInit on whatever thread the
// host chooses, and used from the main thread.
#pragma once

#include <mutex>
#include <utility>

#include "platform/java/object.h"

namespace LxGame {

class HostInstance {
public:
    // Keeps what the class's static GetInstance, of the given signature, answers.
    void Bind(jclass type, const char* getInstanceSignature) {
        Set(jni::Class(type).Call<jni::Object>("GetInstance", getInstanceSignature).value_or(jni::Object()));
    }
    void Release() { Set({}); }

    // Null while unbound; calls on it then fail harmlessly.
    jni::Object Get() const {
        const std::lock_guard lock(m_mutex);
        return m_object;
    }

private:
    void Set(jni::Object object) {
        const std::lock_guard lock(m_mutex);
        m_object = std::move(object);
    }

    mutable std::mutex m_mutex;
    jni::Object m_object;
};

}  // namespace LxGame
