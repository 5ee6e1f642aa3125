/*
 * Converts text one symbol at a time: a Take function cuts a character or a raw byte off the front
 * of the source, and a Put function encodes it for the target. UTF-8 and GBK meet in 16-bit code
 * points, which the table maps to and from pairs. The buffer forms do the work and count units as
 * they go; the string forms run them twice through Collect.
 */
#include "common/gbk.h"

#include <algorithm>

namespace common::gbk {
namespace {

// Writes units to a buffer, or only counts them when there is none.
template <class Unit>
class Output {
public:
    explicit Output(Unit* buffer) : m_buffer(buffer) {}

    void Put(unsigned unit) {
        if (m_buffer) m_buffer[m_count] = static_cast<Unit>(unit);
        ++m_count;
    }

    size_t Count() const { return m_count; }

private:
    Unit* m_buffer;
    size_t m_count = 0;
};

// A character of the source, or a single byte of it that is to be passed on as it is.
struct Symbol {
    // A code point, or the byte itself when isRawByte is set.
    uint16_t value;
    bool isRawByte;
};

Symbol Take(std::string_view& text, size_t byteCount, Symbol symbol) {
    text.remove_prefix(byteCount);
    return symbol;
}

Symbol TakeRawByte(std::string_view& text) {
    return Take(text, 1, {static_cast<uint8_t>(text[0]), true});
}

Symbol TakeGbk(std::string_view& text, const Table& table) {
    // A lone last byte gives pair 0, which IsPair refuses, so it goes out raw and text[1] is never
    // read past the end.
    const uint16_t pair = text.size() >= 2 ? MakePair(text[0], text[1]) : 0;
    return IsPair(pair) ? Take(text, 2, {table[pair].codeOfPair, false}) : TakeRawByte(text);
}

size_t SequenceLength(uint8_t lead) {
    // ASCII, stray continuation bytes and bytes from 0xF8 up count as one, which TakeUtf8 passes
    // on raw.
    if (lead < 0xC0 || lead >= 0xF8) return 1;
    return lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
}

bool IsContinuation(char byte) {
    return (byte & 0xC0) == 0x80;
}

Symbol TakeUtf8(std::string_view& text) {
    const size_t length = SequenceLength(text[0]);
    if (length == 1 || length > text.size()) return TakeRawByte(text);
    const std::string_view rest = text.substr(1, length - 1);
    // Only the lead byte is given up here, so the bytes after it are examined afresh and a valid
    // character among them survives.
    if (!std::ranges::all_of(rest, IsContinuation)) return TakeRawByte(text);

    // The mask strips the length marker from the lead: 0x1F for two bytes, 0x0F for three, 0x07
    // for four. E4 B8 AD starts as 4, becomes 0x138, then 0x4E2D.
    uint32_t code = text[0] & (0x7F >> length);
    for (char byte : rest) code = code << 6 | (byte & 0x3F);
    // Table indexes and Symbol values have 16 bits; without this the cast would turn the code into
    // an unrelated character.
    if (code > 0xFFFF) code = kReplacement;
    return Take(text, length, {static_cast<uint16_t>(code), false});
}

void PutUtf8(Output<char>& out, uint16_t code) {
    if (code < 0x80) return out.Put(code);
    if (code < 0x800) {
        out.Put(0xC0 | code >> 6);
    } else {
        out.Put(0xE0 | code >> 12);
        out.Put(0x80 | (code >> 6 & 0x3F));
    }
    out.Put(0x80 | (code & 0x3F));
}

void PutGbk(Output<char>& out, uint16_t code, const Table& table) {
    const uint16_t gbk = table[code].gbkOfCode;
    // The lead byte sits in the low half of a pair, so it goes out first. An entry up to 0xFF is a
    // single byte and has no trail.
    out.Put(gbk & 0xFF);
    if (gbk > 0xFF) out.Put(gbk >> 8);
}

// Runs a buffer form twice: once to size the string and once to fill it.
template <class Unit, class Source>
std::basic_string<Unit> Collect(size_t (*convert)(Unit*, Source, const Table&), Source source, const Table& table) {
    // The null buffer makes the first run count only. Both runs must see the same source and
    // table, or the second could write past the string.
    std::basic_string<Unit> result(convert(nullptr, source, table), Unit());
    convert(result.data(), source, table);
    return result;
}

}  // namespace

size_t ToUtf8(char* out, std::string_view gbk, const Table& table) {
    Output output(out);
    while (!gbk.empty()) {
        const Symbol symbol = TakeGbk(gbk, table);
        // A raw byte must bypass PutUtf8, which would turn 0x80 into the two bytes C2 80.
        symbol.isRawByte ? output.Put(symbol.value) : PutUtf8(output, symbol.value);
    }
    return output.Count();
}

size_t FromUtf8(char* out, std::string_view utf8, const Table& table) {
    Output output(out);
    while (!utf8.empty()) {
        const Symbol symbol = TakeUtf8(utf8);
        symbol.isRawByte ? output.Put(symbol.value) : PutGbk(output, symbol.value, table);
    }
    return output.Count();
}

size_t ToWide(wchar_t* out, std::string_view gbk, const Table& table) {
    Output output(out);
    while (!gbk.empty()) output.Put(TakeGbk(gbk, table).value);
    return output.Count();
}

size_t FromWide(char* out, std::wstring_view wide, const Table& table) {
    Output output(out);
    for (wchar_t unit : wide) PutGbk(output, static_cast<uint16_t>(unit), table);
    return output.Count();
}

std::string ToUtf8(std::string_view gbk, const Table& table) {
    return Collect<char>(ToUtf8, gbk, table);
}

std::string FromUtf8(std::string_view utf8, const Table& table) {
    return Collect<char>(FromUtf8, utf8, table);
}

std::wstring ToWide(std::string_view gbk, const Table& table) {
    return Collect<wchar_t>(ToWide, gbk, table);
}

std::string FromWide(std::wstring_view wide, const Table& table) {
    return Collect<char>(FromWide, wide, table);
}

std::string_view CutToBytes(std::string_view gbk, size_t maxBytes) {
    size_t length = 0;
    while (length < gbk.size() && gbk[length] != '\0') {
        // A lead byte claims its trail too, so a pair is never split: with two pairs and a limit
        // of 3, the second would end at 4 and the cut stays at 2. A lead that ends the text may
        // push length one past it, which substr clamps.
        const size_t next = length + (IsLeadByte(static_cast<uint8_t>(gbk[length])) ? 2 : 1);
        if (next > maxBytes) break;
        length = next;
    }
    return gbk.substr(0, length);
}

std::wstring Utf8ToWide(std::string_view utf8) {
    std::wstring wide;
    while (!utf8.empty()) wide += static_cast<wchar_t>(TakeUtf8(utf8).value);
    return wide;
}

size_t CodeToUtf8(char* out, uint16_t code) {
    Output output(out);
    PutUtf8(output, code);
    return output.Count();
}

}  // namespace common::gbk
