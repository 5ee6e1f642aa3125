/*
 * Formats a printf-style note into one line and hands it to the sink, or does nothing when there
 * is no sink.
 */
#include "practice/journal.h"

#include <algorithm>

#include "common/strings.h"

namespace practice {

void Journal::Note(const char* format, ...) const {
    if (!m_sink) return;
    va_list arguments;
    va_start(arguments, format);
    std::string line = common::FormatV(format, arguments);
    va_end(arguments);
    // Taking each character as unsigned keeps UTF-8 text whole: as negative chars, its bytes would
    // count as below a blank.
    std::ranges::replace_if(
        line, [](unsigned char c) { return c < ' '; }, ' ');
    m_sink(line);
}

}  // namespace practice
