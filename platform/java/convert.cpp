/*
 * Each copy goes through a buffer sized beforehand, and each function clears the exception its JNI
 * calls may leave, so callers can go on using the environment.
 */
#include "platform/java/convert.h"

#include "common/utf8.h"

namespace jni {

std::string ToString(JNIEnv* env, jstring text) {
    if (!text) return {};
    // The length counts UTF-16 units, not characters: one outside the basic plane takes two.
    std::u16string units(env->GetStringLength(text), u'\0');
    env->GetStringRegion(text, 0, static_cast<jsize>(units.size()), reinterpret_cast<jchar*>(units.data()));
    if (ClearException(env, "reading a string")) return {};
    return common::Utf16ToUtf8(units);
}

common::Bytes ToBytes(JNIEnv* env, jbyteArray array) {
    if (!array) return {};
    common::Bytes bytes(env->GetArrayLength(array));
    env->GetByteArrayRegion(array, 0, static_cast<jsize>(bytes.size()), reinterpret_cast<jbyte*>(bytes.data()));
    if (ClearException(env, "reading an array")) return {};
    return bytes;
}

LocalRef<jstring> NewString(JNIEnv* env, std::string_view text) {
    // Goes by way of UTF-16 because NewStringUTF would expect the modified form.
    const std::u16string units = common::Utf8ToUtf16(text);
    LocalRef<jstring> string(
        env->NewString(reinterpret_cast<const jchar*>(units.data()), static_cast<jsize>(units.size())));
    ClearException(env, "making a string");
    return string;
}

LocalRef<jbyteArray> NewBytes(JNIEnv* env, common::ByteView bytes) {
    const auto size = static_cast<jsize>(bytes.size());
    LocalRef<jbyteArray> array(env->NewByteArray(size));
    // A failed allocation gives null and leaves an exception pending, so the copy is skipped and
    // the exception cleared below.
    if (array) env->SetByteArrayRegion(array.get(), 0, size, reinterpret_cast<const jbyte*>(bytes.data()));
    ClearException(env, "making an array");
    return array;
}

}  // namespace jni
