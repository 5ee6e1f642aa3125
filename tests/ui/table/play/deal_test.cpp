// From the deal to the landlord's 33 cards.
#include <gmock/gmock.h>

#include "tests/support/game/card_text.h"
#include "tests/support/table/table_fixture.h"
#include "ui/table/table_ui_ctrl.h"

namespace {

using namespace table_tag;
using test::Wire;
using testing::ElementsAre;
using testing::IsEmpty;
namespace message = practice::message;

constexpr const char* kMySortedCards = "22AAKKKQQJJTT999988775433";

class Dealing : public test::TableFixture {
protected:
    // A label that is not visible gives "hidden" instead of its text, which may be an old count.
    // The tags of the four labels follow each other in the order of the seats.
    static std::string CountOn(ViewChair view) {
        const auto* label = dynamic_cast<engine::BitmapLabel*>(TableUICtrl::getNodeByTag(kFirstCardCount + view));
        return label->IsVisible() ? label->Text() : "hidden";
    }
    static int BacksInTheMiddle() { return TableUICtrl::getNodeByTag(kDealContainer)->ChildCount(); }
    std::vector<std::string> FloatingMultiples() const {
        std::vector<std::string> shown;
        // The search is used as a walk: the condition returns false for every sprite, so it never
        // stops at a match and all the sprites are looked at.
        Find<engine::Sprite>([&](const engine::Sprite& sprite) {
            const std::string picture = sprite.PictureName();
            if (sprite.IsVisible() && picture.starts_with("Animation_Text_X")) shown.push_back(picture);
            return false;
        });
        return shown;
    }
};

TEST_F(Dealing, GivesEachSeat25CardsAndThenSortsTheLocalHand) {
    StartDeal();
    // The deal is followed by the clock. At 1.05 seconds 9 cards are out, at 2.6 nothing has been
    // sent yet, and by 2.75 the end of the deal is reported and the hand is sorted.
    StepSeconds(1.05);
    // The cards still lie as they were dealt, low ones first; the sorted hand below begins with
    // the high ones.
    EXPECT_EQ(FacesIn(kFirstHand), "334577889");
    EXPECT_EQ(CountOn(kLeft), "9");
    EXPECT_THAT(ShownButtons(), ElementsAre(kShowCardsInDeal));
    // The hand must not answer taps before the deal is over.
    Tap(OnHandCard(0));
    EXPECT_EQ(RaisedFaces(), "");

    StepSeconds(1.55);
    EXPECT_THAT(Sent(), IsEmpty());
    StepSeconds(0.15);
    EXPECT_THAT(Sent(), ElementsAre(Wire(100, 100)));
    EXPECT_EQ(FacesIn(kFirstHand), kMySortedCards);
    EXPECT_EQ(FacesIn(kFirstHand + kRight), std::string(25, '?'));
    // Just one card of this seat lies face up, an 8 somewhere among the backs.
    EXPECT_THAT(FacesIn(kFirstHand + kTop), testing::MatchesRegex("\\?*8\\?*"));
    EXPECT_EQ(CountOn(kRight), "25");
    EXPECT_EQ(BacksInTheMiddle(), kBottomCards);
    EXPECT_THAT(ShownButtons(), IsEmpty());
}

// One digit or two, the count on a pile hides the medallion at the middle of the back under it.
TEST_F(Dealing, ACountCoversTheMedallionOfItsPile) {
    StartDeal();
    const engine::Node* count = TableUICtrl::getNodeByTag(kFirstCardCount + kLeft);
    // Five points around the count's middle, none further out than 12 in either direction, where
    // the medallion would show if the count left it uncovered.
    constexpr engine::Point kAroundTheMiddle[] = {{-12, 0}, {0, 12}, {0, -12}, {-9, 9}, {9, -9}};
    for (const char* shown : {"9", "25"}) {
        // Waits for the text itself and not for a time, so the check holds at whatever moment the
        // count gets there.
        ASSERT_TRUE(StepUntil([&] { return CountOn(kLeft) == shown; }, 3)) << shown;
        const engine::Point middle = count->Parent()->ToWorld(count->GetPosition());
        for (const engine::Point offset : kAroundTheMiddle) {
            const engine::Color pixel = PixelAt(middle + offset);
            // The brightest of the three channels has to stay under 40, so any light or strongly
            // coloured pixel fails.
            EXPECT_LT(std::max({pixel.r, pixel.g, pixel.b}), 40) << shown << " at " << offset.x << ", " << offset.y;
        }
    }
}

// A dealt card joins its hand at the end, where the hand makes room for it, and never lies past the window's edge.
TEST_F(Dealing, EveryDealtCardIsInTheWindow) {
    const engine::Rect window({0, 0}, engine::Director::Shared().DesignSize());
    StartDeal();
    // 300 steps of 0.01 make 3 seconds, longer than a deal. Every step is looked at because a card
    // may stick out for a moment only.
    for (int frame = 0; frame < 300; ++frame) {
        StepSeconds(0.01);
        for (const ViewChair view : kAllSeats) {
            for (int index = 0; const engine::Node* card : TableUICtrl::getNodeByTag(kFirstHand + view)->Children()) {
                const engine::Rect box = card->WorldBox();
                ASSERT_TRUE(window.Contains(box.Origin()) && window.Contains({box.Right(), box.Top()}))
                    << "frame " << frame << ", seat " << int{view} << ", card " << index << " at x " << box.x;
                ++index;
            }
        }
    }
    // Proves that the deal ended within the loop; otherwise its last cards would have gone
    // unchecked.
    EXPECT_EQ(FacesIn(kFirstHand), kMySortedCards);
}

TEST_F(Dealing, TheBottomCardsGoToTheCornerAndToTheLandlordOnce) {
    StartDoubling(kMe);
    // StartDoubling() has already made him the landlord, so this is the same news again. The
    // bottom cards must not be added twice: 25 and 8 make the 33 below.
    Deliver(message::Landlord(kLocalChair));
    StepSeconds(0.6);
    EXPECT_EQ(FacesIn(kFirstHand), "Ww22AAAKKKQQQJJTT9999887766665433");
    EXPECT_EQ(FacesIn(kBeneathCards), "WwAQ6666");
    EXPECT_EQ(BacksInTheMiddle(), 0);
}

TEST_F(Dealing, AnotherLandlordsCardsStayHidden) {
    StartDoubling(kTop);
    EXPECT_EQ(FacesIn(kFirstHand + kTop), std::string(33, '?'));
    EXPECT_EQ(CountOn(kTop), "33");
}

TEST_F(Dealing, ShownCardsCutTheDealShort) {
    StartDeal();
    StepSeconds(0.5);
    // The message carries the seat's own 25 cards. The 33 faces expected below include the 8
    // bottom cards, which is why the middle of the table ends up empty.
    Deliver(message::CardsShown(ChairAt(kRight), hand.seats[ChairAt(kRight)].cards));
    StepSeconds(3);
    EXPECT_EQ(FacesIn(kFirstHand), kMySortedCards);
    EXPECT_EQ(FacesIn(kFirstHand + kRight), "Www222AAAAKKQQQJJJTT8877666655444");
    EXPECT_EQ(CountOn(kRight), "hidden");
    EXPECT_EQ(FacesIn(kBeneathCards), "WwAQ6666");
    EXPECT_EQ(BacksInTheMiddle(), 0);
    // The end of the deal is reported once, although the deal was cut short and three more seconds
    // went by.
    EXPECT_THAT(Sent(), ElementsAre(Wire(100, 100)));
}

TEST_F(Dealing, ADoubleTapAsksToShowCardsOnce) {
    StartDeal();
    TapButton(kShowCardsInDeal);
    TapButton(kShowCardsInDeal);
    EXPECT_THAT(Sent(), ElementsAre(Wire(104, 100)));
}

// The later multiple takes the place of the one that still floats.
TEST_F(Dealing, MultiplesTappedInTurnFloatOneAtATime) {
    StartDeal();
    TapButton(kShowCardsInDeal);
    EXPECT_THAT(FloatingMultiples(), ElementsAre("Animation_Text_X5.png"));
    // The 5 is still floating when the doubling starts, so the 2 tapped next has something to
    // replace.
    StartDoubling(kMe);
    TapButton(kRise);
    EXPECT_THAT(FloatingMultiples(), ElementsAre("Animation_Text_X2.png"));
    StepSeconds(3.1);
    EXPECT_THAT(FloatingMultiples(), IsEmpty());
}

TEST_F(Dealing, ASnapshotReplacesTheRunningDeal) {
    StartDeal();
    StepSeconds(1);
    // Comes 1 second into the deal, and the checks follow at 2 seconds, when a deal left alone
    // would not be finished. The full hand can therefore only be the snapshot's, and a deal still
    // running would have added cards to it.
    Deliver(message::Snapshot(hand, kLocalChair));
    StepSeconds(1);
    EXPECT_EQ(FacesIn(kFirstHand), kMySortedCards);
    EXPECT_EQ(CountOn(kLeft), "25");
}

TEST_F(Dealing, EachBidButtonSendsItsAct) {
    Deal();
    // Drops what the deal sent, so that the list at the end starts with the first bid.
    Sent();
    Deliver(message::CallTurn(kLocalChair));
    EXPECT_THAT(ShownButtons(), ElementsAre(kNoCall, kCall));
    TapButton(kCall);
    Deliver(message::RobTurn(kLocalChair));
    EXPECT_THAT(ShownButtons(), ElementsAre(kNoRob, kRob));
    TapButton(kNoRob);
    StartDoubling(kMe);
    EXPECT_THAT(ShownButtons(), ElementsAre(kShowCardsAfterDeal, kNoRise, kRise));
    // Three buttons stand in the row, and the last lies 213 right of the middle. Once the button
    // for showing cards has gone, the two left move together and it lies at 120.
    EXPECT_EQ(Button(kRise)->X(), 512 + 213);

    Deliver(message::CardsShown(kLocalChair, hand.seats[kLocalChair].cards));
    EXPECT_EQ(Button(kRise)->X(), 512 + 120);
    TapButton(kRise);
    // The three taps appear in their order as 101, 102 and 103. Wire(100, 100), which the end of a
    // deal sends as well, comes from none of them.
    EXPECT_THAT(Sent(), ElementsAre(Wire(101, 100, {1}), Wire(102, 100, {2}), Wire(100, 100), Wire(103, 100, {2})));
    EXPECT_THAT(ShownButtons(), IsEmpty());
}

}  // namespace
