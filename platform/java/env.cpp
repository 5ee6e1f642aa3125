#include "platform/java/env.h"

#include <string>

#include "platform/log/log.h"

JavaVM* gJavaVM = nullptr;

namespace jni {
namespace {

constexpr std::string_view kTag = "jni";

// Detaches, when it ends, a thread that was attached here.
class Attachment {
public:
    ~Attachment() {
        if (m_vm) m_vm->DetachCurrentThread();
    }

    JNIEnv* Attach(JavaVM* vm) {
        void* env = nullptr;
        if (vm->AttachCurrentThreadAsDaemon(&env, nullptr) != JNI_OK) return nullptr;
        m_vm = vm;
        return static_cast<JNIEnv*>(env);
    }

private:
    JavaVM* m_vm = nullptr;
};

}  // namespace

JNIEnv* Env() {
    if (!gJavaVM) return nullptr;
    void* env = nullptr;
    if (gJavaVM->GetEnv(&env, JNI_VERSION_1_4) == JNI_OK) return static_cast<JNIEnv*>(env);
#if defined(__clang__)
#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Wexit-time-destructors"
#endif
    // The one static that is destroyed on purpose: a native thread that attached here must detach from the VM when it
    // ends. The VM attaches the main thread itself, so at exit this has nothing to do there.
    thread_local Attachment attachment;
#if defined(__clang__)
#pragma clang diagnostic pop
#endif
    return attachment.Attach(gJavaVM);
}

bool ClearException(JNIEnv* env, std::string_view doing) {
    if (!env->ExceptionCheck()) return false;
    env->ExceptionClear();
    platform::LogError(kTag, "Java exception at " + std::string(doing));
    return true;
}

void LogEscapedException(const std::exception& exception) {
    platform::LogError(kTag, exception.what());
}

}  // namespace jni
