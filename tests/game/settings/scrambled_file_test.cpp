/*
 * Checks that texts and trees survive being saved to a file whose bytes are shifted by a key in
 * its header, and that damaged files are refused. The fixture works on both sides of the format:
 * Saved returns the raw bytes that a save produced, and Restored plants chosen bytes and loads
 * them. The later tests cover the plist layer on top, in scrambled and plain form.
 */
#include "game/settings/scrambled_file.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "game/settings/plist_maker.h"
#include "game/settings/plist_parser.h"
#include "tests/support/files/local_settings.h"

namespace {

using engine::Array;
using engine::Dictionary;
using engine::Ref;
using engine::String;

// The header is a 16-byte signature, three key bytes A, B and C at 16 to 18, and a four-byte
// length at 19. The text follows at 23.
constexpr std::size_t kKeyOffset = 16;
constexpr std::size_t kLengthOffset = 19;
constexpr std::size_t kTextOffset = 23;

class ScrambledFile : public testing::Test {
protected:
    std::string Saved(std::string_view text) {
        EXPECT_TRUE(Utils::saveXmlDataToEncFile(text, "file"));
        return m_settings.Dir().Read("file");
    }

    std::optional<std::string> Restored(const std::string& bytes) {
        m_settings.Dir().Write("file", bytes);
        return Utils::createXmlDataFromEncFile("file");
    }

    test::LocalSettings m_settings;
};

TEST_F(ScrambledFile, ShiftsTheTextByTheKeyInItsHeader) {
    // The signature is borrowed from a real save, so the test need not know it. The length is
    // little-endian, here 3, so "ignored" behind the third byte is not read. Undoing the shift of
    // 5 turns "fg" into "ab", and 0x02 wraps below zero to 0xFD.
    const std::string signature = Saved("").substr(0, kKeyOffset);
    // A = 200, B = 9, C = 7: every byte is stored 9 - 200 % 7 = 5 higher.
    EXPECT_EQ(Restored(signature + std::string("\xC8\x09\x07\x03\0\0\0", 7) + "fg\x02" + "ignored"), "ab\xFD");

    const std::string file = Saved("settings");
    EXPECT_EQ(file.size(), kTextOffset + 8);
    // No key byte may be zero; C is the divisor of the shift.
    EXPECT_EQ(file.substr(kKeyOffset, 3).find('\0'), std::string::npos);
    EXPECT_EQ(Restored(file), "settings");
}

TEST_F(ScrambledFile, RefusesDamage) {
    EXPECT_FALSE(Utils::loadDictFromEncFile("missing"));
    const std::string good = Saved("text");
    // A file cut at any point must fail, whether the cut falls in the header or in the text: sizes
    // 0 to 26 of 27 bytes.
    for (std::size_t size = 0; size < good.size(); ++size) EXPECT_FALSE(Restored(good.substr(0, size))) << size;

    // In turn: the first and last signature byte, a zero divisor, and a top length byte that
    // claims over two billion bytes or, read as a signed number, a negative count.
    const std::pair<std::size_t, char> faults[] = {
        {0, '!'}, {kKeyOffset - 1, '!'}, {kKeyOffset + 2, 0}, {kLengthOffset + 3, '\x7F'}, {kLengthOffset + 3, '\x80'}};
    for (const auto& [offset, byte] : faults) {
        std::string bad = good;
        bad[offset] = byte;
        EXPECT_FALSE(Restored(bad)) << offset;
    }
}

TEST_F(ScrambledFile, ReportsAWriteThatFails) {
    EXPECT_FALSE(Utils::saveXmlDataToEncFile("text", "no/such/folder"));
    EXPECT_FALSE(Utils::saveDictToEncFile(nullptr, "file"));
    // A failed save must not leave a file behind, not even an empty one.
    EXPECT_TRUE(std::filesystem::is_empty(m_settings.Dir().Path()));
}

TEST_F(ScrambledFile, KeepsATreeWithAwkwardTexts) {
    const Ref<Dictionary> account = new Dictionary;
    account->SetString("a<b&名", " 豆 & <子> ");
    account->SetString("empty", "");
    // Integers are not written, so of the three entries two come back.
    account->SetInteger("left out", 1);
    Array accounts;
    accounts.Add(account);
    accounts.Add(new String("last"));
    ASSERT_TRUE(Utils::saveArrayToEncFile(&accounts, "file"));

    const auto loaded = Utils::loadArrayFromEncFile("file");
    ASSERT_TRUE(loaded);
    ASSERT_EQ(loaded->Size(), 2u);
    EXPECT_EQ(loaded->At<Dictionary>(0)->Size(), 2u);
    EXPECT_EQ(loaded->At<Dictionary>(0)->GetString("a<b&名"), " 豆 & <子> ");
    EXPECT_EQ(loaded->At<String>(1)->Text(), "last");
}

TEST_F(ScrambledFile, HasAPlainFormToo) {
    Dictionary tree;
    tree.SetString("k", "v");
    EXPECT_EQ(XMLMaker::xmlDataWithDictionary(&tree),
              "<?xml version=\"1.0\"?>\n<plist version=\"1.0\"><dict><key>k</key><string>v</string></dict></plist>\n");

    const std::string path = m_settings.Dir().File("plain.xml");
    ASSERT_TRUE(XMLMaker::saveXmlWithDictionary(path, &tree));
    EXPECT_NE(m_settings.Dir().Read("plain.xml").find("encoding=\"UTF-8\""), std::string::npos);
    EXPECT_EQ(XMLParser().dictionaryWithContentsOfFile(path)->GetString("k"), "v");
}

TEST(PlistParser, ReadsMoreThanIsWrittenAndKeepsWhatPrecedesAnError) {
    // The date yields no entry, and parsing breaks off at the malformed tag after "lost". That
    // leaves n, yes, list and after, the four entries counted below.
    const auto tree = XMLParser().dictionaryWithXmlData(R"(<plist><dict>
        <key>n</key><integer>12</integer> <key>yes</key><true/> <key>when</key><date>never</date>
        <key>list</key><array><array><real>1.5</real></array><false/></array>
        <key>after</key><string>x</string> <key>lost</key><oops </dict></plist>)");
    ASSERT_TRUE(tree);
    EXPECT_EQ(tree->Size(), 4u);
    // Numbers and flags become strings: "12", then "1" for true, then "x".
    EXPECT_EQ(tree->GetString("n") + tree->GetString("yes") + tree->GetString("after"), "121x");
    EXPECT_EQ(tree->Find<Array>("list")->At<Array>(0)->At<String>(0)->Text(), "1.5");
    EXPECT_EQ(tree->Find<Array>("list")->At<String>(1)->Text(), "0");
    // A plist whose root is an array gives no dictionary.
    EXPECT_FALSE(XMLParser().dictionaryWithXmlData("<plist><array/></plist>"));
}

}  // namespace
