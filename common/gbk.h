// GBK (code page 936, with its user-defined areas) to and from UTF-8 and wide text.
// Bytes that form no character of the source encoding pass through unchanged.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace common::gbk {

// A pair holds its lead byte in the low half and its trail byte in the high half.
constexpr uint16_t MakePair(uint8_t lead, uint8_t trail) {
    return static_cast<uint16_t>(lead | trail << 8);
}

constexpr bool IsLeadByte(uint8_t byte) {
    return byte >= 0x81 && byte <= 0xFE;
}

constexpr bool IsPair(uint16_t pair) {
    const int trail = pair >> 8;
    return IsLeadByte(pair & 0xFF) && trail >= 0x40 && trail <= 0xFE && trail != 0x7F;
}

// The ideograph area of GB2312.
constexpr bool IsGb2312Pair(uint16_t pair) {
    const int lead = pair & 0xFF;
    const int trail = pair >> 8;
    return lead >= 0xB0 && lead <= 0xF7 && trail >= 0xA1 && trail <= 0xFE;
}

// What a character without a GBK form turns into.
constexpr char kReplacement = '?';

struct TableEntry {
    uint16_t codeOfPair;  // the code point of the pair that equals the entry's index
    uint16_t gbkOfCode;   // the pair, or below 0x100 the byte, of the code point that equals it
};
using Table = std::array<TableEntry, 0x10000>;
static_assert(sizeof(Table) == 262144);

// Built on first use; safe from any thread.
const Table& StandardTable();

std::string ToUtf8(std::string_view gbk, const Table& table = StandardTable());
std::string FromUtf8(std::string_view utf8, const Table& table = StandardTable());
std::wstring ToWide(std::string_view gbk, const Table& table = StandardTable());
// Only the low 16 bits of each unit count.
std::string FromWide(std::wstring_view wide, const Table& table = StandardTable());

// The same into a buffer, without a terminator and without allocating. Each answers the number of
// units of the result; with a null `out` it only counts.
size_t ToUtf8(char* out, std::string_view gbk, const Table& table = StandardTable());
size_t FromUtf8(char* out, std::string_view utf8, const Table& table = StandardTable());
size_t ToWide(wchar_t* out, std::string_view gbk, const Table& table = StandardTable());
size_t FromWide(char* out, std::wstring_view wide, const Table& table = StandardTable());

// The longest start of a GBK text, in whole characters, within the limit. The text ends at a zero byte.
std::string_view CutToBytes(std::string_view gbk, size_t maxBytes);

// UTF-8 as far as the table reaches. A character beyond U+FFFF reads as kReplacement.
std::wstring Utf8ToWide(std::string_view utf8);
// Writes one to three bytes and answers how many.
size_t CodeToUtf8(char* out, uint16_t code);

}  // namespace common::gbk
