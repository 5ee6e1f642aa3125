// Sending, receiving, showing and recording chat lines.
#include <array>

#include "game/hub/game_logic.h"
#include "game/settings/user_default.h"
#include "platform/engine/resources/pictures.h"
#include "ui/table/chat/chat_pao_pao_sprite.h"
#include "ui/table/chat/chat_pop_layer.h"
#include "ui/table/chat/chat_resources.h"

namespace {

constexpr int kBubbleZ = 1;

struct SeatBubble {
    ChatPaoPaoSprite* (*create)(std::string_view text, bool state);
    engine::Point place;  // In fractions of the window.
};

// Indexed by the view seat, so the order has to follow the seats' numbers. In a window 1000 wide,
// 0.75 puts a bubble at x 750.
constexpr std::array<SeatBubble, kSeatCount> kBubbles{{
    {ChatPaoPaoSprite::createMeChatInputWordPaoPao, {0.22, 0.19}},
    {ChatPaoPaoSprite::createRightChatInputWordPaoPao, {0.75, 0.64}},
    {ChatPaoPaoSprite::createYouChatInputWordPaoPao, {0.66, 0.84}},
    {ChatPaoPaoSprite::createLeftChatInputWordPaoPao, {0.24, 0.64}},
}};

// The text has to equal a phrase exactly: the one at index 3 yields 3, and anything else falls
// back on kTypedChatLine.
int VoiceOf(const std::string& text) {
    for (int index = 0; index < chat::kPhraseCount; ++index) {
        if (chat::Phrase(index) == text) return index;
    }
    return kTypedChatLine;
}

}  // namespace

// Taps on the other pages arrive here too.
void ChatPopLayer::chatCommonWordSelectedAction(ScrollPageLayer*, int index) {
    const std::string text = chat::Phrase(index);
    // Has to be tested before the chat is closed, which sets m_phrasePage to null. An empty text
    // leaves the chat open.
    if (!m_phrasePage || text.empty()) return;
    // Closing unloads the sheet, so it comes before the bubble, which loads the sheet again.
    removeChatInGame();
    generatePopTipSprite(kLocalView, text, true, index);
    sendMSGWithSoundPlay(kLocalView, text, true);
    addChatWordsRecord(kLocalView, text);
}

void ChatPopLayer::chatInputWordSendAction(const std::string& utf8) {
    // Converted once, here: the request, the bubble and the record all take the GBK text.
    const std::string text = Utils::UTF_8ToGB2312(utf8);
    sendMSGWithSoundPlay(kLocalView, text, false);
    generatePopTipSprite(kLocalView, text, false, 0);
    addChatWordsRecord(kLocalView, text);
}

void ChatPopLayer::sendMSGWithSoundPlay(ViewChair, const std::string& text, bool isPhrase) {
    m_logic->SendSoundRequest(isPhrase ? VoiceOf(text) : kTypedChatLine, text);
}

ViewChair ChatPopLayer::convertSeatNumFromUserID(int16_t userId) const {
    const STRUCT_PLAYERINFO_CLIENT* sender = m_seats->GetPlayerInfoByUserID(userId);
    return sender ? sender->viewChair : kNoChair;
}

void ChatPopLayer::chatWordReceivedShowAction(ViewChair view, const std::string& text) {
    // The player's own lines were shown and recorded when they were sent. IsSeat keeps other
    // values from reaching kBubbles as an index.
    if (view == kLocalView || !IsSeat(view)) return;
    generatePopTipSprite(view, text, false, 0);
    addChatWordsRecord(view, text);
}

void ChatPopLayer::generatePopTipSprite(ViewChair view, const std::string& text, bool isPhrase, int index) {
    // One bubble per seat: a new line replaces the old bubble at once, even in mid-fade. Seat 2
    // has tag 8.
    RemoveChildByTag(kFirstBubbleTag + view);
    engine::Pictures::Shared().LoadSheet(chat::kSheet);

    const SeatBubble& seat = kBubbles[view];
    // The local entry of kBubbles makes typed lines, so the player's own phrase goes to a separate
    // factory, which takes the index instead of the text.
    ChatPaoPaoSprite* bubble = view == kLocalView && isPhrase
                                   ? ChatPaoPaoSprite::createMeChatCommonWordPaoPao(index, m_bubbleState)
                                   : seat.create(text, m_bubbleState);
    bubble->SetPosition({seat.place.x * m_winSize.width, seat.place.y * m_winSize.height});
    AddChild(bubble, kBubbleZ, kFirstBubbleTag + view);
}

void ChatPopLayer::addChatWordsRecord(ViewChair view, const std::string& text) {
    m_settings->addChatRecord(m_settings->getPlayerOnlineNickName(view) + ":", text);
}
