/*
 * Checks conversion between GBK and UTF-8, first through Utils and then through the RX_GBK_HELPER
 * functions with their lengths and null arguments, and the rectangle computed for a node.
 */
#include "game/settings/utils.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "game/settings/gbk_text.h"
#include "platform/engine/nodes/node.h"

namespace {

TEST(GbkText, ConvertsBothWaysUpToTheFirstZero) {
    const std::pair<std::string, std::string> gbkAndUtf8[] = {{"", ""}, {"a\xB0\xA1z", "a啊z"}, {"\xA1\xA4", "·"}};
    for (const auto& [gbk, utf8] : gbkAndUtf8) {
        EXPECT_EQ(Utils::GB2312ToUTF_8(gbk + '\0' + "rest"), utf8);
        EXPECT_EQ(Utils::UTF_8ToGB2312(utf8 + '\0' + "rest"), gbk);
    }
    // 0xB0 with no valid second byte passes through unchanged, both before 0x7F and at the end.
    EXPECT_EQ(Utils::GB2312ToUTF_8("\xB0\x7F\xB0"), "\xB0\x7F\xB0");
    // The snowman has no GBK code and becomes a question mark.
    EXPECT_EQ(Utils::UTF_8ToGB2312("☃一"), "?\xD2\xBB");
}

TEST(GbkText, HonoursLengthsAndNullArguments) {
    using namespace RX_GBK_HELPER;
    // The length counts bytes, so 2 covers one of the two characters.
    EXPECT_EQ(Gb2312ToUnicode("\xD2\xBB\xB0\xA1", 2), L"一");
    // Without an output the call still returns the size needed: two characters of three bytes.
    EXPECT_EQ(GB2312ToUTF_8(nullptr, "\xD2\xBB\xB0\xA1", kWholeText), 6u);
    std::string out = "earlier";
    EXPECT_EQ(UTF_8ToGB2312_Ex(out, nullptr, kWholeText), 0u);
    EXPECT_EQ(out, "");

    wchar_t code = 0;
    UTF_8ToUnicode(code, "啊");
    EXPECT_EQ(code, L'啊');
    UTF_8ToUnicode(code, nullptr);
    EXPECT_EQ(code, L'啊');
}

// Each text in a buffer of its own size, so that a read behind its zero is caught.
TEST(GbkText, ReadsNoSequenceFromATextThatEndsBeforeItsThirdByte) {
    // The last text holds the first two bytes of a three-byte character; the code must stay
    // untouched.
    for (const std::string text : {"", "a", "\xE5\x95"}) {
        const auto buffer = std::make_unique<char[]>(text.size() + 1);
        std::ranges::copy(text, buffer.get());
        wchar_t code = L'x';
        RX_GBK_HELPER::UTF_8ToUnicode(code, buffer.get());
        EXPECT_EQ(code, L'x') << text.size() << " bytes";
    }
}

TEST(SpriteRect, FollowsTheAnchorAndIgnoresScale) {
    const engine::Ref<engine::Node> node = new engine::Node;
    node->SetSize({40, 20});
    node->PlaceAt({100, 50}, {0.5, 1});
    node->SetScale(2);
    // The anchor shifts the corner: 100 - 0.5 * 40 = 80 and 50 - 1 * 20 = 30. The scale of 2
    // leaves 40 by 20 as it is.
    EXPECT_EQ(Utils::getSpriteRect(node), engine::Rect(80, 30, 40, 20));
    EXPECT_EQ(Utils::getSpriteRect(nullptr), engine::Rect());
}

}  // namespace
