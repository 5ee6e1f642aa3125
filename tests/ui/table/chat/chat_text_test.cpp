/*
 * Checks how face codes in a chat line become two-space gaps with sprites over them.
 * ReplaceFaceCodes finds each gap's row and offset by counting character widths, while the items
 * break their lines by measuring the font, so the tests cover the counting alone and then both
 * together.
 */
#include "tests/ui/table/chat/chat_fixture.h"
#include "ui/table/chat/chat_resources.h"
#include "ui/table/chat/chat_text_item_sprite.h"
#include "ui/table/chat/chat_word_cell_items_sprite.h"

namespace {

// The items are built inside the panel, which loads the sheet first.
class ChatText : public Chat {
protected:
    ChatText() { engine::Pictures::Shared().LoadSheet(chat::kSheet); }
};
using Faces = std::vector<chat::FaceSlot>;

// Looks at direct children only and keeps their order, so index 0 is the first match.
template <class T>
std::vector<T*> ChildrenOf(const engine::Node& node) {
    std::vector<T*> found;
    for (engine::Node* child : node.Children()) {
        if (auto* match = dynamic_cast<T*>(child)) found.push_back(match);
    }
    return found;
}

TEST_F(ChatText, CodesBecomeGaps) {
    // A face slot is face, row and x; an area is width, first row's width and most rows. A gap and
    // two narrow characters each take 34, a wide character 28. In "ab/wx/se" the first face ends
    // exactly at 68 and the second wraps. With {68, 40, 2} the first row starts at 28, and /ll
    // stays text because it would need a third row.
    const struct {
        std::string text;
        chat::TextArea area;
        std::string prepared;
        Faces faces;
    } cases[] = {
        {"/kukab/N/?/", {238}, "  ab  /?/", {{16, 0, 0}, {88, 0, 68}}},
        {"/qiang/shuai", {238}, "    ", {{79, 0, 0}, {36, 0, 34}}},
        {"好é/wx", {238}, "好é  ", {{0, 0, 56}}},
        {"ab/wx/se", {68}, "ab    ", {{0, 0, 34}, {2, 1, 0}}},
        {"abc/wx", {68}, "abc   ", {{0, 1, 0}}},
        {"好好/wx", {68}, "好好  ", {{0, 1, 0}}},
        {"/wx/se/dy/ll", {68, 40, 2}, "      /ll", {{0, 0, 28}, {2, 1, 0}, {4, 1, 34}}},
        {"好/wx", {5}, "好  ", {{0, 1, 0}}},
    };
    for (const auto& row : cases) {
        const chat::PreparedText prepared = chat::ReplaceFaceCodes(row.text, row.area);
        EXPECT_EQ(prepared.text, row.prepared) << row.text;
        EXPECT_EQ(prepared.faces, row.faces) << row.text;
    }
}

// The faces are placed by counting and the lines are broken by measuring, so the font must agree with the count.
TEST_F(ChatText, AFaceSitsInItsGapWhereverTheLineBreaks) {
    std::string wide;
    // Nine wide counts times sixteen narrow ones move the gap across the row's end in small steps.
    for (int wides = 0; wides < 9; ++wides, wide += "牌") {
        for (size_t narrows = 0; narrows < 16; ++narrows) {
            const std::string text = wide + std::string(narrows, 'i') + "/wx!";
            const auto* item = ChatTextItemSprite::createMixWordItemWithData(Utils::UTF_8ToGB2312(text), 238, 28, 10);
            const engine::Sprite* face = ChildrenOf<engine::Sprite>(*item).at(0);
            const auto lines = ChildrenOf<engine::Label>(*item);
            // A face and the label of its row share the same Y, which tells on which line the face
            // was put.
            const auto line = std::ranges::find(lines, face->Y(), &engine::Node::Y);
            ASSERT_NE(line, lines.end()) << text;

            // The text has no other spaces, so the first pair is the gap.
            const size_t gap = (*line)->Text().find("  ");
            ASSERT_NE(gap, std::string::npos) << text;
            EXPECT_NEAR(face->X(), engine::Label::Measure((*line)->Text().substr(0, gap), chat::kLineFont, 28).width, 3)
                << text;
        }
    }
}

TEST_F(ChatText, ARecordTakesTwoRowsAtMostAndAnOverlongNickTakesTheFirst) {
    // Records are numbered in the order added: 0 is this one, 1 the one with the long nick.
    settings->addChatRecord("nick:", std::string(100, 'm'));
    settings->addChatRecord(Utils::UTF_8ToGB2312("一二三四五六七八九十:"), "hello there, all of you");

    const auto* usual = ChatWordCellItemsSprite::createChatRecWordCellItems(528, 78, 0);
    const auto lines = ChildrenOf<engine::Label>(*ChildrenOf<ChatTextItemSprite>(*usual).at(0));
    ASSERT_EQ(lines.size(), 2U);
    // The message starts beside the nick, and its second row goes back to the left edge.
    EXPECT_EQ(lines[0]->X(), ChildrenOf<engine::Label>(*usual).at(0)->Width() + 3);
    EXPECT_EQ(lines[1]->X(), 0);

    const auto* narrow = ChatWordCellItemsSprite::createChatRecWordCellItems(200, 78, 1);
    const engine::Label* nick = ChildrenOf<engine::Label>(*narrow).at(0);
    const ChatTextItemSprite* message = ChildrenOf<ChatTextItemSprite>(*narrow).at(0);
    // Ten characters are cut to four with dots, and the colon is kept. The message then starts at
    // the left on the row below.
    EXPECT_EQ(nick->Text(), "一二三四...:");
    EXPECT_EQ(ChildrenOf<engine::Label>(*message).at(0)->X(), 0);
    EXPECT_LE(message->BoundingBox().Top(), nick->Y());
}

}  // namespace
