#include "common/utf8.h"

#include <gtest/gtest.h>

namespace common {
namespace {

TEST(Utf8, CutsAtWholeCharacters) {
    EXPECT_EQ(CutUtf8ToBytes("a地主", 6), "a地");
    EXPECT_EQ(CutUtf8ToBytes("a地主", 7), "a地主");
    EXPECT_EQ(CutUtf8ToBytes("地", 2), "");
    EXPECT_EQ(CutUtf8ToCharacters("é🃏主", 2), "é🃏");
}

TEST(Utf8, ConvertsToUtf16AndBack) {
    EXPECT_EQ(Utf8ToUtf16("aé地🃏"), u"aé地🃏");
    EXPECT_EQ(Utf16ToUtf8(u"aé地🃏"), "aé地🃏");
    EXPECT_EQ(Utf16ToUtf8(std::u16string(1, 0xD83C)), "\uFFFD");
}

TEST(Utf8, ReplacesEachDamagedByte) {
    for (const std::string_view damaged : {"\x80", "\xE5\x9C", "\xC0\x80", "\xED\xA0\x80", "\xF8\x88\x80\x80"}) {
        EXPECT_EQ(Utf8ToUtf16(damaged), std::u16string(damaged.size(), u'\uFFFD'));
    }
}

}  // namespace
}  // namespace common
