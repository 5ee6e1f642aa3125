// What single cards look like, and where the cards of a hand lie.
#include <gmock/gmock.h>

#include "tests/support/game/card_text.h"
#include "tests/support/table/table_fixture.h"
#include "ui/table/cards/cards_layer.h"
#include "ui/table/cards/poker_builder.h"

namespace {

using engine::Point;
using testing::ElementsAre;
using CardLooks = test::TableFixture;

// The places expected below hold for this size; its middle, x 512, is where a single card of the
// local hand lies.
constexpr engine::Size kScreen{1024, 640};

// The card's own picture, then those of its parts.
std::string PicturesOf(const CardsSprite* card) {
    // A card with neither a picture nor parts gives an empty string. The cast is to a reference,
    // so a part that is no sprite throws instead of being passed over.
    std::string names = card->PictureName();
    for (engine::Node* part : card->Children()) names += " " + dynamic_cast<engine::Sprite&>(*part).PictureName();
    return names;
}

// The builder is shared and keeps its parameters between cards, so all of them are set anew before
// each build.
CardsSprite* HandCard(ViewChair seat, int suit, int face, int back = 0, bool shown = false) {
    PokerBuilder& builder = PokerBuilder::sharedPokerBuilder();
    builder.SetEssentialParameters(suit, face, back, shown, false, false, seat);
    return builder.GeneratePokerSprite();
}

TEST_F(CardLooks, SeatAndFaceChooseTheLook) {
    // A blank face gives the back numbered by the fourth argument, whatever the suit: the blank
    // club has outcard_bg00.png. The local seat has the large pictures and the others the small
    // ones. Back 6 for the local seat, and seat 4, give a sprite with no picture at all.
    const std::pair<const CardsSprite*, const char*> cases[] = {
        {HandCard(kMe, kSuitHeart, kFaceQueen), "card_fg.png card_rednumber12.png shape_heart.png shape_heart.png"},
        {HandCard(kMe, kSuitJoker, kFaceBigJoker), "card_fg.png card_shape15.png card_number15.png"},
        {HandCard(kMe, kSuitJoker, kFaceBlank, 5), "handcard_bg05.png"},
        {HandCard(kMe, kSuitJoker, kFaceBlank, 6), ""},
        {HandCard(kTop, kSuitJoker, kFaceBlank, 3), "outcard_bg03.png"},
        {HandCard(kTop, kSuitClub, 7, 0, true), "outcard_fg.png outcard_blacknumber07.png out_shape_club.png"},
        {HandCard(kTop, kSuitClub, kFaceBlank), "outcard_bg00.png"},
        {HandCard(kLeft, kSuitJoker, kFaceSmallJoker), "outcard_fg.png outcard_blackJoker.png"},
        {HandCard(4, kSuitSpade, kFaceAce), ""},
        {CardsSprite::createGiveCardWithData(kSuitDiamond, kFaceAce, kRight, 0),
         "givecard_fg.png card_rednumber01.png shape_diamond.png shape_diamond.png"},
        {CardsSprite::createBeneathCardWithData(kSuitJoker, kFaceBlank, 2), "outcard_bg02.png"},
    };
    for (const auto& [card, pictures] : cases) EXPECT_EQ(PicturesOf(card), pictures);
}

TEST_F(CardLooks, EveryCardOfTheDeckHasAllItsPictures) {
    for (int suit = kSuitJoker; suit <= kSuitDiamond; ++suit) {
        for (int face = kFaceAce; face < kFaceCount; ++face) {
            // The loops also form pairs that no deck has, such as a joker with the face 7.
            if (!IsValidCard(suit, face)) continue;
            for (const CardsSprite* card : {HandCard(kMe, suit, face), HandCard(kTop, suit, face),
                                            CardsSprite::createGiveCardWithData(suit, face, kMe, 0)}) {
                // Without parts the loop below would check nothing, and the card would pass.
                ASSERT_GT(card->ChildCount(), 0);
                for (const engine::Node* part : card->Children()) EXPECT_GT(part->Width(), 0) << PicturesOf(card);
            }
        }
    }
}

TEST(HandLayout, PlacesTheCardsOfEachSeat) {
    // A slot is the seat, the number of cards, the index and whether the card is raised. Fifteen
    // cards run from x 92 to 932, which is 14 steps of 60 around 512. Sixteen are squeezed: the
    // last lies at 949, where steps of 60 would put it at 962. A raised card lies 15 higher, at
    // 162 instead of 147.
    const std::pair<Position::Slot, Point> cases[] = {
        {{0, 1, 0}, {512, 147}},  {{0, 15, 0}, {92, 147}},   {{0, 15, 14, true}, {932, 162}}, {{0, 16, 15}, {949, 147}},
        {{1, 25, 0}, {751, 487}}, {{1, 25, 17}, {751, 467}}, {{2, 25, 3}, {594, 570}},        {{3, 25, 24}, {155, 377}},
    };
    Position cursor(kScreen);
    // Seat 1 lies open in rows, so its card 17 starts a second row at the x of card 0, 20 lower.
    // The other side seat stays a pile.
    cursor.table.shownSeat = 1;
    for (const auto& [slot, place] : cases) EXPECT_EQ(cursor.PlaceOf(slot), place) << +slot.seat << " " << slot.index;
}

TEST(HandLayout, LeavesTheTurnedCardUncoveredUntilTheDealIsOver) {
    Position cursor(kScreen);
    // Card 9 of seat 3 is the one lying face up. Card 10 of that seat goes 25 lower, from 377 to
    // 352, so as not to cover it, while seat 1 keeps its pile at 377.
    cursor.turned = {.inPile = true, .seat = 3, .index = 9};
    EXPECT_EQ(cursor.PlaceOf({3, 25, 9}), Point(155, 377));
    EXPECT_EQ(cursor.PlaceOf({3, 25, 10}), Point(155, 352));
    EXPECT_EQ(cursor.PlaceOf({1, 25, 10}), Point(879, 377));

    // Once the cards are spread the gap closes, and card 10 is back at 377 with the rest of its
    // pile.
    cursor.table.spread = true;
    cursor.getPokerPosition();
    EXPECT_EQ(cursor.PlaceOf({3, 25, 10}), Point(155, 377));
}

TEST_F(CardLooks, PlayedAndBottomCardsHaveTheirPlaces) {
    const auto* layer = scene->ChildByTag<CardsLayer>(table_tag::kCardsLayer);
    EXPECT_EQ(layer->getGivecardPosition(3, kMe, 0), Point(502, 280));
    EXPECT_EQ(layer->getGivecardPosition(3, kRight, 2), Point(814, 370));
    EXPECT_EQ(layer->getGivecardPosition(4, kTop, 0), Point(482, 460));
    EXPECT_EQ(layer->getGivecardPosition(4, kLeft, 0), Point(220, 370));
    // The outer parentheses keep the commas within the braces from splitting the macro's
    // arguments. Index 8 is one past the eight bottom cards and gives the default point.
    EXPECT_THAT((std::array{layer->getBeneathPosition(3), layer->getBeneathPosition(5), layer->getBeneathPosition(8)}),
                ElementsAre(Point(170, 580), Point(110, 555), Point()));
}

}  // namespace
