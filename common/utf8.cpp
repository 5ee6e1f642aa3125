#include "common/utf8.h"

#include <bit>
#include <cstdint>

namespace common {
namespace {

constexpr char32_t kHighSurrogates = 0xD800;
constexpr char32_t kLowSurrogates = 0xDC00;
constexpr char32_t kSurrogatesEnd = 0xE000;
constexpr char32_t kSupplementary = 0x10000;
constexpr char32_t kLastCharacter = 0x10FFFF;

bool IsCharacter(char32_t value) {
    return value <= kLastCharacter && (value < kHighSurrogates || value >= kSurrogatesEnd);
}

size_t EncodedLength(char32_t character) {
    return character < 0x80 ? 1 : character < 0x800 ? 2 : character < kSupplementary ? 3 : 4;
}

}  // namespace

char32_t TakeUtf8Character(std::string_view& text) {
    const std::string_view sequence = text;
    const auto lead = static_cast<uint8_t>(text.front());
    text.remove_prefix(1);
    if (lead < 0x80) return lead;

    const size_t length = std::countl_one(lead);
    if (length < 2 || length > 4 || length > sequence.size()) return kReplacementCharacter;
    char32_t character = lead & (0x7F >> length);
    for (const uint8_t next : sequence.substr(1, length - 1)) {
        if ((next & 0xC0) != 0x80) return kReplacementCharacter;
        character = character << 6 | (next & 0x3F);
    }
    if (!IsCharacter(character) || EncodedLength(character) != length) return kReplacementCharacter;
    text.remove_prefix(length - 1);
    return character;
}

void AppendUtf8(std::string& text, char32_t character) {
    if (!IsCharacter(character)) character = kReplacementCharacter;
    constexpr uint8_t kLeadMarks[] = {0x00, 0xC0, 0xE0, 0xF0};
    size_t following = EncodedLength(character) - 1;
    text += static_cast<char>(kLeadMarks[following] | character >> (6 * following));
    while (following-- > 0) text += static_cast<char>(0x80 | (character >> (6 * following) & 0x3F));
}

size_t CountUtf8Characters(std::string_view text) {
    size_t count = 0;
    for (; !text.empty(); ++count) TakeUtf8Character(text);
    return count;
}

std::string_view CutUtf8ToBytes(std::string_view text, size_t maxBytes) {
    size_t kept = 0;
    for (std::string_view rest = text; !rest.empty(); kept = text.size() - rest.size()) {
        TakeUtf8Character(rest);
        if (text.size() - rest.size() > maxBytes) break;
    }
    return text.substr(0, kept);
}

std::string_view CutUtf8ToCharacters(std::string_view text, size_t maxCharacters) {
    std::string_view rest = text;
    for (; !rest.empty() && maxCharacters > 0; --maxCharacters) TakeUtf8Character(rest);
    return text.substr(0, text.size() - rest.size());
}

std::u16string Utf8ToUtf16(std::string_view text) {
    std::u16string units;
    while (!text.empty()) {
        const char32_t character = TakeUtf8Character(text);
        if (character < kSupplementary) {
            units += static_cast<char16_t>(character);
        } else {
            units += static_cast<char16_t>(kHighSurrogates + ((character - kSupplementary) >> 10));
            units += static_cast<char16_t>(kLowSurrogates + (character & 0x3FF));
        }
    }
    return units;
}

std::string Utf16ToUtf8(std::u16string_view units) {
    std::string text;
    for (size_t i = 0; i < units.size(); ++i) {
        char32_t character = units[i];
        const bool paired = character >= kHighSurrogates && character < kLowSurrogates && i + 1 < units.size() &&
                            units[i + 1] >= kLowSurrogates && units[i + 1] < kSurrogatesEnd;
        if (paired) character = kSupplementary + ((character - kHighSurrogates) << 10) + (units[++i] - kLowSurrogates);
        AppendUtf8(text, character);
    }
    return text;
}

}  // namespace common
