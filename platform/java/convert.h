// Copies texts and byte arrays to and from Java. Texts are standard UTF-8, not JNI's modified form.
#pragma once

#include <string>

#include "common/bytes.h"
#include "platform/java/references.h"

namespace jni {

// Null gives empty.
std::string ToString(JNIEnv* env, jstring text);
common::Bytes ToBytes(JNIEnv* env, jbyteArray array);

// Null when the VM is out of memory.
LocalRef<jstring> NewString(JNIEnv* env, std::string_view text);
LocalRef<jbyteArray> NewBytes(JNIEnv* env, common::ByteView bytes);

}  // namespace jni
