#include "common/gbk.h"

#include <gtest/gtest.h>
#include <iconv.h>

namespace common::gbk {
namespace {

// Empty when the C library has no character for the pair.
std::string ThroughIconv(iconv_t converter, std::string gbk) {
    char utf8[8] = "";
    char* in = gbk.data();
    char* out = utf8;
    size_t inLeft = gbk.size();
    size_t outLeft = sizeof utf8 - 1;
    iconv(converter, &in, &inLeft, &out, &outLeft);
    return utf8;
}

TEST(Gbk, EveryPairComesBackAndIsEitherIconvsCharacterOrPrivate) {
    const iconv_t converter = iconv_open("UTF-8", "GBK");
    for (int pair = 0; pair <= 0xFFFF; ++pair) {
        if (!IsPair(pair)) continue;
        const std::string gbk = {static_cast<char>(pair), static_cast<char>(pair >> 8)};
        const std::string expected = ThroughIconv(converter, gbk);
        const wchar_t code = ToWide(gbk)[0];
        ASSERT_TRUE(expected.empty() ? code >= 0xE000 && code <= 0xE864 : ToUtf8(gbk) == expected) << pair;
        ASSERT_EQ(FromUtf8(ToUtf8(gbk)), gbk) << pair;
    }
    iconv_close(converter);
}

TEST(Gbk, PrivateCodesAreThoseOfCodePage936) {
    EXPECT_EQ(ToWide("\xAA\xA1\xF8\xA1\xA1\x40\xA2\xAB\xD7\xFA\xFE\xA0"), L"\xE000\xE234\xE4C6\xE766\xE810\xE864");
    EXPECT_EQ(FromWide(L"a\x4E00\xE000"), "a\xD2\xBB\xAA\xA1");
}

TEST(Gbk, BytesThatFormNoCharacterPassThrough) {
    EXPECT_EQ(ToUtf8("\xB0\xA1\xA1\xA4\xB0"), "啊·\xB0");
    EXPECT_EQ(ToUtf8("\x81\x7F"), "\x81\x7F");
    EXPECT_EQ(FromUtf8("啊\xE5\x95"), "\xB0\xA1\xE5\x95");
    EXPECT_EQ(FromUtf8("\xE5xy\x80"), "\xE5xy\x80");
}

TEST(Gbk, CharactersWithoutAFormBecomeOneQuestionMark) {
    EXPECT_EQ(FromUtf8("a☃b😀c¢"), "a?b?c?");
    EXPECT_EQ(FromUtf8(nullptr, "☃啊"), 3u);
}

}  // namespace
}  // namespace common::gbk
