#include "platform/log/log.h"

#include <cstdio>
#include <cstdlib>
#include <mutex>

namespace platform {
namespace {

std::mutex g_mutex;

// Never destroyed: any thread may still log while exit() runs on another. Made on first use, as the constructor of a
// static object may log.
LogSink& Sink() {
    static auto& sink = *new LogSink;
    return sink;
}

void WriteToStandardError(LogLevel level, std::string_view tag, std::string_view text) {
    static const LogLevel lowestShown = std::getenv("KESTR_VERBOSE") ? LogLevel::Verbose : LogLevel::Warning;
    if (level < lowestShown) return;
    constexpr std::string_view kLetters = "VDIWE";
    std::fprintf(stderr, "%c/%.*s: %.*s\n", kLetters[static_cast<size_t>(level)], static_cast<int>(tag.size()),
                 tag.data(), static_cast<int>(text.size()), text.data());
}

}  // namespace

void Log(LogLevel level, std::string_view tag, std::string_view text) {
    const std::lock_guard lock(g_mutex);
    if (const LogSink& sink = Sink()) {
        sink(level, tag, text);
    } else {
        WriteToStandardError(level, tag, text);
    }
}

void SetLogSink(LogSink sink) {
    const std::lock_guard lock(g_mutex);
    Sink() = std::move(sink);
}

}  // namespace platform
