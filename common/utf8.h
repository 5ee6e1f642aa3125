// Walking, cutting and converting UTF-8 text that may be damaged.
#pragma once

#include <string>
#include <string_view>

namespace common {

inline constexpr char32_t kReplacementCharacter = 0xFFFD;

// Removes the first character from a text that is not empty. A byte that starts no valid sequence is removed alone and
// gives the replacement character.
char32_t TakeUtf8Character(std::string_view& text);
void AppendUtf8(std::string& text, char32_t character);

size_t CountUtf8Characters(std::string_view text);

// The longest start of the text, in whole characters, within the limit.
std::string_view CutUtf8ToBytes(std::string_view text, size_t maxBytes);
std::string_view CutUtf8ToCharacters(std::string_view text, size_t maxCharacters);

std::u16string Utf8ToUtf16(std::string_view text);
std::string Utf16ToUtf8(std::u16string_view text);

}  // namespace common
