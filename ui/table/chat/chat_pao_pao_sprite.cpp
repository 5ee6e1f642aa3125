/*
 * Builds a bubble from a style and a text, then lets it run its course. The constructor lays the
 * text into a clipped view; texts of more than two lines go through runPapaoMoveAction, shorter
 * ones straight to RemoveAfter. Both paths end in the same removal timer, whose TimeToRemovePaoPao
 * fades the bubble and takes it out of its parent. The text lives inside the clip, so OnExit gives
 * up both pointers together.
 */
#include "ui/table/chat/chat_pao_pao_sprite.h"

#include "platform/engine/actions/actions.h"
#include "ui/table/chat/chat_resources.h"
#include "ui/table/chat/chat_text_item_sprite.h"

using namespace engine;

struct ChatPaoPaoSprite::Style {
    const char* picture;
    Size clipMargin;  // How much smaller than the picture the clip is.
    Point clipCorner;
    float textX;
    float top;
    bool isPhrase = false;
};

namespace {

using Style = ChatPaoPaoSprite::Style;
constexpr Style kOwnLine{"chat_pop_left_buttom.png", {18, 20}, {10, 12}, 16, 38};
constexpr Style kOwnPhrase{"chat_pop_left_buttom.png", {18, 20}, {10, 12}, 16, 38, true};
constexpr Style kRight{"chat_pop_right.png", {33, 24}, {10, 12}, 0, 38};
constexpr Style kOpposite{"chat_pop_top.png", {33, 24}, {10, 12}, 16, 38};
constexpr Style kLeft{"chat_pop_left_buttom.png", {33, 24}, {32, 12}, 0, 30};

constexpr int kTextTag = 0;
constexpr int kIdleLookTag = 1;
constexpr int kPictureTag = 2;

constexpr float kTextWidth = 238;
constexpr float kLineGap = 10;
constexpr float kSingleLineDrop = 1.5F;  // In heights of the text.
constexpr float kPhraseLift = 7;
constexpr int kLinesInView = 2;
constexpr Point kLineStep{0, 41};

constexpr const char* kRemovalTimer = "removal";
constexpr float kShortTextSeconds = 2;
constexpr float kFirstStepSeconds = 1.5F;
constexpr float kStepIntervalSeconds = 2;
constexpr float kStepSeconds = 0.2F;
constexpr float kLingerSeconds = 0.5F;
constexpr float kTextFadeSeconds = 2.1F;
constexpr float kBubbleFadeSeconds = 1.8F;

}  // namespace

ChatPaoPaoSprite* ChatPaoPaoSprite::createMeChatInputWordPaoPao(std::string_view text, bool state) {
    return Make<ChatPaoPaoSprite>(kOwnLine, text, state);
}

ChatPaoPaoSprite* ChatPaoPaoSprite::createMeChatCommonWordPaoPao(int index, bool state) {
    return Make<ChatPaoPaoSprite>(kOwnPhrase, chat::Phrase(index), state);
}

ChatPaoPaoSprite* ChatPaoPaoSprite::createRightChatInputWordPaoPao(std::string_view text, bool state) {
    return Make<ChatPaoPaoSprite>(kRight, text, state);
}

ChatPaoPaoSprite* ChatPaoPaoSprite::createYouChatInputWordPaoPao(std::string_view text, bool state) {
    return Make<ChatPaoPaoSprite>(kOpposite, text, state);
}

ChatPaoPaoSprite* ChatPaoPaoSprite::createLeftChatInputWordPaoPao(std::string_view text, bool state) {
    return Make<ChatPaoPaoSprite>(kLeft, text, state);
}

ChatPaoPaoSprite::ChatPaoPaoSprite(const Style& style, std::string_view text, bool state) : m_gameState(state) {
    // No picture, no text and no timer: m_clip and m_item stay null, which is why later methods
    // test m_item.
    if (text.empty()) return;

    auto* picture = AddNew<Sprite>(style.picture);
    picture->SetAnchor(kBottomLeft);
    picture->SetTag(kPictureTag);
    // The clip below is sized from Width() and Height(), so the bubble must take the picture's
    // size first.
    SetSize(picture->GetSize());
    SetCascadeOpacity(true);

    m_clip = AddNew<ScrollView>(Size(Width() - style.clipMargin.width, Height() - style.clipMargin.height));
    m_clip->SetPosition(style.clipCorner);
    m_clip->SetTouchEnabled(false);
    AddText(style, text);
    m_item->LineCount() > kLinesInView ? runPapaoMoveAction() : RemoveAfter(kShortTextSeconds);
}

void ChatPaoPaoSprite::AddText(const Style& style, std::string_view text) {
    const auto create = style.isPhrase ? ChatTextItemSprite::createCommonWordItemWithData
                                       : ChatTextItemSprite::createMixWordItemWithData;
    m_item = create(text, kTextWidth, chat::kFontSize, kLineGap);
    const float drop = m_item->LineCount() == 1 ? kSingleLineDrop * m_item->Height()
                                                : m_item->Height() - (style.isPhrase ? kPhraseLift : 0);
    m_item->SetPosition({style.textX, Height() - style.top - drop});
    m_item->SetTag(kTextTag);
    m_clip->SetContent(m_item);
}

void ChatPaoPaoSprite::changePaoPaoGameState(bool state) {
    // The new state is stored even if the bubble lacks one of the looks; then neither look
    // changes.
    if (std::exchange(m_gameState, state) == state) return;
    Node* idleLook = ChildByTag(kIdleLookTag);
    Node* picture = ChildByTag(kPictureTag);
    if (!idleLook || !picture || !m_item) return;
    idleLook->SetVisible(!state);
    picture->SetVisible(state);
}

void ChatPaoPaoSprite::runPapaoMoveAction() {
    if (!m_item) return RemoveAfter(kLingerSeconds);
    // Each step brings in one more line. Five lines take 3 steps, at 1.5, 3.5 and 5.5 seconds, all
    // started now with waits that count from this moment.
    const int steps = m_item->LineCount() - kLinesInView;
    for (int step = 0; step < steps; ++step) {
        const float wait = kFirstStepSeconds + static_cast<float>(step) * kStepIntervalSeconds;
        m_item->Run(Sequence(Delay(wait), MoveBy(kStepSeconds, kLineStep)));
    }
    // For five lines this is 1.5 + 3 * 2.2 + 0.5 = 8.6 seconds; the last step ends at 5.7, which
    // leaves 2.9 seconds to read the final lines.
    RemoveAfter(kFirstStepSeconds + static_cast<float>(steps) * (kStepIntervalSeconds + kStepSeconds) + kLingerSeconds);
}

void ChatPaoPaoSprite::RemoveAfter(float seconds) {
    ScheduleOnce(kRemovalTimer, seconds, [this](float elapsed) { TimeToRemovePaoPao(elapsed); });
}

void ChatPaoPaoSprite::TimeToRemovePaoPao(float) {
    Unschedule(kRemovalTimer);
    // The pieces of the text fade beside the bubble, not before it. The bubble's own fade decides
    // the end: it leaves after 1.8 seconds, whatever remains of the text's 2.1.
    if (m_item) {
        for (Node* piece : m_item->Children()) piece->Run(FadeOut(kTextFadeSeconds));
    }
    Run(Sequence(FadeOut(kBubbleFadeSeconds), RemoveSelf()));
}

void ChatPaoPaoSprite::OnExit() {
    // Cleared first: the text is the clip's content and can go with it, which would leave m_item
    // dangling.
    m_item = nullptr;
    RemoveChild(std::exchange(m_clip, nullptr));
}
