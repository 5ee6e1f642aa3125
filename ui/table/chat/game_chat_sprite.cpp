/*
 * Runs the chat panel and reports to the listener what the user does with the input line, the send
 * button and the tabs. A touch takes the first hit in m_touchables as m_focused, loses it when the
 * finger slides off, and on release hands its tag to onButtonClickedAction. While the keyboard is
 * open, a tap on a tab or on the input area only closes it. The input line exists from
 * construction until OnExit, so code that can run later checks m_field.
 */
#include "ui/table/chat/game_chat_sprite.h"

#include <algorithm>
#include <array>

#include "game/settings/utils.h"
#include "platform/engine/nodes/nine_slice.h"
#include "ui/base/screen_ids.h"
#include "ui/table/chat/chat_resources.h"
#include "ui/table/chat/face_codes.h"

using namespace engine;

namespace {

// One above the priority of MyTableView, which has to hear touches first.
constexpr int kTouchPriority = kModalTouchPriority - 1;

constexpr Point kSendFromCenter{218, 172};
constexpr Point kInputAreaFromCenter{-50, 175};
constexpr Point kInputFromTopLeft{30, -85};
constexpr Size kInputSize{420, 36};
constexpr float kInputFontSize = 32;
constexpr int kInputLimit = 63;  // Characters.

struct Tab {
    const char* picture;
    const char* marker;  // Covers the picture while the tab is current.
    const char* caption;
    float fontSize;
    ChatButtonType report;
};

constexpr std::array<Tab, 3> kTabs{{
    {"chat_common_btn_tab_msg_selected.png", "chat_common_btn_tab_msg_normal.png", "常 用 语", 34,
     ChatButtonType::PhrasesTab},
    {"chat_common_btn_tab_biaoqing_selected.png", "chat_common_btn_tab_biaoqing_normal.png", "表    情", 32,
     ChatButtonType::FacesTab},
    {"chat_common_btn_tab_msgrec_selected.png", "chat_common_btn_tab_msgrec_normal.png", "聊天记录", 32,
     ChatButtonType::RecordsTab},
}};
constexpr int kTabCount = static_cast<int>(kTabs.size());

constexpr float kFirstTabX = 112;
constexpr float kTabPitch = 193;
constexpr float kTabAboveCenter = 90;
constexpr float kMarkerAboveCenter = 89;
constexpr Point kCaptionOffset{0, -8};
constexpr Color kTabCaptionColor{120, 49, 1};
constexpr Color kMarkerCaptionColor{164, 65, 1};
constexpr float kShadowX = 20;
constexpr float kShadowAboveCenter = 58;
constexpr Size kShadowSize{570, 3};

void AddCaption(Node& picture, const Tab& tab, Color color) {
    auto* caption = picture.AddNew<Label>(tab.caption, chat::kPanelFont, tab.fontSize);
    caption->SetBox(picture.GetSize());
    caption->SetAlignment(Align::Center, VerticalAlign::Center);
    caption->SetColor(color);
    caption->SetPosition(picture.GetSize().Center() + kCaptionOffset);
}

}  // namespace

GameChatSprite::GameChatSprite(IChatOprationListner& listener)
    : BaseSprite("chat_common_back_main.png"), m_listener(listener) {
    const Point center = GetSize().Center();
    AddPicture("chat_common_btn_send.png", kSendTag, center + kSendFromCenter, true);
    // The visible send picture is not listed: its pressed twin lies at the same place and is hit
    // even while hidden.
    m_touchables = {
        AddPicture("chat_common_btn_send_sel.png", kPressedSendTag, center + kSendFromCenter, false),
        AddPicture("chat_text_input_area.png", kInputAreaTag, center + kInputAreaFromCenter, false),
    };
    AddInputLine();
    AddTabs();
}

Sprite* GameChatSprite::AddPicture(const std::string& picture, int tag, Point position, bool visible) {
    auto* sprite = AddNew<Sprite>(picture);
    sprite->SetTag(tag);
    sprite->SetPosition(position);
    sprite->SetVisible(visible);
    return sprite;
}

void GameChatSprite::AddInputLine() {
    m_field = Make<TextField>("", chat::kPanelFont, kInputFontSize);
    m_field->SetTag(kFieldTag);
    m_field->SetColor(kBlack);
    m_field->Delegate().mayInsert = [this](const std::string&) { return m_field->CharacterCount() <= kInputLimit; };
    m_field->Delegate().inserted = m_field->Delegate().deleted = [this] { ShowEndOfInput(); };
    // The listener learns of a closed keyboard from here; detachInputIME itself reports nothing.
    m_field->Delegate().detached = [this] { m_listener.onChatButtonCliecked(ChatButtonType::KeyboardClosed); };

    m_inputClip = AddNew<ScrollView>(kInputSize);
    m_inputClip->SetPosition(Point(0, Height()) + kInputFromTopLeft);
    m_inputClip->SetContent(m_field);
}

void GameChatSprite::AddTabs() {
    const float middle = Height() / 2;
    auto* shadow = Make<NineSlice>("chat_menu_shadow.png", kShadowSize);
    shadow->PlaceAt({kShadowX, middle + kShadowAboveCenter}, kBottomLeft);
    AddChild(shadow, 1);

    for (int index = 0; const Tab& tab : kTabs) {
        const float x = kFirstTabX + static_cast<float>(index) * kTabPitch;
        // Three tabs fill the tags 2 to 4 for pictures and 5 to 7 for markers. A fourth picture
        // would get 5, the tag of the first marker, so the tags must be respaced before a tab is
        // added.
        Sprite* picture = AddPicture(tab.picture, kFirstTabTag + index, {x, middle + kTabAboveCenter}, true);
        Sprite* marker = AddPicture(tab.marker, kFirstMarkerTag + index, {x, middle + kMarkerAboveCenter}, false);
        // The shadow is at z 1, so the current tab's marker lies over it at 2.
        marker->SetZ(shadow->Z() + 1);
        AddCaption(*picture, tab, kTabCaptionColor);
        AddCaption(*marker, tab, kMarkerCaptionColor);
        m_touchables.push_back(marker);
        ++index;
    }
}

void GameChatSprite::OnEnter() {
    TouchDispatcher::Shared().Add(this, kTouchPriority, Swallow::No);
}

void GameChatSprite::OnExit() {
    // The keyboard is detached while m_field still points to the field. The pointer is cleared
    // before the clip that holds the field goes, so later calls find null and not a field that is
    // gone.
    detachInputIME();
    m_field = nullptr;
    RemoveChild(std::exchange(m_inputClip, nullptr));
    TouchDispatcher::Shared().Remove(this);
}

void GameChatSprite::setTabFirstShow(int tab) {
    if (tab < 0 || tab >= kTabCount) return;
    for (int index = 0; index < kTabCount; ++index) ChildByTag(kFirstMarkerTag + index)->SetVisible(index == tab);
}

void GameChatSprite::setAutoInputString(int faceIndex) {
    if (faceIndex < 0 || faceIndex >= chat::kFaceCount || !m_field) return;
    const std::string code(kEmoticonCodes[static_cast<size_t>(faceIndex)]);
    // A code goes in whole or not at all: after 60 characters, one of 3 bytes still fits the limit
    // of 63, and one of 4 is refused.
    if (static_cast<int>(code.size()) + m_field->CharacterCount() > kInputLimit) return;
    m_field->SetText(m_field->Text() + code);
    ShowEndOfInput();
}

void GameChatSprite::ShowEndOfInput() {
    // Shifts a long text left so that its end shows: 500 wide in a clip of 420 gives x -80. A text
    // that fits stays at 0.
    m_field->SetPosition({std::min(kInputSize.width - m_field->Width(), 0.F), 0});
}

void GameChatSprite::detachInputIME() {
    if (m_field) m_field->DetachKeyboard();
}

void GameChatSprite::setButtonFocused(int tag, bool on) {
    // Callers pass the tag of whatever was touched; the send button alone has a pressed look.
    if (tag != kPressedSendTag) return;
    ChildByTag(kPressedSendTag)->SetVisible(on);
    ChildByTag(kSendTag)->SetVisible(!on);
}

void GameChatSprite::onButtonClickedAction(int tag) {
    if (tag == kPressedSendTag) {
        // The keyboard closes even if the line is empty and nothing is sent. The report carries no
        // text, and the line is not cleared here.
        detachInputIME();
        if (!getLastInputString().empty()) m_listener.onChatButtonCliecked(ChatButtonType::Send);
    } else if (tag == kInputAreaTag) {
        OnInputAreaTapped();
    } else if (tag >= kFirstMarkerTag && tag < kFirstMarkerTag + kTabCount) {
        OnTabTapped(tag - kFirstMarkerTag);
    }
}

void GameChatSprite::OnTabTapped(int tab) {
    if (IsTyping()) return detachInputIME();
    // A tap on the current tab is not reported again.
    if (ChildByTag(kFirstMarkerTag + tab)->IsVisible()) return;
    setTabFirstShow(tab);
    m_listener.onChatButtonCliecked(kTabs[static_cast<size_t>(tab)].report);
}

void GameChatSprite::OnInputAreaTapped() {
    if (IsTyping()) return detachInputIME();
    // Reported only if the keyboard did attach.
    if (m_field && m_field->AttachKeyboard()) m_listener.onChatButtonCliecked(ChatButtonType::KeyboardOpened);
}

Rect GameChatSprite::getSpriteRect(const Node& child) const {
    const Rect box = Utils::getSpriteRect(&child);
    // Moves the origin from the panel's corner to its centre. IsOver shifts the touch by the same
    // amount, so the two must change together.
    return {box.Origin() - GetSize().Center(), box.GetSize()};
}

// Hidden children count too: the markers and the input area are hidden most of the time.
bool GameChatSprite::IsOver(const Node& child, const Touch& touch) const {
    return getSpriteRect(child).Contains(ToLocal(touch.location) - GetSize().Center());
}

bool GameChatSprite::OnTouchBegan(const Touch& touch) {
    // Where areas overlap, the order of the list decides, not what is drawn on top.
    const auto hit = std::ranges::find_if(m_touchables, [&](const Node* child) { return IsOver(*child, touch); });
    if (hit == m_touchables.end()) return false;
    m_focused = *hit;
    setButtonFocused(m_focused->Tag(), true);
    return true;
}

void GameChatSprite::OnTouchMoved(const Touch& touch) {
    // A dropped focus is not regained when the finger returns, so the release then does nothing.
    if (m_focused && !IsOver(*m_focused, touch)) DropFocus();
}

void GameChatSprite::OnTouchEnded(const Touch& touch) {
    const Node* released = m_focused;
    if (!released) return;
    // The button is back to normal and m_focused is null before the action runs, so the listener
    // is called with no press pending.
    DropFocus();
    if (IsOver(*released, touch)) onButtonClickedAction(released->Tag());
}

void GameChatSprite::DropFocus() {
    // Needs a focus to drop; both callers check for one.
    setButtonFocused(std::exchange(m_focused, nullptr)->Tag(), false);
}
