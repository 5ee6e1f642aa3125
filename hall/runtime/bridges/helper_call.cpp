#include "hall/runtime/bridges/helper_call.h"

#include <atomic>

#include "platform/java/convert.h"
#include "platform/log/log.h"

namespace LxGame::helper {
namespace {

// A global reference, written on the host's thread.
std::atomic<jclass> g_helperClass = nullptr;

struct StaticMethod {
    JNIEnv* env = nullptr;
    jclass helper = nullptr;
    jmethodID id = nullptr;
};

void LogDebug(std::string_view text) {
    platform::Log(platform::LogLevel::Debug, kLogTag, text);
}

// Unlike jni::Env, this does not attach a thread that the JVM does not know.
JNIEnv* EnvOfAttachedThread() {
    void* env = nullptr;
    if (!gJavaVM || gJavaVM->GetEnv(&env, JNI_VERSION_1_4) != JNI_OK) {
        LogDebug("Failed to get the environment using GetEnv()");
        return nullptr;
    }
    if (void* confirmed = nullptr; gJavaVM->AttachCurrentThread(&confirmed, nullptr) != JNI_OK) {
        LogDebug("Failed to get the environment using AttachCurrentThread()");
    }
    return static_cast<JNIEnv*>(env);
}

bool GetHelperJniStaticMethod(StaticMethod& method, const char* name, const char* signature) {
    method = {.env = EnvOfAttachedThread(), .helper = g_helperClass};
    if (!method.env || !method.helper) return false;
    method.id = method.env->GetStaticMethodID(method.helper, name, signature);
    if (method.id) return true;
    method.env->ExceptionClear();
    LogDebug(std::string("Failed to find static method id of ") + name);
    return false;
}

template <class Result>
std::optional<Result> Ask(const char* name, const char* signature, Result (JNIEnv::*call)(jclass, jmethodID, ...)) {
    StaticMethod method;
    if (!GetHelperJniStaticMethod(method, name, signature)) return std::nullopt;
    const Result result = (method.env->*call)(method.helper, method.id);
    if (jni::ClearException(method.env, name)) return std::nullopt;
    return result;
}

template <class JavaType, class Result>
std::optional<Result> AskObject(const char* name, const char* signature, Result (*convert)(JNIEnv*, JavaType)) {
    const auto answer = Ask(name, signature, &JNIEnv::CallStaticObjectMethod);
    if (!answer) return std::nullopt;
    const jni::LocalRef<JavaType> object(static_cast<JavaType>(*answer));
    return convert(jni::Env(), object.get());
}

void KeepHelperClass(JNIEnv* env, jclass helper) {
    const jclass previous = g_helperClass.exchange(static_cast<jclass>(env->NewGlobalRef(helper)));
    if (previous) env->DeleteGlobalRef(previous);
}

}  // namespace

std::optional<bool> AskFlag(const char* method) {
    const auto flag = Ask(method, "()Z", &JNIEnv::CallStaticBooleanMethod);
    if (!flag) return std::nullopt;
    return *flag != JNI_FALSE;
}

std::optional<int32_t> AskInt(const char* method) {
    return Ask(method, "()I", &JNIEnv::CallStaticIntMethod);
}

std::optional<int64_t> AskLong(const char* method) {
    return Ask(method, "()J", &JNIEnv::CallStaticLongMethod);
}

std::optional<std::string> AskText(const char* method) {
    return AskObject(method, "()Ljava/lang/String;", jni::ToString);
}

std::optional<common::Bytes> AskBytes(const char* method) {
    return AskObject(method, "()[B", jni::ToBytes);
}

bool Tell(const char* method) {
    StaticMethod found;
    if (!GetHelperJniStaticMethod(found, method, "()V")) return false;
    found.env->CallStaticVoidMethod(found.helper, found.id);
    return !jni::ClearException(found.env, method);
}

bool Tell(const char* method, const char* text) {
    StaticMethod found;
    if (!text || !GetHelperJniStaticMethod(found, method, "(Ljava/lang/String;)V")) return false;
    const auto argument = jni::NewString(found.env, text);
    if (!argument) return false;
    found.env->CallStaticVoidMethod(found.helper, found.id, argument.get());
    return !jni::ClearException(found.env, method);
}

void ForgetHelperClass() {
    if (JNIEnv* env = jni::Env()) KeepHelperClass(env, nullptr);
}

extern "C" JNIEXPORT void JNICALL Java_com_vistro_LxSDK_LxHelper_nativeInit(JNIEnv* env, jclass helper, jobject) {
    KeepHelperClass(env, helper);
}

}  // namespace LxGame::helper
