// The layer's nodes, and the redrawing of hands, played cards and bottom cards.
#include "ui/table/cards/cards_layer.h"

#include "game/settings/user_default.h"
#include "platform/engine/resources/pictures.h"
#include "platform/engine/text/bitmap_label.h"
#include "ui/table/cards/poker_builder.h"
#include "ui/table/table_tags.h"

using engine::Point;

namespace {

constexpr int kTouchPriority = -1;
constexpr int kCardsZ = 2;
constexpr const char* kCountFont = "fonts/LeftCardsNum.fnt";
constexpr Point kCountAnchor{0.55, 0.5};
// Under the count's digits: without it one digit leaves the edges of the back's medallion showing.
constexpr const char* kCountGround = "card_count_ground.png";
// A negative order draws the ground below the digits of the label that is its parent.
constexpr int kUnderTheLabelZ = -1;

constexpr int kPlayedStep = 20;
constexpr int kBeneathInRow = 4;
constexpr Point kBeneathFromTopLeft{80, -60};
constexpr int kBeneathStep = 30;
constexpr int kBeneathRowDrop = 25;

}  // namespace

bool CardsLayer::init(BaseScene* scene) {
    if (!BaseLayer::init(scene)) return false;
    SetTag(table_tag::kCardsLayer);
    TakeTouches(kTouchPriority, engine::Swallow::No);
    // The cursor works out card places from this area, so it is set before any card is drawn.
    m_cursor.area = m_winSize;
    return true;
}

void CardsLayer::OnEnter() {
    // The batch has to exist first, because AddContainer hangs each container in it.
    m_container = engine::Make<engine::SpriteBatch>(kTableSheetPicture);
    AddChild(m_container, 0, table_tag::kBatch);
    // Read on entering. The cards drawn later use this index, not the setting itself.
    m_back = m_settings->getCardBackIndex();
    for (ViewChair seat : kAllSeats) AddContainer(table_tag::kFirstHand + seat, kCardsZ);
    AddContainer(table_tag::kBeneathCards, kCardsZ);
    for (ViewChair seat : kAllSeats) AddContainer(table_tag::kFirstPlayedCards + seat, kCardsZ);
    init_handcards_number();
}

void CardsLayer::OnExit() {
    UnscheduleAll();
    StopAllActions();
}

// A container is blank and lies at the origin, so its cards keep the layer's coordinates.
engine::Node* CardsLayer::AddContainer(int tag, int z) {
    engine::Pictures::Shared().LoadSheet(kTableSheet);
    auto* container = engine::Make<engine::Sprite>("none.png");
    container->SetAnchor(engine::kBottomLeft);
    m_container->AddChild(container, z, tag);
    return container;
}

engine::Node* CardsLayer::Container(int tag) const {
    // Null before OnEnter and for a tag without a container, so callers must test the result.
    return m_container ? m_container->ChildByTag(tag) : nullptr;
}

// Empties the container and hands it back ready for new cards, or gives null if there is none.
engine::Node* CardsLayer::EmptyContainer(int tag) {
    Node* container = Container(tag);
    if (container) container->RemoveAllChildren();
    return container;
}

void CardsLayer::ClearAllCards() {
    for (ViewChair seat : kAllSeats) {
        EmptyContainer(table_tag::kFirstHand + seat);
        EmptyContainer(table_tag::kFirstPlayedCards + seat);
        // The count is a child of the layer, not of the hand, so emptying the container does not
        // remove it.
        HideCardCount(seat);
    }
    // OnEnter does not make this container, so it may be absent. EmptyContainer allows for that.
    EmptyContainer(table_tag::kDealContainer);
    EmptyContainer(table_tag::kBeneathCards);
}

// Besides the cards, this clears the progress of the deal, the cursor and the shared builder, so
// that nothing of the last hand affects where and how the next cards are drawn.
void CardsLayer::resetUiContainer() {
    ClearAllCards();
    m_dealTicks = 0;
    m_dealt = {};
    m_cursor.Reset();
    PokerBuilder::sharedPokerBuilder().Reset();
}

void CardsLayer::init_handcards_number() {
    for (ViewChair seat : kAllSeats) {
        // The local player gets no count, and later calls for that seat find no label and do
        // nothing.
        if (seat == kLocalView) continue;
        auto* label = engine::Make<engine::BitmapLabel>("", kCountFont);
        label->SetAnchor(kCountAnchor);
        label->SetVisible(false);
        label->AddChild(engine::Make<engine::Sprite>(kCountGround), kUnderTheLabelZ);
        AddChild(label, kCardsZ, table_tag::kFirstCardCount + seat);
    }
}

void CardsLayer::update_handcards_number(ViewChair seat, Point position, int index, bool show) {
    auto* label = ChildByTag<engine::BitmapLabel>(table_tag::kFirstCardCount + seat);
    if (!label) return;
    label->SetPosition(position);
    // The index counts from 0, so the card at index 16 shows 17.
    label->SetText(std::to_string(index + 1));
    // Done after the text is set, because the label's size changes with the number of digits and
    // the ground must stay in the middle.
    for (engine::Node* ground : label->Children()) ground->SetPosition(label->GetSize().Center());
    // Once all hands lie open, the count stays hidden whatever the caller asks.
    label->SetVisible(show && !m_cursor.table.allOpen);
}

void CardsLayer::HideCardCount(ViewChair seat) {
    if (Node* label = ChildByTag(table_tag::kFirstCardCount + seat)) label->SetVisible(false);
}

LxGame::CCardsSet CardsLayer::InDrawingOrder(ViewChair seat, const STRUCT_CARD_SET& cards) const {
    LxGame::CCardsSet ordered = cards.ToWorkingSet();
    // Only the local hand follows the chosen sort mode. The sorting is done on a copy, so the
    // record passed in keeps its order.
    if (seat == kLocalView) ordered.SortCards(m_status->sortMode);
    return ordered;
}

bool CardsLayer::IsShownFaceUp(ViewChair seat) const {
    // Just the landlord's hand can be open, and only once cards were shown during or after the
    // deal.
    return seat == LandlordView() && (m_status->showCards == ENM_MINGPAI_STATUS::DuringDeal ||
                                      m_status->showCards == ENM_MINGPAI_STATUS::AfterDeal);
}

// The pile's count moves on to each card that is added, so it ends up on the top one.
void CardsLayer::AddHandCard(Node& hand, const Position::Slot& slot, bool turned) {
    // Reads the ordered set kept in m_seatCards, so that set must be stored before any card is
    // added.
    const _tagCard* card = m_seatCards[slot.seat].Card(slot.index);
    if (!card) return;
    const bool shown = IsShownFaceUp(slot.seat);
    PokerBuilder& builder = PokerBuilder::sharedPokerBuilder();
    builder.SetEssentialParameters(card->suit, card->face, m_back, shown, turned, false, slot.seat);
    CardsSprite* sprite = builder.GeneratePokerSprite();
    if (!sprite) return;

    // The cursor's marks are set before PlaceOf is asked for the card's place below.
    if (shown) {
        m_cursor.table.shownSeat = slot.seat;
        m_cursor.table.opened = true;
    }
    sprite->SetPosition(m_cursor.PlaceOf(slot));
    if (slot.seat == kLocalView) {
        // Cards drawn during trustee play start out disabled, so a redraw does not make them
        // usable again.
        sprite->setDisabled(m_trustee);
        m_localHandWasDrawn = true;
    }
    hand.AddChild(sprite);
    // Comes after PlaceOf, so the cursor is already at this card. An open hand shows no count.
    update_handcards_number(slot.seat, m_cursor.getPokerPosition(), slot.index, !shown);
}

void CardsLayer::notify_refresh_handcards(ViewChair seat, const STRUCT_CARD_SET& cards, bool force) {
    // During the deal a plain refresh is ignored, so that it does not disturb the cards being
    // dealt. Only a forced one gets through.
    if (!IsSeat(seat) || (!force && m_status->phase == GamePhase::Dealing)) return;
    Node* hand = EmptyContainer(table_tag::kFirstHand + seat);
    // The old cards are already removed here. A set with more than kMaxHandCards therefore leaves
    // the hand blank and the stored set unchanged.
    if (!hand || cards.count > kMaxHandCards) return;
    m_seatCards[seat] = InDrawingOrder(seat, cards);

    PokerBuilder& builder = PokerBuilder::sharedPokerBuilder();
    // The builder is shared by all seats, so what an earlier hand left in it is cleared first, and
    // the open state is then set for this seat.
    builder.Reset();
    if (IsShownFaceUp(seat)) builder.SetMingpai(seat, true);
    const int count = m_seatCards[seat].CurrentLength();
    // With no cards the loop below does not run and nothing would update the label, so the old
    // count is hidden here.
    if (count == 0) HideCardCount(seat);
    for (int index = 0; index < count; ++index) AddHandCard(*hand, {seat, count, index}, false);
}

void CardsLayer::RedrawHandFromRecord(ViewChair seat) {
    // Forced, so the hand is redrawn from the seat's record even during the deal.
    notify_refresh_handcards(seat, m_seats->SeatsByView()[seat].handCards, true);
}

Point CardsLayer::getGivecardPosition(int count, ViewChair seat, int index) const {
    if (!IsSeat(seat)) return {};
    const Point center = m_winSize.Center();
    // Whole-number division: 4 and 5 cards both start 40 left of the middle. With 5, the cards lie
    // at -30, -10, 10, 30 and 50 from it.
    const int halfCount = count / 2;
    const auto halfLength = static_cast<float>(kPlayedStep * halfCount);
    const Point starts[kSeatCount] = {
        {center.x - halfLength, center.y - 40},
        {m_winSize.width - 200 - static_cast<float>(kPlayedStep * count), center.y + 50},
        {center.x - halfLength, m_winSize.height - 180},
        {210, center.y + 50},
    };
    // The half step turns the left end of a card's 20 wide place into its middle. Seats are used
    // as the array index, hence the check at the top.
    return starts[seat] + Point(kPlayedStep * index + kPlayedStep / 2, 0);
}

void CardsLayer::notify_refresh_givecards(ViewChair seat, const STRUCT_CARD_SET* cards) {
    Node* played = IsSeat(seat) ? EmptyContainer(table_tag::kFirstPlayedCards + seat) : nullptr;
    // The container is emptied before this test, so a null set just clears the seat's played
    // cards.
    if (!played || !cards) return;
    const LxGame::CCardsSet ordered = InDrawingOrder(seat, *cards);
    for (int index = 0; const _tagCard& card : ordered.GetCards()) {
        CardsSprite* sprite = CardsSprite::createGiveCardWithData(card.suit, card.face, seat, m_back);
        sprite->SetPosition(getGivecardPosition(ordered.CurrentLength(), seat, index++));
        played->AddChild(sprite);
    }
}

Point CardsLayer::getBeneathPosition(int index) const {
    if (index >= kBottomCards) return {};
    // Rows hold four cards. Index 5 is row 1, column 1, which gives x 80 + 30 = 110 and y 60 + 25
    // = 85 below the top.
    const int row = index / kBeneathInRow;
    return Point(0, m_winSize.height) + kBeneathFromTopLeft +
           Point(kBeneathStep * (index % kBeneathInRow), -kBeneathRowDrop * row);
}

void CardsLayer::notify_refresh_beneathcards(const STRUCT_CARD_SET& cards, bool force) {
    // Until there is a landlord the bottom cards are not drawn, not even by a forced call.
    if ((!force && m_status->phase == GamePhase::Dealing) || !IsSeat(m_status->landlordChair)) return;
    Node* beneath = EmptyContainer(table_tag::kBeneathCards);
    // As with a hand, the old cards are gone by now, so a set that is too large leaves the place
    // blank.
    if (!beneath || cards.count > kBottomCards) return;
    const LxGame::CCardsSet working = cards.ToWorkingSet();
    for (int index = 0; const _tagCard& card : working.GetCards()) {
        CardsSprite* sprite = CardsSprite::createBeneathCardWithData(card.suit, card.face, m_back);
        sprite->SetPosition(getBeneathPosition(index++));
        beneath->AddChild(sprite);
    }
}
