#include "hall/runtime/bridges/hall_launch_bridge.h"

#include <algorithm>

#include "hall/runtime/bridges/host_instance.h"

namespace {

// The hall's data items, either of which is enough to log in with.
constexpr int kLoginDataItems[] = {7, 8};

// Never destroyed: Java threads and the main thread may still call the host while exit() runs on another thread.
LxGame::HostInstance& g_host = *new LxGame::HostInstance;

}  // namespace

bool JNIInterface::isStartedFromHall() {
    isUseHallLogin = g_host.Get().Call<bool>("isMStartedFromHall", "()Z").value_or(false);
    return isUseHallLogin;
}

common::Bytes JNIInterface::getByteArrayFromHall(int item) {
    return g_host.Get().Call<common::Bytes>("getByteArray", "(I)[B", item).value_or(common::Bytes());
}

bool JNIInterface::isUseHallDataLogin() {
    return isStartedFromHall() &&
           std::ranges::any_of(kLoginDataItems, [](int item) { return !getByteArrayFromHall(item).empty(); });
}

void JNIInterface::loginWithHallData() {
    g_host.Get().Call("loginWithHallData", "()V");
}

void JNIInterface::notifyHallLoginSuc() {
    g_host.Get().Call("notifyHallLoginSuc", "()V");
}

uint32_t JNIInterface::getMAccount() {
    return static_cast<uint32_t>(g_host.Get().Call<int64_t>("getMAccount", "()J").value_or(0));
}

std::string JNIInterface::getChidJNI() {
    return g_host.Get().Call<std::string>("getChid", "()Ljava/lang/String;").value_or("");
}

void JNIInterface::Release() {
    g_host.Release();
    isUseHallLogin = false;
}

std::string jstring2str(JNIEnv* env, jstring text) {
    return jni::ToString(env, text);
}

extern "C" JNIEXPORT void JNICALL Java_com_vistro_LxLoginAdapter_JNIInterface_nativeInit(JNIEnv*, jclass type) {
    jni::Guard([&] { g_host.Bind(type, "()Lcom/vistro/LxLoginAdapter/JNIInterface;"); });
}
