/*
 * Covers the hall's text helpers: splitting and copying, conversion between GBK, UTF-8 and wide
 * characters, numbered placeholders, and the string table that builds on them. Small wrappers turn
 * the C-style calls with buffers and argument lists into strings that can be compared. The table
 * tests load XML from the save directory or the package and then read texts by id, plain or with
 * placeholders filled in. Arguments go in as GBK and results come out as UTF-8.
 */
#include <gtest/gtest.h>

#include "common/bytes.h"
#include "common/gbk.h"
#include "hall/runtime/text/gbk_helper.h"
#include "hall/runtime/text/placeholder_format.h"
#include "hall/runtime/text/res_manager.h"
#include "hall/runtime/text/string_manipulate.h"
#include "tests/support/hall/hall_services.h"

namespace LxGame {
namespace {

using Fields = std::vector<std::string>;

// The text is taken by value because the fields point into it, and they are copied into strings
// before it goes away. At most 8 fields may be asked for, the size of the array.
Fields Split(std::string text, int maxFields, bool verbose) {
    char* fields[8];
    const int count = StringManipulate<void>::Split(text.data(), ";,", fields, maxFields, verbose);
    return {fields, fields + count};
}

TEST(StringHelpers, Split) {
    EXPECT_EQ(Split(";a;,b;", 8, true), (Fields{"", "a", "", "b", ""}));
    EXPECT_EQ(Split(";a;,b;", 8, false), (Fields{"a", "b"}));
    // What lies beyond the last field is dropped and not kept as part of it.
    EXPECT_EQ(Split("a;b;c;d", 2, true), (Fields{"a", "b"}));
    EXPECT_EQ(Split("", 8, true), Fields{});
}

TEST(StringHelpers, CopyRefusesWhatFormatCuts) {
    char buffer[4] = "old";
    EXPECT_FALSE(StringCopy(buffer, sizeof buffer, "four"));
    EXPECT_STREQ(buffer, "old");
    EXPECT_TRUE(StringCopy(buffer, sizeof buffer, "new"));
    EXPECT_STREQ(buffer, "new");
    // "1234:" is cut to three characters and the call still succeeds, where StringCopy refuses
    // "four" outright.
    EXPECT_TRUE(SmartStringFormat(buffer, sizeof buffer, 0, "%d:", 1234));
    EXPECT_STREQ(buffer, "123");
}

TEST(HallGbk, UsesLookAlikesAndCountsWithoutABuffer) {
    // The bullet has no counterpart and becomes a question mark, while the cent sign and the
    // raised 2 turn into similar characters. The expected literal is split because a 2 right
    // behind \xE9 would be read as part of the escape.
    EXPECT_EQ(GBK_HELPER::UTF_8ToGB2312("•é¢²"),
              "?\xA8\xA6\xA1\xE9"
              "2");
    EXPECT_EQ(UTF_8ToGB2312(nullptr, "•é", GBK_HELPER::kWholeText), 3u);
    // Three bytes hold one whole character and a lone lead byte, which is passed through as it is.
    EXPECT_EQ(GBK_HELPER::GB2312ToUTF_8("\xB0\xA1\xB0\xA1", 3), "啊\xB0");

    std::string out = "old";
    EXPECT_EQ(GB2312ToUTF_8_Ex(out, nullptr, 4), 0u);
    EXPECT_EQ(out, "old");
    EXPECT_EQ(UnicodeToGB2312_Ex(out, L"\x4E00", 1), 2u);
    EXPECT_EQ(out, "\xD2\xBB");

    wchar_t code = L'x';
    UTF_8ToUnicode(code, nullptr);
    EXPECT_EQ(code, L'x');
    UTF_8ToUnicode(code, "啊");
    EXPECT_EQ(code, L'\x554A');
}

TEST(HallGbk, CheckerCutsAtALoneLeadByte) {
    char terminated[] = "a\xB0\xA1\xB0";
    EXPECT_STREQ(GBKStringCheker(terminated, GBK_HELPER::kWholeText), "a\xB0\xA1");
    char full[] = {'a', '\xB0'};
    // The array has no closing zero. The cut puts one in place of the lone lead byte, so the
    // comparison ends inside the array.
    EXPECT_STREQ(GBKStringCheker(full, sizeof full), "a");
}

// In a process of its own, since the table stays replaced.
TEST(HallGbkDeathTest, OnlyAWholeFileReplacesTheTable) {
    const test::TempDir dir;
    const std::string table(sizeof(common::gbk::Table), '\x41');
    // One byte less than the table is refused, and the lookup after it still gives the old
    // character.
    EXPECT_FALSE(InitCodeTableFromeFile(dir.Write("short", table.substr(1)).c_str()));
    EXPECT_EQ(GBK_HELPER::Gb2312ToUnicode("\xB0\xA1"), L"\x554A");

    const std::string whole = dir.Write("whole", table);
    const auto replaces = [&] {
        return InitCodeTableFromeFile(whole.c_str()) && GBK_HELPER::Gb2312ToUnicode("\xB0\xA1") == L"\x4141";
    };
    EXPECT_EXIT(_exit(replaces() ? 0 : 1), testing::ExitedWithCode(0), "");
}

std::string Formatted(const char* text, int size, ...) {
    // The filling makes sure that a zero found at the returned length was written by the call.
    std::vector<char> buffer(size, 'x');
    va_list arguments;
    va_start(arguments, size);
    const int length = FormatPlaceholders(text, buffer.data(), size, arguments);
    va_end(arguments);
    EXPECT_EQ(buffer[length], '\0');
    return std::string(buffer.data(), length);
}

TEST(Placeholders, TakeTheirArgumentsByNumber) {
    // The number picks the argument, the letter its type, and what follows the letter is the
    // format's width or precision, so d03 prints 7 as 007.
    EXPECT_EQ(Formatted("$@2s$说$@1d03$，$@1D$", 99, 7, "\xB0\xA1"), "啊说007，7");
    EXPECT_EQ(Formatted("$@1c$ $@2u$ $@3f.1$ $@4lf$", 99, 0x141, -1, 2.25, 0.5), "A 4294967295 2.2 0.500000");
    // The # hides the first argument, yet it must still be taken from the list or the second would
    // be read from the wrong place.
    EXPECT_EQ(Formatted("a$@1s#$b$@2d$", 99, "hidden", 5), "ab5");
    // Number 3 stays as text here, where number 2 has no placeholder that is replaced: x is no
    // known type and the last one lacks its closing $.
    EXPECT_EQ(Formatted("$@1d$ $@3d$ $@2x$ $@2d", 99, 1), "1 $@3d$ $@2x$ $@2d");
}

TEST(Placeholders, NeitherArgumentsNorFlagsCanReachForMoreArguments) {
    EXPECT_EQ(Formatted("100% $@1s$", 99, "%s $@2s$"), "100% %s $@2s$");
    EXPECT_EQ(Formatted("$@1d%n$", 99, 1), "$@1d%n$");
    // The first use settles the type of an argument. Were the second taken at its word, the
    // integer 4 would be read as a pointer.
    EXPECT_EQ(Formatted("$@1d$ $@1s$", 99, 4), "4 4");
}

TEST(Placeholders, TheResultIsCutBetweenCharacters) {
    EXPECT_EQ(Formatted("$@1s$", 8, "abcdefghijk"), "abcdef");
    // The text and its zero would fit into 10 bytes exactly, but the result is kept to the size
    // less 2. That leaves 8, and the third character would end at 9.
    EXPECT_EQ(Formatted("斗地主", 10), "斗地");
    EXPECT_EQ(Formatted("abc", 1), "");
}

class StringTableTest : public test::HallServicesTest {
protected:
    StringTableTest() { CreateResManager(&m_table); }
    ~StringTableTest() override { ReleaseResManager(&m_table); }

    bool Load(const std::string& xml) { return m_table->Initialize(saveDir.Write("table.xml", xml).c_str()); }

    std::string TextOf(unsigned id, int size = 2000) {
        std::string text(size, '\0');
        // LoadString answers the number of bytes and can fill the buffer to its end, so the text
        // is cut by that number and not at a zero.
        text.resize(m_table->LoadString(id, text.data(), size));
        return text;
    }

    std::string Filled(unsigned id, ...) {
        char text[1024];
        va_list arguments;
        va_start(arguments, id);
        m_table->LoadStringByFormat(id, text, sizeof text, arguments);
        va_end(arguments);
        return text;
    }

    IResManager* m_table = nullptr;
};

TEST_F(StringTableTest, TheFirstTextOfAnIdStaysWhateverComesLater) {
    ASSERT_TRUE(Load("<nox><String><a id='1' str='0123456789'/><b id='1' str='no'/><c id='2' str='" +
                     std::string(1100, 'x') + "'/></String></nox>"));
    EXPECT_FALSE(Load("<NOX><String><a id='3' str='cut"));
    EXPECT_FALSE(Load("<NOX><Other/></NOX>"));
    EXPECT_FALSE(m_table->Initialize("missing.xml"));
    // Neither the second text with id 1 nor the failed loads in between changed the table.
    EXPECT_EQ(TextOf(1, 4), "0123");
    EXPECT_EQ(TextOf(2).size(), 1024u);
    EXPECT_EQ(Filled(3), "");
}

TEST_F(StringTableTest, ThePackageHoldsEveryTextOfTheHall) {
    ASSERT_TRUE(m_table->Initialize("NSDKConfig/string.xml"));
    const std::pair<unsigned, unsigned> ranges[] = {{0, 9}, {11, 31}, {44, 50}, {52, 54}, {102, 102}, {1102, 1103}};
    for (const auto& [first, last] : ranges) {
        for (unsigned id = first; id <= last; ++id) {
            const std::string text = TextOf(id);
            EXPECT_FALSE(text.empty()) << id;
            // A text with a character that GBK lacks would not survive the way there and back.
            EXPECT_EQ(common::gbk::ToUtf8(common::gbk::FromUtf8(text)), text);
            EXPECT_TRUE(id > 6 || text.size() < 64) << "a kick refusal is loaded into 64 bytes: " << id;
        }
    }
    EXPECT_EQ(Filled(13, 3, "\xB0\xA1", "10001", 2), "3级会员啊（10001）的等级高于您（2级），已请您离开牌桌。");
}

}  // namespace
}  // namespace LxGame
