// The hall's texts by number, in UTF-8, loaded from a string-table file.
#pragma once

#include <cstdarg>

namespace LxGame {

class IResManager {
public:
    virtual ~IResManager() = default;

    // The file comes through the file manager. The first text loaded for an id stays.
    virtual bool Initialize(const char* xmlFile) = 0;
    virtual void Finalize() = 0;
    // Copies at most `len` bytes and NO terminator; answers the count.
    virtual int LoadString(unsigned id, char* buf, int len) = 0;
    // The text with its placeholders filled (see placeholder_format.h), terminated; answers its length.
    virtual int LoadStringByFormat(unsigned id, char* buf, int len, va_list arguments) = 0;
};

extern "C" {
bool CreateResManager(IResManager** out);
void ReleaseResManager(IResManager** manager);
}

}  // namespace LxGame
