#include "common/url_encoding.h"

#include <cctype>
#include <charconv>

namespace common {
namespace {

constexpr unsigned kBase = 16;

bool IsLetterOrDigit(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool IsHexDigit(char c) {
    return std::isxdigit(static_cast<unsigned char>(c));
}

}  // namespace

char toHex(unsigned value) {
    return "0123456789ABCDEF"[value % kBase];
}

unsigned fromHex(char digit) {
    unsigned value = 0;
    std::from_chars(&digit, &digit + 1, value, kBase);
    return value;
}

std::string URLEncode(std::string_view text) {
    std::string encoded;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        encoded += IsLetterOrDigit(c) ? std::string{c} : std::string{'%', toHex(byte / kBase), toHex(byte % kBase)};
    }
    return encoded;
}

std::string URLDecode(std::string_view text) {
    std::string decoded;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 2 < text.size() && IsHexDigit(text[i + 1]) && IsHexDigit(text[i + 2])) {
            decoded += static_cast<char>(kBase * fromHex(text[i + 1]) + fromHex(text[i + 2]));
            i += 2;
        } else {
            decoded += text[i] == '+' ? ' ' : text[i];
        }
    }
    return decoded;
}

}  // namespace common
