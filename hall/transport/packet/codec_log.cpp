#include "hall/transport/packet/codec_log.h"

#include <cstdarg>
#include <cstdio>

namespace LxGame {
namespace {

[[gnu::format(printf, 4, 0)]] void Write(CodecLogTexts::Text& out, const char* level, const char* owner,
                                         const char* format, va_list arguments) {
    const int prefix = std::snprintf(out.data(), out.size(), "%s:%s ", level, owner);
    std::vsnprintf(out.data() + prefix, out.size() - prefix, format, arguments);
}

}  // namespace

void CCodecLog::ShowLog(const char* format, ...) {
    if (!m_enabled) return;
    va_list arguments;
    va_start(arguments, format);
    Write(m_texts->trace, "TRACE", m_texts->owner, format, arguments);
    va_end(arguments);
}

bool CCodecLog::ShowError(const char* format, ...) {
    if (!m_enabled) return false;
    va_list arguments;
    va_start(arguments, format);
    Write(m_texts->error, "ERROR", m_texts->owner, format, arguments);
    va_end(arguments);
    return false;
}

}  // namespace LxGame
