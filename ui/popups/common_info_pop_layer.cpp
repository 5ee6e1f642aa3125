/*
 * Shows one player's card at a time, filled from the settings at the moment it opens. A non-null
 * m_card means that a card is open: OnPlayerInfoEvent toggles it, and touches, the back key and a
 * leaving player close it through removePlayerInfoLayer. Touches are taken only while a card is
 * open. New details for the shown seat close the card and build it again.
 */
#include "ui/popups/common_info_pop_layer.h"

#include <algorithm>

#include "common/utf8.h"
#include "game/hub/screens/notifications.h"
#include "game/settings/gbk_text.h"
#include "game/settings/user_default.h"
#include "platform/engine/engine.h"
#include "ui/base/style.h"
#include "ui/popups/help/help_pop_layer.h"
#include "ui/popups/shop/buy_props_layer.h"

using namespace engine;

namespace {

constexpr const char* kSheet = "playerInfoPop.plist";
constexpr const char* kFont = "Marker Felt";
constexpr float kPortraitSize = 118;
constexpr float kHelpSlideSeconds = 0.3F;

constexpr size_t kMaxNickBytes = 14;
constexpr float kNickFontSize = 28;
constexpr Point kNickFromTopLeft{53, -30};
constexpr float kNickMargins = 115;
constexpr float kNickHeight = 35;
constexpr Point kEllipsisFromNickEnd{2, -5};
constexpr const char* kEllipsis = "...";
constexpr Size kEllipsisBox{20, 30};

constexpr float kFigureFontSize = 24;
constexpr Point kFirstFigureFromTopCenter{48, -70};
constexpr float kFigurePitch = 35;
constexpr float kFigureMargins = 20;
constexpr float kFigureHeight = 30;

Label* AddLabel(Node& card, std::string text, float fontSize, Size box) {
    auto* label = card.AddNew<Label>(std::move(text), kFont, fontSize);
    label->SetColor(kBrownText);
    label->SetBox(box);
    return label;
}

float WidthOf(const std::string& nick) {
    return Label::Measure(nick, kFont, kNickFontSize).width;
}

// Each turn keeps at least one byte less, so the loop ends at the latest with an empty string.
// Emptiness is tested first, because size() - 1 would wrap around at zero.
std::string CutToWidth(std::string nick, float width) {
    while (!nick.empty() && WidthOf(nick) > width) nick.resize(common::CutUtf8ToBytes(nick, nick.size() - 1).size());
    return nick;
}

}  // namespace

void CommonInfoPopLayer::OnEnter() {
    SetKeysEnabled(true);
    // The callback captures this, so OnExit has to remove the observer before the layer can go.
    NotificationCenter::Shared().Observe(this, kPlayerDetailNotification,
                                         [this](Object* payload) { receivePlayerDetailNotification(payload); });
}

void CommonInfoPopLayer::OnExit() {
    Pictures::Shared().UnloadSheet(kSheet);
    SetTouchEnabled(false);
    NotificationCenter::Shared().Remove(this, kPlayerDetailNotification);
}

void CommonInfoPopLayer::OnPlayerInfoEvent(ViewChair view) {
    if (m_card) {
        m_shownSeat = kNoChair;
        return removePlayerInfoLayer();
    }
    m_shownSeat = view;
    Pictures::Shared().LoadSheet(kSheet);
    TakeTouches(kModalTouchPriority, Swallow::Yes);

    m_card = AddNew<Sprite>("player_info_pop_bg.png");
    m_card->PlaceAt(CardPosition(view), kBottomLeft);
    AddNick(view);
    AddFigures(view);
}

Point CommonInfoPopLayer::CardPosition(ViewChair view) const {
    // With a layer 640 high this is (640 - 118) / 2 = 261, which puts the card of seat 1 at y =
    // 201 and that of seat 3 at y = 381.
    const float portraitY = (Height() - kPortraitSize) / 2;
    const std::array<Point, kSeatCount> bySeat{{
        {98, 30},
        {Width() - 409, portraitY - 60},
        {Width() / 2 + 20, Height() - 266},
        {108, portraitY + 120},
    }};
    // The check keeps a chair that is no seat from indexing past the array; such a card lands at
    // the default point.
    return IsSeat(view) ? bySeat[view] : Point();
}

void CommonInfoPopLayer::AddNick(ViewChair view) {
    // The nick is cut twice. The first cut counts bytes while the text is still GBK, where 14
    // bytes hold seven double-byte characters; the second, in CutToWidth, goes by the drawn width.
    const std::string nick =
        Utils::GB2312ToUTF_8(common::gbk::CutToBytes(m_settings->getPlayerOnlineNickName(view), kMaxNickBytes));
    const Size box{m_card->Width() - kNickMargins, kNickHeight};
    Label* label = AddLabel(*m_card, CutToWidth(nick, box.width), kNickFontSize, box);
    label->PlaceAt(Point(0, m_card->Height()) + kNickFromTopLeft, kMiddleLeft);
    // Measures the whole nick, since the cut one fits the box in either case and could not tell
    // whether dots are needed.
    if (WidthOf(nick) < box.width) return;

    // At the end of the nick's box, whatever the cut text leaves free of it. The box grows where the font draws the
    // dots wider than it, so that none of them wraps out of sight.
    const Size dotsBox{std::max(kEllipsisBox.width, WidthOf(kEllipsis)), kEllipsisBox.height};
    Label* ellipsis = AddLabel(*m_card, kEllipsis, kNickFontSize, dotsBox);
    ellipsis->SetAlignment(Align::Left, VerticalAlign::Bottom);
    ellipsis->PlaceAt(label->GetPosition() + Point(box.width, 0) + kEllipsisFromNickEnd, kMiddleLeft);
}

void CommonInfoPopLayer::AddFigures(ViewChair view) {
    const std::string figures[] = {
        "Lumo  号:" + std::to_string(m_settings->getPlayerOnlineUIN(view)),
        "畅朗豆:" + std::to_string(m_settings->getPlayerOnlineMoney(view)),
        "积  分:" + std::to_string(m_settings->getPlayerOnlinePoints(view)),
        "胜  率:" + std::to_string(m_settings->getPlayerOnlineWinRate(view)) + "%",
    };
    // The lines stand 70, 105, 140 and 175 below the card's top, and 48 to the right of its
    // middle.
    Point position = Point(m_card->Width() / 2, m_card->Height()) + kFirstFigureFromTopCenter;
    for (const std::string& figure : figures) {
        AddLabel(*m_card, figure, kFigureFontSize, {m_card->Width() - kFigureMargins, kFigureHeight})
            ->SetPosition(position);
        position.y -= kFigurePitch;
    }
}

void CommonInfoPopLayer::removePlayerInfoLayer() {
    // Touches stop together with the card, because OnTouchEnded uses m_card without testing it.
    SetTouchEnabled(false);
    // The member is cleared in the same step, so that it never points at a removed card.
    // m_shownSeat keeps its value.
    RemoveChild(std::exchange(m_card, nullptr));
    Pictures::Shared().UnloadSheet(kSheet);
}

void CommonInfoPopLayer::receivePlayerDetailNotification(Object* payload) {
    const auto* details = dynamic_cast<Dictionary*>(payload);
    // A payload that is no dictionary, or that names no seat, becomes kNoChair and is ignored.
    const int seat = details ? details->GetInt(kPlayerDetailSeatKey, kNoChair) : kNoChair;
    // The seat alone is not enough: a card closed by a touch or the back key leaves m_shownSeat as
    // it was.
    if (!m_card || !IsSeat(seat) || seat != m_shownSeat) return;
    removePlayerInfoLayer();
    // With m_card null again, the toggle opens the seat afresh instead of closing it.
    OnPlayerInfoEvent(m_shownSeat);
}

void CommonInfoPopLayer::OnHelpEvent() {
    Node* help = HelpPopLayer::Create(m_scene);
    if (!help) return;
    // The page starts one width to the right and moves left by the same width, so it comes to rest
    // at x = 0.
    help->SetX(Width());
    Parent()->AddChild(help);
    help->Run(MoveBy(kHelpSlideSeconds, {-Width(), 0}));
}

void CommonInfoPopLayer::OnBuyPropsEvent() {
    Parent()->AddChild(BuyPropsLayer::Create(m_scene));
}

bool CommonInfoPopLayer::OnBackKey() {
    if (!m_card) return false;
    removePlayerInfoLayer();
    return true;
}

void CommonInfoPopLayer::OnTouchEnded(const Touch& touch) {
    if (!m_card->IsHitBy(touch.location)) removePlayerInfoLayer();
}
