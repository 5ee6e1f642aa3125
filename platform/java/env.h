// The Java VM, the calling thread's own environment, and the guard around every native method.
#pragma once

#include <jni.h>

#include <exception>
#include <string_view>

// Stored by the library's load hook; null when no JVM has loaded the library.
extern JavaVM* gJavaVM;

namespace jni {

// The environment of the calling thread, which is attached until it ends if it is not a Java thread. Null without a
// VM. Never keep it.
JNIEnv* Env();

// Clears a pending Java exception and logs what was being done. True when there was one.
bool ClearException(JNIEnv* env, std::string_view doing);

void LogEscapedException(const std::exception& exception);

// Runs the body of a native method. Should the standard library throw, the method answers zero instead.
template <class Body>
auto Guard(Body&& body) noexcept -> decltype(body()) {
    try {
        return body();
    } catch (const std::exception& exception) {
        LogEscapedException(exception);
        return decltype(body())();
    }
}

}  // namespace jni
