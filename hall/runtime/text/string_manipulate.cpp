/*
 * Works in place on the caller's buffers: both splits share one loop and differ in whether they
 * keep empty fields, and both copies end in CopyTruncated.
 */
#include "hall/runtime/text/string_manipulate.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>

namespace LxGame {
namespace {

int Split(char* text, const char* delimiters, char** fields, int maxFields, bool keepEmpty) {
    if (!text || !*text || !delimiters || !fields) return 0;
    int count = 0;
    while (text && count < maxFields) {
        // strsep ends the field with a zero and sets text to null after the last one, which ends
        // the loop. Cutting "a,,b" at commas gives three fields, or two without the empty one.
        char* field = strsep(&text, delimiters);
        if (keepEmpty || *field) fields[count++] = field;
    }
    return count;
}

}  // namespace

int VerboseSplit(char* text, const char* delimiters, char** fields, int maxFields) {
    return Split(text, delimiters, fields, maxFields, true);
}

int PlainSplit(char* text, const char* delimiters, char** fields, int maxFields) {
    return Split(text, delimiters, fields, maxFields, false);
}

bool StringCopy(char* destination, int size, const char* source) {
    // The length must stay below the size to leave room for the terminator: "abc" needs 4 bytes.
    // The signed cast makes a negative size fail too.
    return source && static_cast<long>(std::strlen(source)) < size && CopyTruncated(destination, size, source);
}

bool CopyTruncated(char* destination, long size, std::string_view source) {
    if (!destination || size <= 0) return false;
    destination[source.copy(destination, static_cast<size_t>(size - 1))] = '\0';
    return true;
}

bool SmartStringFormat(char* buffer, int size, int /*flag*/, const char* format, ...) {
    if (!buffer || size <= 0 || !format) return false;
    va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(buffer, static_cast<size_t>(size), format, arguments);
    va_end(arguments);
    return true;
}

}  // namespace LxGame
