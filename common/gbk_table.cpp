// Builds the two-way table from the C library's GBK converter, and adds what that one leaves out.
#include <iconv.h>

#include <cstdio>

#include "common/gbk.h"

namespace common::gbk {
namespace {

struct Area {
    int firstLead, lastLead, firstTrail, lastTrail;
};

constexpr Area kAllPairs = {0x81, 0xFE, 0x40, 0xFE};

// Code page 936 numbers its characterless pairs from U+E000 up: first the three user-defined
// areas, then every gap that is left.
constexpr uint16_t kFirstPrivateCode = 0xE000;
constexpr Area kPrivateAreas[] = {
    {0xAA, 0xAF, 0xA1, 0xFE}, {0xF8, 0xFE, 0xA1, 0xFE}, {0xA1, 0xA7, 0x40, 0xA0}, kAllPairs};

template <class Visit>
void ForEachPair(const Area& area, Visit visit) {
    for (int lead = area.firstLead; lead <= area.lastLead; ++lead) {
        for (int trail = area.firstTrail; trail <= area.lastTrail; ++trail) {
            const uint16_t pair = MakePair(static_cast<uint8_t>(lead), static_cast<uint8_t>(trail));
            if (IsPair(pair)) visit(pair);
        }
    }
}

void Link(Table& table, uint16_t pair, uint16_t code) {
    table[pair].codeOfPair = code;
    table[code].gbkOfCode = pair;
}

// 0 for a pair that holds no character.
uint16_t Convert(iconv_t converter, uint16_t pair) {
    char gbk[] = {static_cast<char>(pair), static_cast<char>(pair >> 8)};
    wchar_t code = 0;
    char* in = gbk;
    char* out = reinterpret_cast<char*>(&code);
    size_t inLeft = sizeof gbk;
    size_t outLeft = sizeof code;
    iconv(converter, &in, &inLeft, &out, &outLeft);
    return static_cast<uint16_t>(code);
}

// False when the C library has no GBK converter.
bool AddCharacters(Table& table) {
    const iconv_t converter = iconv_open("WCHAR_T", "GBK");
    if (converter == reinterpret_cast<iconv_t>(-1)) return false;
    ForEachPair(kAllPairs, [&](uint16_t pair) {
        if (const uint16_t code = Convert(converter, pair)) Link(table, pair, code);
    });
    iconv_close(converter);
    return true;
}

void AddPrivateCodes(Table& table) {
    uint16_t nextCode = kFirstPrivateCode;
    for (const Area& area : kPrivateAreas) {
        ForEachPair(area, [&](uint16_t pair) {
            if (table[pair].codeOfPair == 0) Link(table, pair, nextCode++);
        });
    }
}

struct BuiltTable {
    BuiltTable() {
        for (size_t code = 0; code < table.size(); ++code) {
            table[code].gbkOfCode = static_cast<uint16_t>(code < 0x80 ? code : kReplacement);
        }
        if (AddCharacters(table)) {
            AddPrivateCodes(table);
        } else {
            std::fputs("kestr: the C library has no GBK converter; Chinese texts will show as question marks\n",
                       stderr);
            ForEachPair(kAllPairs, [this](uint16_t pair) { table[pair].codeOfPair = kReplacement; });
        }
    }

    Table table{};
};

}  // namespace

const Table& StandardTable() {
    static const BuiltTable built;
    return built.table;
}

}  // namespace common::gbk
