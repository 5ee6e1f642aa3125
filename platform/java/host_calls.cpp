/*
 * Wraps the host's Java methods in plain functions. Each call looks its class up by name again, so
 * nothing is cached between calls. Failures are absorbed on the way: questions fall back to false
 * or an empty text, and commands do nothing.
 */
#include "platform/java/host_calls.h"

#include "platform/java/object.h"

namespace {

constexpr const char* kActivity = "com/norvane/vistro/kestr/kestr";
constexpr const char* kUtility = "com/norvane/vistro/kestr/DeviceUtility";
constexpr const char* kLoginAdapter = "com/vistro/LxLoginAdapter/JNIInterface";
constexpr const char* kSecureLogin = "com/vistro/kvlogin/KvloginManager";

// Some VMs take dots in the package part and others do not, so both spellings are tried.
constexpr const char* kPayment = "com.norvane.vistro.kestr/Appay";
constexpr const char* kPaymentWithSlashes = "com/norvane/vistro/kestr/Appay";

// The signature stands for no arguments and a boolean result. A false answer may also mean that
// the call failed, and the caller can't tell the two apart.
bool AskFlag(const char* type, const char* method) {
    return jni::Class::Find(type).Call<bool>(method, "()Z").value_or(false);
}

std::string AskText(const char* type, const char* method) {
    return jni::Class::Find(type).Call<std::string>(method, "()Ljava/lang/String;").value_or("");
}

// The payment object is made without running a constructor.
jni::Object AllocatePaymentObject() {
    JNIEnv* env = jni::Env();
    if (!env) return {};
    jni::LocalRef<jclass> type(env->FindClass(kPayment));
    // A failed lookup leaves an exception pending, and FindClass must not be called again before
    // it is cleared. The miss is expected, so it isn't logged.
    env->ExceptionClear();
    if (!type) type.reset(env->FindClass(kPaymentWithSlashes));
    // An exception here means that both spellings failed; past this line the class is not null.
    if (jni::ClearException(env, kPayment)) return {};

    // AllocObject runs no constructor or field initialiser, so the object's fields start as zero,
    // false or null.
    const jni::LocalRef<> object(env->AllocObject(type.get()));
    jni::ClearException(env, kPayment);
    // The result holds a reference of its own, since the local one ends with this function.
    return jni::Object(object.get());
}

}  // namespace

bool isNetWorkConnectJNI() {
    return AskFlag(kUtility, "isNetWorkConnect");
}

namespace host {

void PlayVideo(std::string_view file) {
    jni::Class::Find(kActivity).Call("playVideo", "(Ljava/lang/String;)V", file);
}

void DisposeVideo() {
    jni::Class::Find(kActivity).Call("disposeVideo", "()V");
}

void ShowUpdateInfo(std::string_view textOrAddress) {
    jni::Class::Find(kActivity).Call("showUpdateInfo", "(Ljava/lang/String;)V", textOrAddress);
}

bool OpenGameHall() {
    return AskFlag(kActivity, "openGameHall");
}

bool IsStartedFromHall() {
    return AskFlag(kLoginAdapter, "isMStartedFromHallJNI");
}

std::string GetHallAccount() {
    return AskText(kLoginAdapter, "getLumoStrJNI");
}

std::string GetSkey() {
    return AskText(kSecureLogin, "getSkey");
}

std::string GetDeviceModel() {
    return AskText(kUtility, "getDeviceModel");
}

void Buy(const Purchase& purchase) {
    // Eight texts and an int, matching the arguments below one for one. JNI doesn't check them
    // against the signature, so change both together.
    constexpr const char* kSignature =
        "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;"
        "Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;I)V";
    // If no object could be made, the target is null and the call ends without reaching Java.
    AllocatePaymentObject().Call("buy", kSignature, purchase.openid, purchase.openkey, purchase.key1, purchase.key2,
                                 purchase.zone, purchase.pf, purchase.pfkeyName, purchase.url, purchase.goodsindex);
}

}  // namespace host
