// A debugging aid of the encode and decode helpers: while switched on, it keeps their last trace and last error.
#pragma once

#include <array>

namespace LxGame {

// One for each helper class. The texts stay here and go to no log.
struct CodecLogTexts {
    using Text = std::array<char, 1024>;

    const char* owner;
    Text trace{};
    Text error{};
};

class CCodecLog {
public:
    explicit CCodecLog(CodecLogTexts& texts) : m_texts(&texts) {}

    void Enable(bool on) { m_enabled = on; }
    [[gnu::format(printf, 2, 3)]] void ShowLog(const char* format, ...);
    // Always false, so that a refusal is a single return statement.
    [[gnu::format(printf, 2, 3)]] bool ShowError(const char* format, ...);

private:
    CodecLogTexts* m_texts;
    bool m_enabled = false;
};

}  // namespace LxGame
