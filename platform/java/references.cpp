#include "platform/java/references.h"

namespace jni {
namespace {

// References that live to the process's end are let go on a thread that the dying VM no longer knows. Attaching it
// then would block for ever, so these are left to the VM.
void DeleteGlobalRef(jobject object) {
    void* env = nullptr;
    if (object && gJavaVM && gJavaVM->GetEnv(&env, JNI_VERSION_1_4) == JNI_OK) {
        static_cast<JNIEnv*>(env)->DeleteGlobalRef(object);
    }
}

}  // namespace

GlobalRef::GlobalRef(jobject object) {
    JNIEnv* env = object ? Env() : nullptr;
    if (env) m_object.reset(env->NewGlobalRef(object), DeleteGlobalRef);
}

}  // namespace jni
