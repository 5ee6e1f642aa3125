/*
 * Builds one row of a chat page: a stock phrase that lights up under the finger, or a stored
 * record with its nick and message. The constructor adds what both share, and AddPhrase or
 * AddRecord fills in the rest. AddPhrase alone sets m_focus, and OnTouchBegan refuses a touch
 * without it; the move and end handlers use the pointer unchecked and rely on that.
 */
#include "ui/table/chat/chat_word_cell_items_sprite.h"

#include "common/utf8.h"
#include "game/settings/user_default.h"
#include "ui/table/chat/chat_resources.h"
#include "ui/table/chat/chat_text_item_sprite.h"

using namespace engine;

namespace {

constexpr int kTouchPriority = 1;
constexpr int kFocusTag = 0;

constexpr Color kPhraseColor{146, 67, 1};
constexpr Point kPhrasePosition{0, 10};

constexpr Color kNickColor{0, 200, 0};
constexpr float kNickHeight = 38;  // Puts the nick level with the first of two lines.
constexpr float kGapAfterNick = 3;
constexpr float kRecordLineGap = 4;
constexpr float kOneRowNickMargin = 24;
constexpr float kOneRowTextMargin = 23;
constexpr float kTwoRowNickMargin = 5;
constexpr float kTwoRowTextY = 3;

float WidthOf(const std::string& nick) {
    return Label::Measure(nick, chat::kLineFont, chat::kFontSize).width;
}

// The nick ends with a colon, and so does the result.
std::string Shorten(const std::string& nick, float width) {
    // The count includes the colon, so the first try drops the colon and one character more:
    // "abcdefg:" is tried as "abcdef...:", then "abcde...:". If no candidate fits, or the nick has
    // fewer than three characters, it comes back whole.
    for (auto kept = static_cast<int>(common::CountUtf8Characters(nick)) - 2; kept > 0; --kept) {
        std::string candidate = std::string(common::CutUtf8ToCharacters(nick, static_cast<size_t>(kept))) + "...:";
        if (WidthOf(candidate) <= width) return candidate;
    }
    return nick;
}

}  // namespace

ChatWordCellItemsSprite* ChatWordCellItemsSprite::createChatWordCellItems(float width, float height, int index) {
    auto* cell = Make<ChatWordCellItemsSprite>(width, height);
    cell->AddPhrase(index);
    return cell;
}

ChatWordCellItemsSprite* ChatWordCellItemsSprite::createChatRecWordCellItems(float width, float height, int index) {
    auto* cell = Make<ChatWordCellItemsSprite>(width, height);
    cell->AddRecord(index);
    return cell;
}

ChatWordCellItemsSprite::ChatWordCellItemsSprite(float width, float height) : ScrollPageItem(width, height) {
    AddNew<Sprite>("chat_common_item_back_line.png")->SetAnchor(kBottomLeft);
    // Not swallowing leaves the touch to the list as well, which needs it to scroll and to report
    // taps.
    TouchDispatcher::Shared().Add(this, kTouchPriority, Swallow::No);
}

void ChatWordCellItemsSprite::AddPhrase(int index) {
    m_focus = AddNew<Sprite>("chat_item_focus.png");
    m_focus->SetAnchor(kBottomLeft);
    m_focus->SetTag(kFocusTag);
    m_focus->SetVisible(false);

    auto* label = AddNew<Label>(Utils::GB2312ToUTF_8(chat::Phrase(index)), chat::kPanelFont, chat::kFontSize);
    label->SetColor(kPhraseColor);
    label->PlaceAt(kPhrasePosition, kBottomLeft);
}

void ChatWordCellItemsSprite::AddRecord(int index) {
    const VADUserDefault& store = *VADUserDefault::sharedUserDefault();
    if (index < 0 || index >= store.getChatRecordCount()) return;

    const std::string fullNick = Utils::GB2312ToUTF_8(store.getChatRecordNick(index));
    const float fullWidth = WidthOf(fullNick);
    auto* nick =
        AddNew<Label>(fullWidth > m_width ? Shorten(fullNick, m_width) : fullNick, chat::kLineFont, chat::kFontSize);
    nick->SetColor(kNickColor);
    nick->SetBox({0, kNickHeight});
    nick->SetAlignment(Align::Left, VerticalAlign::Bottom);

    // Uses the width of the full nick, even if a shortened one is shown. A nick of 170 in a row of
    // 500 leaves 327; one wider than the row leaves less than 0, and the message goes below it.
    const float roomBesideNick = m_width - fullWidth - kGapAfterNick;
    auto* message = ChatTextItemSprite::createRecWordItemWithData(store.getChatRecordMsg(index), m_width,
                                                                  roomBesideNick, kRecordLineGap);
    AddChild(message);

    // One line alone does not prove that the message stands beside the nick: without room there,
    // its single line is the lower one. An empty message has no lines and takes the two-row
    // places.
    const bool oneRow = message->LineCount() == 1 && roomBesideNick > 0;
    const float top = m_height - nick->Height();
    nick->PlaceAt({0, top - (oneRow ? kOneRowNickMargin : kTwoRowNickMargin)}, kBottomLeft);
    message->PlaceAt({0, oneRow ? top - kOneRowTextMargin : kTwoRowTextY}, kBottomLeft);
}

bool ChatWordCellItemsSprite::OnTouchBegan(const Touch& touch) {
    if (!m_focus || !IsShown() || !m_focus->WorldBox().Contains(touch.location)) return false;
    m_focus->SetVisible(true);
    return true;
}

void ChatWordCellItemsSprite::OnTouchMoved(const Touch& touch) {
    // Sliding back onto the row does not light it again during the same touch.
    if (!m_focus->WorldBox().Contains(touch.location)) m_focus->SetVisible(false);
}
