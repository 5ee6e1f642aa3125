// Calls of the static methods of the host's device helper. Each looks its method up anew, and answers nothing (or
// false) when the call cannot be made or throws. A Java null is an answer: an empty one.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "common/bytes.h"

namespace LxGame::helper {

inline constexpr const char* kLogTag = "libcorehelpjni";

std::optional<bool> AskFlag(const char* method);
std::optional<int32_t> AskInt(const char* method);
std::optional<int64_t> AskLong(const char* method);
std::optional<std::string> AskText(const char* method);
std::optional<common::Bytes> AskBytes(const char* method);

bool Tell(const char* method);
bool Tell(const char* method, const char* text);

// Back to the state before nativeInit.
void ForgetHelperClass();

}  // namespace LxGame::helper
