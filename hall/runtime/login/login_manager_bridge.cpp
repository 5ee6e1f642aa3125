#include "hall/runtime/login/login_manager_bridge.h"

#include <array>
#include <atomic>
#include <optional>
#include <string>

#include "hall/runtime/bridges/host_instance.h"
#include "platform/java/main_thread_queue.h"

namespace LxGame::login_manager {
namespace {

// Never destroyed: Java threads and the main thread may still call the host while exit() runs on another thread.
HostInstance& g_manager = *new HostInstance;
NativeFunctionCallback* g_callback = nullptr;  // main thread only
std::atomic<uint32_t> g_attempt = 0;

void DropWaitingAnswers() {
    ++g_attempt;
}

// From any thread; `answer` owns copies of its arguments.
template <class Answer>
void Deliver(Answer answer) {
    platform::PostToMainThread([answer = std::move(answer), attempt = g_attempt.load()] {
        if (g_callback && attempt == g_attempt) answer(*g_callback);
    });
}

}  // namespace

bool IsReady() {
    return static_cast<bool>(g_manager.Get());
}

void SetCallback(NativeFunctionCallback* callback) {
    g_callback = callback;
    DropWaitingAnswers();
}

void Release() {
    g_manager.Release();
}

void Login(int32_t appId, int32_t kind, std::string_view account, std::string_view password) {
    DropWaitingAnswers();
    g_manager.Get().Call("Login", "(JILjava/lang/String;Ljava/lang/String;)V", int64_t{appId}, kind, account, password);
}

void LoginWithTGTGT(int32_t appId, int32_t kind, std::string_view account, common::ByteView passwordSignature) {
    DropWaitingAnswers();
    g_manager.Get().Call("LoginWithTGTGT", "(JILjava/lang/String;[B)V", int64_t{appId}, kind, account,
                         passwordSignature);
}

void Logout() {
    g_manager.Get().Call("Logout", "()V");
    DropWaitingAnswers();
}

void CancelLogin() {
    g_manager.Get().Call("CancelLogin", "()V");
    DropWaitingAnswers();
}

void SendVerifyCode(std::string_view code) {
    g_manager.Get().Call("SendVerifyCode", "(Ljava/lang/String;)V", code);
}

void RefreshVerifyCode() {
    g_manager.Get().Call("RefreshVerifyCode", "()V");
}

extern "C" {

JNIEXPORT void JNICALL Java_com_vistro_LxLoginAdapter_LxLoginManager_nativeInit(JNIEnv*, jclass type) {
    jni::Guard([&] { g_manager.Bind(type, "()Lcom/vistro/LxLoginAdapter/LxLoginManager;"); });
}

JNIEXPORT void JNICALL Java_com_vistro_LxLoginAdapter_LxLoginManager_nativeAuthServiceSuccess(
    JNIEnv* env, jclass, jbyteArray pwdSig, jbyteArray key, jbyteArray sig, jbyteArray sid) {
    jni::Guard([&] {
        const std::array arrays{jni::ToBytes(env, pwdSig), jni::ToBytes(env, key), jni::ToBytes(env, sig),
                                jni::ToBytes(env, sid)};
        Deliver([arrays](NativeFunctionCallback& callback) {
            const auto& [passwordSignature, sessionKey, signature, sessionId] = arrays;
            callback.OnAuthServiceSuccess(passwordSignature, sessionKey, signature, sessionId);
        });
    });
}

JNIEXPORT void JNICALL Java_com_vistro_LxLoginAdapter_LxLoginManager_nativeAuthServiceFailed(JNIEnv* env, jclass,
                                                                                             jstring text) {
    jni::Guard([&] {
        const auto copy = text ? std::optional(jni::ToString(env, text)) : std::nullopt;
        Deliver(
            [copy](NativeFunctionCallback& callback) { callback.OnAuthServiceFailed(copy ? copy->c_str() : nullptr); });
    });
}

JNIEXPORT void JNICALL Java_com_vistro_LxLoginAdapter_LxLoginManager_nativeAuthNeedVerifyCode(JNIEnv* env, jclass,
                                                                                              jbyteArray picture) {
    jni::Guard([&] {
        const common::Bytes copy = jni::ToBytes(env, picture);
        Deliver([copy](NativeFunctionCallback& callback) { callback.OnAuthServiceNeedVerifyCode(copy); });
    });
}

JNIEXPORT void JNICALL Java_com_vistro_LxLoginAdapter_LxLoginManager_nativeAuthServiceCancelled(JNIEnv*, jclass) {
    jni::Guard([] { Deliver([](NativeFunctionCallback& callback) { callback.OnAuthServiceCanceled(); }); });
}

}  // extern "C"

}  // namespace LxGame::login_manager
