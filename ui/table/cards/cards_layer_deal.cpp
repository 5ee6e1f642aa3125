// The deal, card by card, and the bottom cards that lie spread until the landlord is known.
#include <functional>

#include "platform/engine/actions/actions.h"
#include "ui/table/cards/cards_layer.h"
#include "ui/table/cards/poker_builder.h"
#include "ui/table/table_tags.h"

using namespace engine;

namespace {

constexpr const char* kDealTick = "deal";
constexpr float kTickSeconds = 0.1F;  // Also the length of a flight.
constexpr float kMakeRoomSeconds = 0.05F;
constexpr int kDealContainerZ = 1;

// The pile lies 80 points above the window's centre, and its five backs step up by 4, so they sit
// at offsets 0, 4, 8, 12 and 16.
constexpr Point kPileAboveCenter{0, 80};
constexpr int kPileCards = 5;
constexpr int kPileStep = 4;
constexpr int kPileZ = 2;
// Flyers are drawn below the pile, so a card seems to slide out from under it.
constexpr int kFlyerZ = 1;
constexpr float kLandingScale = 0.3F;

// The two places are measured from the pile.
struct Flight {
    Point start;
    Point restart;
    Point distance;
    float scale;
};

// Indexed by view seat, as kLandings is. The distance is relative: the top seat's first flight
// goes from 86 to 216 above the pile, later ones from 70 to 200.
constexpr Flight kFlights[kSeatCount] = {
    {.start = {0, -70}, .restart = {0, -70}, .distance = {0, -200}, .scale = 0.5F},
    {.start = {50, 0}, .restart = {50, 0}, .distance = {350, 0}, .scale = 0.8F},
    {.start = {0, 86}, .restart = {0, 70}, .distance = {0, 130}, .scale = 0.5F},
    {.start = {-50, 0}, .restart = {-50, 0}, .distance = {-330, 0}, .scale = 0.8F},
};

constexpr float kBeneathSeconds = 0.5F;
constexpr int kSpreadRightX = 602;
constexpr int kSpreadStep = 25;
constexpr Point kBeneathCorner{134, 549};
constexpr float kBeneathCornerScale = 0.25F;

}  // namespace

// StopDeal comes first because it clears the turned card's seat, which is set again only once the
// hands are taken. If a player is missing, that seat stays kNoChair and no tick is scheduled.
void CardsLayer::OnDealStart() {
    if (!m_container) return;
    StopDeal();
    m_leaving = m_trustee = false;
    resetUiContainer();
    initDealAnimationContainer();
    if (!TakeDealtHands()) return;
    m_turnedCardSeat = m_seats->ViewOf(m_status->turnedCardChair);
    ScheduleRepeating(kDealTick, kTickSeconds, [this] { OnDealAnimationStart(); });
}

bool CardsLayer::TakeDealtHands() {
    for (Chair chair : kAllSeats) {
        STRUCT_PLAYERINFO_CLIENT* player = m_seats->GetPlayerInfoByChair(chair);
        if (!player) return false;
        // The view seat is the index into m_seatCards on the next line, so an unset one is worked
        // out here and kept in the record.
        if (!IsSeat(player->viewChair)) player->viewChair = m_seats->ViewOf(chair);
        m_seatCards[player->viewChair] = player->handCards.ToWorkingSet();
        if (chair != m_status->turnedCardChair) continue;
        // The index is looked up in the order of the record, the order in which the cards land, so
        // that OnRefreshHandcards can compare it with its own index.
        m_turnedCardIndex = player->handCards.FindCard(m_status->turnedCard);
        m_cursor.turned = {.inPile = true, .seat = player->viewChair, .index = m_turnedCardIndex};
    }
    return true;
}

Node* CardsLayer::FreshDealContainer() {
    Node* container = EmptyContainer(table_tag::kDealContainer);
    return container ? container : AddContainer(table_tag::kDealContainer, kDealContainerZ);
}

Sprite* CardsLayer::AddBack(Node& container, Point position, int z, int tag) {
    auto* back = Make<CardsSprite>();
    // A blank face gives a back, and the local view picks the large picture, also for the cards
    // that fly to other seats.
    back->initNormalHandCardWithData(kSuitJoker, kFaceBlank, m_back, kLocalView);
    back->SetPosition(position);
    container.AddChild(back, z, tag);
    return back;
}

void CardsLayer::initDealAnimationContainer() {
    Node& container = *FreshDealContainer();
    const Point pile = m_winSize.Center() + kPileAboveCenter;
    for (int index = 0; index < kPileCards; ++index) {
        AddBack(container, pile + Point(0, kPileStep * index), kPileZ, table_tag::kDealPile + index);
    }

    constexpr std::array kLandings{&CardsLayer::OnDealDownAnimationCallBack, &CardsLayer::OnDealRightAnimationCallBack,
                                   &CardsLayer::OnDealUpAnimationCallBack, &CardsLayer::OnDealLeftAnimationCallBack};
    m_dealFlights.clear();
    for (ViewChair seat : kAllSeats) {
        const Flight& flight = kFlights[seat];
        AddBack(container, pile + flight.start, kFlyerZ, table_tag::kFirstDealFlyer + seat)->SetScale(flight.scale);
        // The actions are built once and run again at each tick. A flight shrinks the card to 0.3,
        // the landing callback restores its scale, and Place puts it back beside the pile for the
        // next run.
        m_dealFlights.push_back(
            Sequence(Spawn(MoveBy(kTickSeconds, flight.distance), ScaleTo(kTickSeconds, kLandingScale)),
                     CallWithNode(std::bind_front(kLandings[seat], this)), Place(pile + flight.restart)));
    }
}

void CardsLayer::OnDealAnimationStart() {
    if (m_leaving) return;
    // Flights start while the counter stands at 0 to kDealtCards, one more than there are cards,
    // which gives the last real card a tick in which to land. The surplus landing adds nothing,
    // because OnFlightLanded checks the count.
    if (m_dealTicks > kDealtCards || !IsSeat(m_turnedCardSeat)) return OnDealAnimationEnd(false);
    for (ViewChair seat : kAllSeats) {
        Node* flyer = Container(table_tag::kDealContainer)->ChildByTag(table_tag::kFirstDealFlyer + seat);
        if (flyer) flyer->Run(m_dealFlights[seat]);
    }
    ++m_dealTicks;
}

void CardsLayer::OnFlightLanded(ViewChair seat, Node& flyer) {
    flyer.SetScale(kFlights[seat].scale);
    // The index goes in before the count grows: the first landing adds card 0 and leaves the count
    // at 1.
    if (m_dealt[seat] < kDealtCards) OnRefreshHandcards(seat, m_dealt[seat]++);
}

void CardsLayer::OnRefreshHandcards(ViewChair seat, int index) {
    Node* hand = Container(table_tag::kFirstHand + seat);
    if (m_leaving || !hand) return;
    // The builder is shared, so settings left from another hand must not reach this card.
    PokerBuilder::sharedPokerBuilder().Reset();
    const bool turned = seat == m_turnedCardSeat && index == m_turnedCardIndex;
    // At its place at the end of the hand that it joins: in the hand as it was, one place past the last, the last card
    // of a squeezed hand would lie past the window's edge until the others had made room.
    AddHandCard(*hand, {.seat = seat, .count = index + 1, .index = index}, turned);

    // The new card is already a child, so the places are worked out for the larger hand: when the
    // third card lands, the cards slide to places 0 to 2 of 3. This takes half a tick and ends
    // before the next landing.
    for (int place = 0; CardsSprite * card : HandSprites(seat)) {
        card->Run(MoveTo(kMakeRoomSeconds, m_cursor.PlaceOf({seat, hand->ChildCount(), place++})));
    }
}

void CardsLayer::StopDeal() {
    Unschedule(kDealTick);
    // Zero ticks let OnTouchBegan accept touches again.
    m_dealTicks = 0;
    m_turnedCardSeat = kNoChair;
    EmptyContainer(table_tag::kDealContainer);
}

void CardsLayer::OnDealAnimationEnd(bool showCards) {
    // The container must be emptied before the bottom cards are spread, because they use the same
    // one as the pile and the flyers.
    StopDeal();
    m_logic->DealEnd();
    if (showCards) {
        notify_refresh_beneathcards(m_status->bottomCards, true);
        m_cursor.table.shownSeat = LandlordView();
        m_cursor.table.opened = true;
    } else {
        OnBeneathcardsUnfold();
        m_cursor.table.spread = true;
    }
    // The cards came unsorted, but a selection is read by its places in the sorted hand.
    RedrawHandFromRecord(kLocalView);
    // Raised last, so that listeners find the local hand redrawn and the bottom cards in place.
    RaiseLayerEvent(LayerEvent::DealAnimationOver);
}

void CardsLayer::OnBeneathcardsUnfold() {
    if (!m_container) return;
    Node& container = *FreshDealContainer();
    const Point pile = m_winSize.Center() + kPileAboveCenter;
    for (int index = 0; index < kBottomCards; ++index) {
        // The backs start on the pile and slide to x 602, 577, 552 and so on, 25 points apart, at
        // the height of the pile.
        AddBack(container, pile, 0, table_tag::kSpreadBacks + index)
            ->Run(MoveTo(kBeneathSeconds, {kSpreadRightX - kSpreadStep * index, pile.y}));
    }
}

void CardsLayer::OnBeneathcardsFlayaway() {
    const Node* container = Container(table_tag::kDealContainer);
    for (int index = 0; container && index < kBottomCards; ++index) {
        Node* back = container->ChildByTag(table_tag::kSpreadBacks + index);
        if (!back) return;
        // The landlord may be known while the backs are still spreading; without this stop, the
        // old move and the new one would both pull at the card.
        back->StopAllActions();
        back->Run(
            Sequence(Spawn(MoveTo(kBeneathSeconds, kBeneathCorner), ScaleTo(kBeneathSeconds, kBeneathCornerScale)),
                     CallWithNode([this](Node& landed) { OnRemoveBeneathcardsSprites(&landed); })));
    }
}

// Without a back, the whole deal container goes.
void CardsLayer::OnRemoveBeneathcardsSprites(Node* back) {
    if (Node* leaving = back ? back : Container(table_tag::kDealContainer)) leaving->RemoveFromParent();
    notify_refresh_beneathcards(m_status->bottomCards, false);
}
