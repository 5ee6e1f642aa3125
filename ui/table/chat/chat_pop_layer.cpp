// Opening and closing the panel, and its pages.
#include "ui/table/chat/chat_pop_layer.h"

#include "game/settings/user_default.h"
#include "game/settings/utils.h"
#include "platform/engine/resources/pictures.h"
#include "ui/table/chat/chat_face_cell_items_sprite.h"
#include "ui/table/chat/chat_resources.h"
#include "ui/table/chat/chat_word_cell_items_sprite.h"
#include "ui/table/chat/game_chat_sprite.h"

using namespace engine;

namespace {

constexpr int kPanelZ = 5;
constexpr int kPageZ = 6;
constexpr Point kPanelFromCenter{-40, 0};
constexpr Point kPageFromCenter{-310, -209};
constexpr Size kPageSize{555, 268};

constexpr const char* kCloseTimer = "close";
constexpr float kIdleSeconds = 6;
constexpr float kDragThreshold = 5;

struct PageStyle {
    Size itemSize;
    float rowsPerPage;
    const char* barPicture;
    float barFactor;
};

constexpr PageStyle kPhrasePage{{504, 65}, 4, "chat_common_word_scroll_bar.png", 2.4F};
constexpr PageStyle kFacePage{{576, 69}, 0, "chat_emotion_face_scroll_bar.png", 1.2F};
constexpr PageStyle kRecordPage{{528, 78}, 3, "chat_common_word_scroll_bar.png", 4};

// `makeItem` takes the item's width, its height and its row.
ScrollPageLayer* MakePage(BaseScene* scene, const PageStyle& style, int rows, auto makeItem) {
    ScrollPageLayer* page = ScrollPageLayer::Create(scene);
    if (!page) return nullptr;
    page->SetRows({.size = {kPageSize.width, style.itemSize.height}, .perPage = style.rowsPerPage, .count = rows});
    page->setViewSize(kPageSize);
    page->setScrollBar(style.barPicture, style.barFactor);
    for (int row = 0; row < rows; ++row) page->addCellItem(makeItem(style.itemSize.width, style.itemSize.height, row));
    return page;
}

}  // namespace

void ChatPopLayer::OnTransitionFinished() {
    SetKeysEnabled(true);
}

void ChatPopLayer::OnExit() {
    // Bubbles load this sheet too, even if the panel was never opened, so the unloading in
    // removeChatInGame does not cover every case.
    Pictures::Shared().UnloadSheet(chat::kSheet);
}

void ChatPopLayer::constructChatInGame() {
    // A second panel would overwrite m_panel and leave the first one on the layer with nothing
    // pointing to it.
    if (IsOpen()) return;
    TakeTouches(kModalTouchPriority, Swallow::Yes);
    Pictures::Shared().LoadSheet(chat::kSheet);

    m_panel = GameChatSprite::createChatWithListner(*this);
    m_panel->SetPosition(m_winSize.Center() + kPanelFromCenter);
    m_panel->setTabFirstShow(0);
    AddChild(m_panel, kPanelZ);
    addChatCommonWordLayer();
    startTimeToRemoveChat();
}

// May run with nothing open, as it can from OnBalanceUserExit. m_panel is null before the child is
// removed, so IsOpen() already answers no to anything the panel reports while it leaves.
void ChatPopLayer::removeChatInGame() {
    // The panel goes first: it closes the keyboard as it leaves, which starts the timer again.
    RemoveChild(std::exchange(m_panel, nullptr));
    endTimingToRemoveChat();
    SetTouchEnabled(false);
    m_typing = false;
    m_moved = false;
    removeChatCommonWordLayer();
    removeChatEmotionFaceLayer();
    removeChatRecWordLayer();
    Pictures::Shared().UnloadSheet(chat::kSheet);
}

void ChatPopLayer::startTimeToRemoveChat() {
    ScheduleOnce(kCloseTimer, kIdleSeconds, [this] { removeChatInGame(); });
}

void ChatPopLayer::endTimingToRemoveChat() {
    Unschedule(kCloseTimer);
}

void ChatPopLayer::onChatButtonCliecked(ChatButtonType type) {
    // True only from KeyboardOpened until the next event of another type, so a tab or Send ends it
    // too.
    m_typing = type == ChatButtonType::KeyboardOpened;
    switch (type) {
        case ChatButtonType::Send: return SendInputLine();
        case ChatButtonType::PhrasesTab:
        case ChatButtonType::FacesTab:
        case ChatButtonType::RecordsTab: return ShowPageOf(type);
        case ChatButtonType::KeyboardOpened: return endTimingToRemoveChat();
        case ChatButtonType::KeyboardClosed: return startTimeToRemoveChat();
    }
}

void ChatPopLayer::SendInputLine() {
    if (!IsOpen()) return;
    // Copied out before the panel that holds it is removed.
    const std::string line = m_panel->getLastInputString();
    removeChatInGame();
    chatInputWordSendAction(line);
}

void ChatPopLayer::emotionSelectedAction(ScrollPageLayer*, int tag) {
    // Unlike a phrase, a face is not sent at once: it goes to the panel's input line and the chat
    // stays open.
    if (IsOpen()) m_panel->setAutoInputString(tag - 1);
}

void ChatPopLayer::ShowPageOf(ChatButtonType tab) {
    // The timer is not restarted here; a touch that ends on the panel, or the closing of the
    // keyboard, does that.
    endTimingToRemoveChat();
    // Adding skips a page that exists and removing skips one that does not, so pressing the
    // current tab keeps its page as it is. With no records, the records tab just removes the other
    // pages.
    tab == ChatButtonType::PhrasesTab ? addChatCommonWordLayer() : removeChatCommonWordLayer();
    tab == ChatButtonType::FacesTab ? addChatEmotionFaceLayer() : removeChatEmotionFaceLayer();
    tab == ChatButtonType::RecordsTab ? addChatRecWordLayer() : removeChatRecWordLayer();
}

void ChatPopLayer::addChatCommonWordLayer() {
    if (m_phrasePage) return;
    m_phrasePage = MakePage(m_scene, kPhrasePage, chat::kPhraseCount, ChatWordCellItemsSprite::createChatWordCellItems);
    AddPage(m_phrasePage);
}

void ChatPopLayer::addChatEmotionFaceLayer() {
    if (m_facePage) return;
    m_facePage = MakePage(m_scene, kFacePage, ChatFaceCellItemsSprite::kRowCount,
                          ChatFaceCellItemsSprite::createChatFaceCellItems);
    AddPage(m_facePage);
}

void ChatPopLayer::addChatRecWordLayer() {
    const int records = m_settings->getChatRecordCount();
    if (m_recordPage || records == 0) return;
    // With 5 records, row 0 gets record 4 and row 4 gets record 0. The count is fixed here, so a
    // line recorded while the page is open has no row until the page is made again.
    const auto newestFirst = [records](float width, float height, int row) {
        return ChatWordCellItemsSprite::createChatRecWordCellItems(width, height, records - 1 - row);
    };
    m_recordPage = MakePage(m_scene, kRecordPage, records, newestFirst);
    AddPage(m_recordPage);
}

void ChatPopLayer::AddPage(ScrollPageLayer* page) {
    if (!page) return;
    page->SetPosition(m_winSize.Center() + kPageFromCenter);
    AddChild(page, kPageZ);
    page->showScrollPage();
}

// Takes the pointer by reference to clear the caller's member; otherwise the add methods would
// believe the page still exists.
void ChatPopLayer::RemovePage(ScrollPageLayer*& page) {
    if (!page) return;
    page->RemoveAllChildren();
    std::exchange(page, nullptr)->RemoveFromParent();
}

bool ChatPopLayer::OnBackKey() {
    if (!IsOpen()) return false;
    removeChatInGame();
    return true;
}

void ChatPopLayer::OnTouchMoved(const Touch& touch) {
    const Point travel = touch.location - touch.start;
    // Measured from the start of the touch, on each axis alone: 5 is still a tap, 6 is a drag.
    // Once set, it holds even if the finger comes back.
    if (std::abs(travel.x) > kDragThreshold || std::abs(travel.y) > kDragThreshold) m_moved = true;
}

void ChatPopLayer::OnTouchEnded(const Touch& touch) {
    const bool dragged = std::exchange(m_moved, false);
    // Inside the panel the idle time starts anew, unless m_typing is set. Outside, a tap closes
    // the chat, but a drag that ends there does not.
    if (Utils::getSpriteRect(m_panel).Contains(ToLocal(touch.location))) {
        if (!m_typing) startTimeToRemoveChat();
    } else if (!dragged) {
        removeChatInGame();
    }
}
