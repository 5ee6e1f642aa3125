// Splitting, copying and formatting of zero-terminated texts in fixed buffers.
#pragma once

#include <string_view>

namespace LxGame {

// Cuts `text` in place at every delimiter and answers the number of fields, at most `maxFields`.
// Empty fields count, but an empty text has none.
int VerboseSplit(char* text, const char* delimiters, char** fields, int maxFields);

// The same, passing over empty fields.
int PlainSplit(char* text, const char* delimiters, char** fields, int maxFields);

// Copies `source` with its terminator when all of it fits; otherwise copies nothing.
bool StringCopy(char* destination, int size, const char* source);

// Copies as much of `source` as fits before a terminator. False when there is no room even for that.
bool CopyTruncated(char* destination, long size, std::string_view source);

// Formats into `buffer`, cut to fit and always terminated. `flag` has no effect.
[[gnu::format(printf, 4, 5)]] bool SmartStringFormat(char* buffer, int size, int flag, const char* format, ...);

// Gives a class the helpers above as members.
template <class Owner>
class StringManipulate {
public:
    static int Split(char* text, const char* delimiters, char** fields, int maxFields, bool verbose) {
        return (verbose ? LxGame::VerboseSplit : PlainSplit)(text, delimiters, fields, maxFields);
    }

    static int VerboseSplit(char* text, const char* delimiters, char** fields, int maxFields) {
        return LxGame::VerboseSplit(text, delimiters, fields, maxFields);
    }

    static bool StringCopy(char* destination, int size, const char* source) {
        return LxGame::StringCopy(destination, size, source);
    }
};

}  // namespace LxGame
