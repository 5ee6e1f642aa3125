/*
 * Feeds NTMConfig text from memory or from a file, and checks what its sections and typed getters
 * return and what it writes back. Parsing keeps sections and keys in the order of their first
 * appearance, and a repeated name changes the value in its old place. A text that breaks a limit
 * closes the whole object, including the sections read before the damage. The getters then return
 * false and give the caller's default.
 */
#include <gtest/gtest.h>

#include "common/bytes.h"
#include "hall/runtime/text/ntm_config.h"
#include "tests/support/files/temp_dir.h"

namespace LxGame {
namespace {

// Passes the length explicitly, so a zero byte inside the text does not end it.
bool Parse(NTMConfig& config, const std::string& text) {
    return config.Open(common::AsBytes(text).data(), static_cast<int>(text.size()));
}

TEST(ConfigParser, FollowsTheLineRules) {
    const struct {
        // A value ends at a blank ("1 more" gives 1), and a reopened section goes on where it was.
        // Lines that start with #, keys before the first section, and entries without a name or a
        // value are left out. A name with no equals sign runs on into the next line.
        std::string text;
        // The keys of section S in their stored order, so a=4 after c=3 still shows as "a:4,c:3,".
        // A value of 300 characters is cut to 255.
        std::string pairsOfS;
    } cases[] = {
        {"[S] rest\r\n  a = 1 more\r\n#b=2\nc\t=\t3", "a:1,c:3,"},
        {"early=1\n[S]\na=1\n[T]\nb=2\n[S]\nc=3\na=4\n", "a:4,c:3,"},
        {"[S]\n\ttabbed=1\nempty=\n=2\na=1\n", "a:1,"},
        {"[S]\nabc\ndef=1\nno equals sign", "abc\ndef:1,"},
        {std::string("[S]\n\0\xFF", 6) + "a=1", "a:1,"},
        {"[S]\na=" + std::string(300, 'v') + "\nb=2", "a:" + std::string(255, 'v') + ",b:2,"},
    };
    // Shared by all the cases, so a key left over from the previous text would show up in the next
    // result.
    NTMConfig config;
    for (const auto& [text, expected] : cases) {
        ASSERT_TRUE(Parse(config, text)) << text;
        std::string pairs;
        // The section is used without a null check, so each case's text must contain [S].
        for (const auto& [key, value] : config.GetSection("S")->keys) pairs += key + ":" + value + ",";
        EXPECT_EQ(pairs, expected);
    }
}

TEST(ConfigParser, DamagedTextLeavesItClosed) {
    const std::string good = "[S]\na=1\n";
    NTMConfig config;
    // The longest names that pass: 33 characters for a section and 255 for a key. The loop below
    // tries 34 and 256, and a bracket that is never closed.
    EXPECT_TRUE(Parse(config, "[" + std::string(33, 's') + "]\n" + std::string(255, 'k') + "=1"));
    for (const std::string& rest :
         {"[" + std::string(34, 's') + "]", std::string(256, 'k') + "=1", std::string("[cut")}) {
        // Starts at 0 so that the -1 proves the getter stored the default although it returned
        // false.
        int value = 0;
        EXPECT_FALSE(Parse(config, good + rest));
        EXPECT_FALSE(config.GetInteger("S", "a", value, -1));
        EXPECT_EQ(value, -1);
    }
    EXPECT_FALSE(Parse(config, ""));
    EXPECT_FALSE(config.Open("no such file"));
}

TEST(ConfigParser, WritesAFileThatItReadsBack) {
    const test::TempDir dir;
    NTMConfig writer;
    writer.WriteInteger("S", "i", -7);
    writer.WriteFloat("T", "f", 1.5F);
    writer.WriteBoolean("S", "b", true);
    ASSERT_TRUE(writer.Write(dir.File("a.ini")));
    // S was written to, then T, then S again: the second key joins the first section and opens no
    // new one.
    EXPECT_EQ(dir.Read("a.ini"), "[S]\ni\t= -7\nb\t= True\n[T]\nf\t= 1.500000\n");
    testing::internal::CaptureStderr();
    // The directory "no" does not exist, so the file cannot be created.
    EXPECT_FALSE(writer.Write(dir.File("no/a.ini")));
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Can't Open " + dir.File("no/a.ini") + " file!\n");

    const NTMConfig reader(dir.File("a.ini").c_str());
    int integer = 0;
    float real = 0;
    bool flag = false;
    EXPECT_TRUE(reader.GetInteger("S", "i", integer, 0) && integer == -7);
    EXPECT_TRUE(reader.GetFloat("T", "f", real, 0) && real == 1.5F);
    EXPECT_TRUE(reader.GetBoolean("S", "b", flag, false) && flag);
    // The text is -7, not True: the call succeeds and reads false, and the default of true is not
    // used.
    EXPECT_TRUE(reader.GetBoolean("S", "i", flag, true) && !flag);
    // Section names are case-sensitive.
    EXPECT_FALSE(reader.GetInteger("s", "i", integer, 0));
}

// Tens of thousands of sections, or of keys in one, are read and found in near-linear time, in their order.
TEST(ConfigParser, KeepsTheOrderOfAVeryLargeFile) {
    constexpr int kCount = 30'000;
    std::string text;
    std::string written;
    for (int i = 0; i < kCount; ++i) {
        const std::string number = std::to_string(i);
        text += "[s" + number + "]\nk=" + number + "\n";
        // Section s0 is opened again at the very end of the text, so its new value is expected in
        // the first place, not the last.
        written += "[s" + number + "]\nk\t= " + (i == 0 ? "again" : number) + "\n";
    }
    written += "[wide]\n";
    text += "[wide]\n";
    for (int i = 0; i < kCount; ++i) {
        const std::string number = std::to_string(i);
        text += "k" + number + "=" + number + "\n";
        written += "k" + number + "\t= " + number + "\n";
    }
    text += "[s0]\nk=again\n";

    const test::TempDir dir;
    NTMConfig config;
    ASSERT_TRUE(Parse(config, text));
    int value = 0;
    EXPECT_TRUE(config.GetInteger("s29999", "k", value, -1) && value == 29'999);
    EXPECT_TRUE(config.GetInteger("wide", "k12345", value, -1) && value == 12'345);
    // The section is full of keys that begin with k, but only a whole name matches.
    EXPECT_FALSE(config.GetInteger("wide", "k", value, -1));
    ASSERT_TRUE(config.Write(dir.File("large.ini")));
    EXPECT_EQ(dir.Read("large.ini"), written);
}

}  // namespace
}  // namespace LxGame
