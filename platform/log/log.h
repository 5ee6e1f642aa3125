// The device log: one line a message, "E/tag: text", on standard error. Safe on any thread.
#pragma once

#include <functional>
#include <string_view>

namespace platform {

enum class LogLevel { Verbose, Debug, Info, Warning, Error };

// The text is written as it is, never used as a format (see common::Format).
void Log(LogLevel level, std::string_view tag, std::string_view text);

inline void LogError(std::string_view tag, std::string_view text) {
    Log(LogLevel::Error, tag, text);
}

// Hands every message, whatever its level, to the sink instead. An empty sink restores standard error, which shows
// Warning and above, or everything when the environment has KESTR_VERBOSE.
using LogSink = std::function<void(LogLevel level, std::string_view tag, std::string_view text)>;
void SetLogSink(LogSink sink);

}  // namespace platform
