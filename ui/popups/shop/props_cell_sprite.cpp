/*
 * Draws one card back with its name and terms, in two layouts: for sale in the shop, or for choice
 * in the chooser. init makes the button first and lays out the rest by its size; rows are then
 * chained, each placed from the one above. Marks and days left are read from the user settings
 * again at each refresh, and a tap is passed to the listener according to mode and validity.
 */
#include "ui/popups/shop/props_cell_sprite.h"

#include "common/strings.h"
#include "game/settings/user_default.h"
#include "platform/engine/engine.h"
#include "ui/base/base_layer.h"

using namespace engine;
using common::Format;

namespace {

struct Offer {
    unsigned price;
    unsigned days;
    float giftBeans;  // In tens of thousands.
};

// Indexed by card back, the free standard one being entry 0. A larger kCardBackCount without a new
// entry here still compiles, and gives the new back a price and duration of zero.
constexpr Offer kOffers[kCardBackCount] = {{}, {1, 7, 1}, {3, 7, 3.1F}, {5, 7, 5.3F}, {10, 15, 11}, {20, 15, 23}};

using CardOffsets = std::array<float, 4>;
constexpr CardOffsets kShopCardOffsets = {5, 8, 20, 30};
constexpr CardOffsets kChooserCardOffsets = {20, 23, 40, 60};
constexpr float kShopCardScale = 0.9F;

constexpr float kShopNameX = 18;
constexpr float kChooserNameRightOfCard = 150;
constexpr float kNameTopMargin = 17;
constexpr float kFreeNameExtraMargin = 5;
constexpr float kPriceIndent = 5;
constexpr float kShopCurrencyGap = 5;
constexpr float kChooserCurrencyGap = 10;
constexpr float kRowGap = 5;
constexpr float kFreeRowGap = 15;
constexpr float kWordGap = 11;
constexpr Point kDotFromNumberEnd{-25, 5};
constexpr Point kBadgeFromNameEnd{-5, -3};
constexpr Point kDaysOnBadge{20, 3};
constexpr Point kInUseFromCenter{-160, -70};
constexpr Point kValidFromCenter{-160, -80};
constexpr Point kTapItemAt{2, 0};
constexpr Size kDigit{17, 25};
constexpr Size kBadgeDigit{13, 15};

Node* AddPicture(Node& parent, const std::string& picture, Point corner = {}) {
    auto* sprite = parent.AddNew<Sprite>(picture);
    sprite->PlaceAt(corner, kBottomLeft);
    return sprite;
}

Node* AddNumber(Node& parent, const std::string& number, const char* digits, Point corner = {}, Size cell = kDigit) {
    auto* label = parent.AddNew<CharMapLabel>(number, digits, cell);
    label->SetPosition(corner);
    return label;
}

Point RightOf(const Node& node, float gap = 0) {
    // Holds for nodes placed by their left edge, as AddPicture does. For a centred node it would
    // land half a width too far.
    return node.GetPosition() + Point(node.Width() + gap, 0);
}

// Starts a new row.
Node* PutBelow(Node* node, const Node& above, float gap, float indent = 0) {
    // Positions are lower edges, so the node's own height is taken off as well. Below a row at
    // 100, a picture 25 high with a gap of 5 goes to 70, and its top is at 95.
    node->SetPosition(above.GetPosition() + Point(indent, -node->Height() - gap));
    return node;
}

// Answers the width of one card.
float AddCardStack(Node& parent, unsigned index, const CardOffsets& offsets, float y, float scale) {
    Sprite* card = nullptr;
    for (const float offset : offsets) {
        card = parent.AddNew<Sprite>(Format("card_bg0%u.png", index));
        // The offset is the left edge of the card at full size. Scaling works about the centre: at
        // 0.9 a card 100 wide with offset 5 is centred at 55 and begins at 10.
        card->SetPosition({card->Width() / 2 + offset, y});
        card->SetScale(scale);
    }
    return card->Width();
}

// The digit strip has no point: it leaves that cell blank for a picture.
Node* AddGiftRow(Node& parent, const Node& above, float beans) {
    // Decides between no decimals and one: 3.1 gives 310, whose rest of 10 asks for a decimal,
    // while 11 gives 1100 and prints as "11".
    const bool fractional = static_cast<int>(beans * 100) % 100 != 0;
    // The negative indent takes back the one given to the price, so this row starts below the name
    // again.
    Node* lead = PutBelow(AddPicture(parent, "card_gift_beans_tip.png"), above, kRowGap, -kPriceIndent);
    const Node* number = AddNumber(parent, Format("%.*f", fractional ? 1 : 0, beans), "card_gift_beans_number.png",
                                   RightOf(*lead, kWordGap));
    AddPicture(parent, "card_gift_beans_tip_fix.png", RightOf(*number, kWordGap));
    // "3.1" fills three cells of 17, or 51. The point goes to 51 - 25 = 26, about the middle of
    // the blank cell from 17 to 34. This fits numbers with exactly one decimal.
    if (fractional) parent.AddNew<Sprite>("card_LM_dot.png")->SetPosition(RightOf(*number) + kDotFromNumberEnd);
    return lead;
}

void AddDaysBadge(Node& parent, const Node& name, unsigned days) {
    Node* badge = AddPicture(parent, "card_validate_duration_tip_ext.png");
    badge->SetPosition(RightOf(name) + Point(0, badge->Height() / 2) + kBadgeFromNameEnd);
    // Anchored at its centre, the number stays in the middle of the badge with one digit or two.
    AddNumber(parent, std::to_string(days), "card_validate_duration_number_ext.png",
              badge->GetPosition() + kDaysOnBadge, kBadgeDigit)
        ->SetAnchor(kBottomCenter);
}

std::string DaysText(int days) {
    // An expired back may count below zero. It is shown as 0, without a minus sign.
    return std::to_string(std::max(days, 0));
}

}  // namespace

void PropsCellSprite::AddDaysRow(Node& parent, const Node& above) {
    const Node* lead = PutBelow(AddPicture(parent, "card_validate_duration_tip.png"), above, kRowGap);
    // Number and unit are kept, because RefreshDaysLeft changes the one and has to move the other.
    // They stay null in the shop and for the standard back.
    m_daysNumber = parent.AddNew<CharMapLabel>(DaysText(DaysLeft()), "card_validate_duration_number.png", kDigit);
    m_daysNumber->SetPosition(RightOf(*lead, kWordGap));
    m_daysUnit = AddPicture(parent, "card_validate_duration_tip_fix.png", RightOf(*m_daysNumber, kWordGap));
}

bool PropsCellSprite::init(unsigned index, bool buyMode) {
    // Checked before anything is built, since m_index is used later to index kOffers without a
    // test.
    if (index >= std::size(kOffers)) return false;
    m_index = index;
    m_buyMode = buyMode;

    const std::string prefix = buyMode ? "card_buy_" : "card_";
    const ButtonPictures frames{prefix + "normal_highlight_frame.png", prefix + "selected_highlight_frame.png"};
    auto* item = AddNew<Menu>(kModalTouchPriority)->AddNew<Button>(frames, [this] { hitPropsCellItem(); });
    item->PlaceAt(kTapItemAt, kBottomLeft);
    if (buyMode) {
        BuildForShop(item->GetSize());
    } else {
        BuildForChooser(item->GetSize());
    }
    return true;
}

void PropsCellSprite::BuildForShop(Size frame) {
    auto* background = AddNew<Sprite>("card_buy_item_BG.png");
    // The background is set flush with the right edge of the frame. The cards belong to the cell
    // itself, so their offsets count from its left edge and not from the background's.
    background->SetPosition({frame.width - background->Width() / 2, frame.height / 2 - 1});
    AddCardStack(*this, m_index, kShopCardOffsets, frame.height / 2 - 2, kShopCardScale);

    const Node* name = AddName(*background, kShopNameX);
    AddPriceAndGift(*background, *name);
    AddDaysBadge(*background, *name, kOffers[m_index].days);
}

void PropsCellSprite::BuildForChooser(Size frame) {
    auto* background = AddNew<Sprite>("card_select_item_BG.png");
    background->SetPosition(frame.Center());
    const float cardWidth = AddCardStack(*background, m_index, kChooserCardOffsets, background->Height() / 2, 1);

    Node* name = AddName(*background, cardWidth / 2 + kChooserNameRightOfCard);
    // The standard back has no offer to show: pictures stand in for price and duration, the gift
    // row is left out, and wider gaps spread the two rows.
    if (m_index == kCardBackStandard) {
        name->SetY(name->Y() - kFreeNameExtraMargin);
        const Node* price = PutBelow(AddPicture(*background, "card_LM_none_tip.png"), *name, kFreeRowGap);
        PutBelow(AddPicture(*background, "card_nolimit_duration_tip.png"), *price, kFreeRowGap);
    } else {
        AddDaysRow(*background, *AddPriceAndGift(*background, *name));
    }
    AddMarks(*background);
}

Node* PropsCellSprite::AddName(Node& background, float x) const {
    Node* name = AddPicture(background, Format("card_bg_name0%u.png", m_index));
    name->SetPosition({x, background.Height() - name->Height() - kNameTopMargin});
    return name;
}

// Answers the start of the last row.
Node* PropsCellSprite::AddPriceAndGift(Node& background, const Node& name) const {
    const Offer& offer = kOffers[m_index];
    Node* price = AddNumber(background, std::to_string(offer.price), "card_LM_number.png");
    // The price must be in its place before the next line, which sets the currency picture by its
    // position.
    PutBelow(price, name, kRowGap, kPriceIndent);
    AddPicture(background, "card_LM_tip.png", RightOf(*price, m_buyMode ? kShopCurrencyGap : kChooserCurrencyGap));
    return AddGiftRow(background, *price, offer.giftBeans);
}

void PropsCellSprite::AddMarks(Node& background) {
    const Point center = background.GetSize().Center();
    m_inUseMark = AddPicture(background, "card_using_tip.png", center + kInUseFromCenter);
    // The standard back does not expire, so it gets no such mark, and ShowMarks has to allow for
    // null.
    if (m_index != kCardBackStandard) {
        m_validMark = AddPicture(background, "card_valid_tip.png", center + kValidFromCenter);
    }
    // std::cmp_equal compares by value even if one side is signed, so that a negative index would
    // match no cell.
    ShowMarks(std::cmp_equal(VADUserDefault::sharedUserDefault()->getCardBackIndex(), m_index));
}

// At most one mark shows: in use, or else valid while days are left. A back that is neither has
// none.
void PropsCellSprite::ShowMarks(bool inUse) {
    if (m_inUseMark) m_inUseMark->SetVisible(inUse);
    if (m_validMark) m_validMark->SetVisible(!inUse && DaysLeft() > 0);
}

void PropsCellSprite::RefreshDaysLeft() {
    if (m_buyMode) return;
    if (m_daysNumber) {
        m_daysNumber->SetText(DaysText(DaysLeft()));
        // The unit follows the new width: from "7" to "14" the number grows by one digit of 17.
        m_daysUnit->SetPosition(RightOf(*m_daysNumber, kWordGap));
    }
    ShowMarks(std::cmp_equal(VADUserDefault::sharedUserDefault()->getCardBackIndex(), m_index));
}

void PropsCellSprite::updatePropsCellStatus(unsigned selectedIndex) {
    const bool selected = selectedIndex == m_index;
    // A selected back that is not usable keeps the marks it has. With back 3 chosen, cell 3 shows
    // that it is in use if it has days left, and cell 2 shows as valid or goes bare according to
    // its own days.
    if (!selected || IsUsable()) ShowMarks(selected);
}

void PropsCellSprite::hitPropsCellItem() {
    if (!m_listener) return;
    const Offer& offer = kOffers[m_index];
    // Paid backs are numbered from kCardBackItemBase, so back 2 is the base plus 2. The standard
    // back is always usable, so in the chooser its 0 is not offered for sale.
    const unsigned itemId = m_index == kCardBackStandard ? 0 : kCardBackItemBase + m_index;
    if (m_buyMode) {
        m_listener->OnBuyProps(itemId, offer.price, offer.days);
    } else if (IsUsable()) {
        m_listener->OnChangeCardBack(m_index);
    } else {
        m_listener->OnSelectUnvalidCardBack(itemId, offer.price, offer.days);
    }
}

int PropsCellSprite::DaysLeft() const {
    // Asked afresh each time and not kept in the cell, so that days added by a purchase count from
    // the next call on.
    return VADUserDefault::sharedUserDefault()->getLimitDaybyCardIndex(m_index);
}

bool PropsCellSprite::IsUsable() const {
    return m_index == kCardBackStandard || DaysLeft() > 0;
}
