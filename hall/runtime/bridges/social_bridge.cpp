#include "hall/runtime/bridges/social_bridge.h"

#include <memory>
#include <optional>
#include <vector>

#include "hall/runtime/bridges/host_instance.h"
#include "platform/java/main_thread_queue.h"

namespace LxGame {
namespace {

// Never destroyed: Java threads and the main thread may still call the host while exit() runs on another thread.
HostInstance& g_host = *new HostInstance;

template <class... Args>
bool Ask(const char* method, const char* signature, const Args&... args) {
    return g_host.Get().Call<bool>(method, signature, args...).value_or(false);
}

std::string_view TextOf(const char* text) {
    return text ? text : "";
}

jni::LocalRef<jlongArray> NewLongs(JNIEnv* env, const std::vector<jlong>& values) {
    const auto count = static_cast<jsize>(values.size());
    jni::LocalRef<jlongArray> array(env->NewLongArray(count));
    if (!jni::ClearException(env, "NewLongArray")) env->SetLongArrayRegion(array.get(), 0, count, values.data());
    return array;
}

class LxCidrel final : public ILxCidrel {
public:
    ILxCidrelEvent* GetEventHandler() const { return m_handler; }
    void SetEventHandler(ILxCidrelEvent* handler) override { m_handler = handler; }
    void SetToken(void*) override {}

    bool LaunchMainView(int option) override { return Ask("LaunchMainView", "(I)Z", option); }
    bool IsMainViewDisplaying() override { return Ask("IsMainViewDisplaying", "()Z"); }
    void DismissMainView() override { g_host.Get().Call("DismissMainView", "()V"); }
    bool LaunchInviteView(int option) override { return Ask("LaunchInviteView", "(I)Z", option); }
    bool LaunchHonorView(uint32_t uin) override { return Ask("LaunchHonorView", "(J)Z", jlong{uin}); }
    bool LaunchMoreAppView(int option) override { return Ask("LaunchMoreAppView", "(I)Z", option); }
    void CheckMoreAppUpdated() override { g_host.Get().Call("CheckMoreAppUpdated", "()V"); }

    bool LaunchQuillpostView(jobject bitmap, const char* text) override {
        return Ask("LaunchQuillpostView", "(Landroid/graphics/Bitmap;Ljava/lang/String;)Z", bitmap, TextOf(text));
    }

    bool LaunchQuillpostViewWithScreen(const char* text) override {
        return Ask("LaunchQuillpostViewWithScreenBMP", "(Ljava/lang/String;)Z", TextOf(text));
    }

    void SetInvitationSMS(const char* text) override {
        g_host.Get().Call("SetInvitationSMS", "(Ljava/lang/String;)V", TextOf(text));
    }

    void UpdateRank(uint32_t uin, int board, int score) override {
        g_host.Get().Call("UpdateRank", "(JII)V", jlong{uin}, board, score);
    }

    void UpdateHonor(uint32_t uin, const int* values, int count) override {
        JNIEnv* env = jni::Env();
        if (!env || !values || count <= 0) return;
        const auto array = NewLongs(env, {values, values + count});
        if (array) g_host.Get().Call("UpdateHonor", "(J[J)V", jlong{uin}, array.get());
    }

private:
    ILxCidrelEvent* m_handler = nullptr;
};

// Released by ReleaseLxCDuInstance, not at exit, which may come on another thread while the main thread still uses it.
std::unique_ptr<LxCidrel>& g_adapter = *new std::unique_ptr<LxCidrel>;

ILxCidrelEvent* Handler() {
    return g_adapter ? g_adapter->GetEventHandler() : nullptr;
}

template <class... Args>
void Relay(void (ILxCidrelEvent::*event)(Args...), Args... args) {
    jni::Guard([&] {
        platform::PostToMainThread([=] {
            if (ILxCidrelEvent* handler = Handler()) (handler->*event)(args...);
        });
    });
}

void RelayFailure(void (ILxCidrelEvent::*event)(const char*), JNIEnv* env, jstring text) {
    jni::Guard([&] {
        const auto copy = text ? std::optional(jni::ToString(env, text)) : std::nullopt;
        platform::PostToMainThread([event, copy] {
            if (ILxCidrelEvent* handler = Handler()) (handler->*event)(copy ? copy->c_str() : nullptr);
        });
    });
}

}  // namespace

void ReleaseLxCidrelJni() {
    g_host.Release();
}

}  // namespace LxGame

using namespace LxGame;

extern "C" {

ILxCidrel* GetLxCDInstance() {
    if (!g_adapter) g_adapter = std::make_unique<LxCidrel>();
    return g_adapter.get();
}

void ReleaseLxCDuInstance() {
    g_adapter.reset();
}

JNIEXPORT void JNICALL Java_com_vistro_CDAdapter_LxCidrel_nativeInit(JNIEnv*, jclass type) {
    jni::Guard([&] { g_host.Bind(type, "()Lcom/vistro/CDAdapter/LxCidrel;"); });
}

JNIEXPORT void JNICALL Java_com_vistro_CDAdapter_LxCidrel_nativeCidrelLogout(JNIEnv*, jclass) {
    Relay(&ILxCidrelEvent::OnCidrelLogout);
}

JNIEXPORT void JNICALL Java_com_vistro_CDAdapter_LxCidrel_nativeCidrelException(JNIEnv*, jclass) {
    Relay(&ILxCidrelEvent::OnCidrelException);
}

JNIEXPORT void JNICALL Java_com_vistro_CDAdapter_LxCidrel_nativeCidrelActivityWillAppear(JNIEnv*, jclass) {
    Relay(&ILxCidrelEvent::OnCidrelActivityWillAppear);
}

JNIEXPORT void JNICALL Java_com_vistro_CDAdapter_LxCidrel_nativeCidrelActivityWillDisappear(JNIEnv*, jclass) {
    Relay(&ILxCidrelEvent::OnCidrelActivityWillDisappear);
}

JNIEXPORT void JNICALL Java_com_vistro_CDAdapter_LxCidrel_nativeQuillPostServiceSuccess(JNIEnv*, jclass) {
    Relay(&ILxCidrelEvent::OnQuillPostServiceSuccess);
}

JNIEXPORT void JNICALL Java_com_vistro_CDAdapter_LxCidrel_nativeQuillPostServiceFailed(JNIEnv* env, jclass,
                                                                                       jstring text) {
    RelayFailure(&ILxCidrelEvent::OnQuillPostServiceFailed, env, text);
}

JNIEXPORT void JNICALL Java_com_vistro_CDAdapter_LxCidrel_nativeRankServiceSuccess(JNIEnv*, jclass) {
    Relay(&ILxCidrelEvent::OnRankServiceSuccess);
}

JNIEXPORT void JNICALL Java_com_vistro_CDAdapter_LxCidrel_nativeRankServiceFailed(JNIEnv* env, jclass, jstring text) {
    RelayFailure(&ILxCidrelEvent::OnRankServiceFailed, env, text);
}

JNIEXPORT void JNICALL Java_com_vistro_CDAdapter_LxCidrel_nativeHonorServiceSuccess(JNIEnv*, jclass) {
    Relay(&ILxCidrelEvent::OnHonorServiceSuccess);
}

JNIEXPORT void JNICALL Java_com_vistro_CDAdapter_LxCidrel_nativeHonorServiceFailed(JNIEnv* env, jclass, jstring text) {
    RelayFailure(&ILxCidrelEvent::OnHonorServiceFailed, env, text);
}

JNIEXPORT void JNICALL Java_com_vistro_CDAdapter_LxCidrel_nativeMoreAppUpdatedCallback(JNIEnv*, jclass, jint updated) {
    Relay(&ILxCidrelEvent::OnMoreAppUpdated, updated != 0);
}

JNIEXPORT void JNICALL Java_com_vistro_CDAdapter_LxCidrel_nativeLoginTipPressedCallback(JNIEnv*, jclass, jint tip,
                                                                                        jlong uin) {
    Relay(&ILxCidrelEvent::OnLoginTipPressed, tip, static_cast<uint32_t>(uin));
}

}  // extern "C"
