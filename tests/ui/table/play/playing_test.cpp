// The local player's turn, driven by taps and slides.
#include <gmock/gmock.h>

#include "practice/table/game_table.h"
#include "tests/support/game/card_text.h"
#include "tests/support/table/table_fixture.h"
#include "ui/popups/shop/buy_props_layer.h"
#include "ui/popups/shop/props_cell_sprite.h"
#include "ui/table/cards/cards_sprite.h"
#include "ui/table/chat/chat_pop_layer.h"

namespace {

using namespace table_tag;
using practice::PlayAct;
using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;
namespace message = practice::message;

class Playing : public test::TableFixture {
protected:
    // Builds the whole text that a play should send: the act, 16 zeros, the type of the hand, the
    // number of cards and the cards. Requests are compared as whole texts, so the order of these
    // fields matters. Without faces the hand is empty, as for a pass.
    static std::string Request(PlayAct act, std::string_view faces = "") {
        const STRUCT_CARD_HAND play = test::Hand(faces);
        test::Body body{static_cast<int>(act)};
        body.Zeros(16).Int(static_cast<int>(play.type)).Bytes({play.cards.count});
        return test::Wire(105, 100, body.Text(common::AsText(play.cards.Cards())));
    }

    // The left seat leads, and then it is the local player's turn.
    void Follow(std::string_view faces) {
        StartPlay(kLeft);
        Plays(kLeft, faces);
        Turn(kMe);
    }

    // Starts from the buttons on show and drops the disabled ones. What remains keeps its order,
    // so tests can compare it with ElementsAre.
    std::vector<int> EnabledButtons() const {
        std::vector<int> tags = ShownButtons();
        std::erase_if(tags, [this](int tag) { return !Button(tag)->IsEnabled(); });
        return tags;
    }

    // Looks at the first card as a sample for the whole hand, so the hand must hold at least one
    // card.
    bool IsHandDimmed() const { return CardsIn(kFirstHand).front()->GetColor() != engine::kWhite; }

    // A portrait does not answer a tap while it turns into the landlord's or a farmer's.
    static constexpr double kPortraitSwitchSeconds = 1.5;

    // The pop-ups that the player can open at the table, each of which takes every touch while it is open.
    struct PopUp {
        const char* name;
        std::function<void()> open;
        std::function<bool()> isOpen;
        bool closesByItself = false;  // After six seconds untouched.
    };
    // The order matters: TheBidsAndTheDoublingMakeWayToo takes the first three by their index,
    // which are the chat, the breakdown and the right seat's card. The functions keep a pointer to
    // the fixture, so the list must not outlive the test.
    std::vector<PopUp> PopUps() {
        // The inner function copies the pointer to the name, not the characters, so it should be
        // given literals, which last for the whole run.
        const auto shows = [this](const char* picture) {
            return [=, this] { return FindPicture(picture) != nullptr; };
        };
        // The portraits are taken by their place among the layer's children, which must therefore
        // follow the order of the seats. The first button found inside one receives the tap.
        const auto tapPortrait = [this](ViewChair view) {
            return [=, this] {
                engine::Node* portrait = scene->ChildByTag(kPortraitsLayer)->Children().at(view);
                Tap(portrait->FindIf([](engine::Node& node) { return dynamic_cast<engine::Button*>(&node); }));
            };
        };
        // The box and the shop behind it count as one pop-up, so it is closed only when both are
        // gone.
        const auto shopIsOpen = [this] { return MessageBox(kBoxConfirmBuyItem) || Find<BuyPropsLayer>(); };
        return {
            {"chat", [this] { scene->OnLayerEvent(LayerEvent::ChatPressed, 0); },
             [this] { return Find<ChatPopLayer>()->IsOpen(); }, true},
            {"breakdown", [this] { Tap(FindByTag(kMultiplePanel)->ToWorld({})); },
             [this] { return FindText("玩家倍数") != nullptr; }},
            {"the right seat's card", tapPortrait(kRight), shows("player_info_pop_bg.png")},
            {"the player's own card", tapPortrait(kMe), shows("player_info_pop_bg.png")},
            {"settings", [this] { scene->OnLayerEvent(LayerEvent::SettingsPressed, 0); },
             shows("setting_background_half.png"), true},
            {"the leave box", [this] { scene->OnLayerEvent(LayerEvent::LeaveRequested, 0); },
             [this] { return MessageBox(kBoxLeaveWhilePlaying) != nullptr; }},
            {"the shop", [this] { Tap(FindByTag(kBeanPanel)->ToWorld({})); }, shopIsOpen},
            {"the shop's question",
             [this] {
                 OpenShopAnd(
                     [this] {
                         Tap(Find<PropsCellSprite>()->FindIf([](engine::Node& node) { return node.TakesTaps(); }));
                     },
                     kBoxConfirmBuyItem);
             },
             shopIsOpen},
            {"the shop's result",
             [this] { OpenShopAnd([this] { Find<BuyPropsLayer>()->OnBuyPropsSuccess(); }, kBoxPurchaseResult); },
             [this] { return MessageBox(kBoxPurchaseResult) || Find<BuyPropsLayer>(); }},
        };
    }
    // From the bean panel, and on to one of its boxes.
    void OpenShopAnd(const std::function<void()>& then, int box) {
        // The frames stepped after the event let the shop come up before the caller's function
        // looks for its parts.
        scene->OnBuyPropsEvent();
        StepFrames();
        then();
        EXPECT_TRUE(MessageBox(box));
    }
    // A failed ASSERT leaves only this function, so callers wrap it in ASSERT_NO_FATAL_FAILURE to
    // stop the test as well.
    void Open(const PopUp& popUp) {
        popUp.open();
        ASSERT_TRUE(StepUntil(popUp.isOpen, 1));
    }
    // The settings slide away.
    void ExpectClosed(const PopUp& popUp) {
        EXPECT_TRUE(StepUntil([&] { return !popUp.isOpen(); }, 0.4));
    }
};

TEST_F(Playing, ATapTogglesOneCardEvenOnTheEdgeBetweenTwo) {
    StartPlay(kMe);
    ForgetSounds();
    // The landlord's hand begins Ww22A, so index 4 is its first ace.
    const CardsSprite* ace = CardsIn(kFirstHand)[4];
    Tap(OnHandCard(4));
    EXPECT_EQ(RaisedFaces(), "A");
    EXPECT_EQ(ace->Y(), 162);
    EXPECT_THAT(SoundsPlayed(), ElementsAre("choupai.ogg"));
    Tap(OnHandCard(4));
    EXPECT_EQ(ace->Y(), 147);

    // One unit left of the ace's edge lies the card before it, a 2. Exactly one card may answer,
    // so the ace has to stay down.
    Tap({ace->WorldBox().x - 1, 147});
    EXPECT_EQ(RaisedFaces(), "2");
}

TEST_F(Playing, ASlideTogglesTheCardsBetweenItsEnds) {
    StartPlay(kMe);
    ForgetSounds();
    // The hand runs Ww22AAAKKKQ, so cards 7 to 10 are three kings and a queen. Sliding from right
    // to left must work too, with one sound for each card.
    Slide(OnHandCard(10), OnHandCard(7));
    EXPECT_EQ(RaisedFaces(), "KKKQ");
    EXPECT_EQ(SoundsPlayed().size(), 4U);

    TouchDown(OnHandCard(10));
    TouchMove(OnHandCard(20));
    EXPECT_NE(CardsIn(kFirstHand)[15]->GetColor(), engine::kWhite);
    // The finger goes on to card 20 and comes back, so the slide covers card 10 alone when it
    // ends. That queen, raised before, goes down and leaves KKK. Card 15 was tinted only while the
    // slide covered it.
    TouchMove(OnHandCard(10));
    TouchUp(OnHandCard(10));
    EXPECT_EQ(RaisedFaces(), "KKK");
    EXPECT_EQ(CardsIn(kFirstHand)[15]->GetColor(), engine::kWhite);
}

// A farmer's hand is not redrawn between the deal and his first turn.
TEST_F(Playing, TheCardsRaisedAreTheCardsPlayed) {
    Follow("55");
    EXPECT_THAT(EnabledButtons(), ElementsAre(kPass, kHint, kPlay));
    TapCards("JJ");
    TapButton(kPlay);
    EXPECT_THAT(Sent(), ElementsAre(Request(PlayAct::Play, "JJ")));
    // No message from the server comes between the tap and these checks: the table lays the cards
    // down at once.
    EXPECT_EQ(FacesIn(kFirstPlayedCards), "JJ");
    EXPECT_EQ(FacesIn(kFirstHand), "22AAKKKQQTT999988775433");
    EXPECT_THAT(ShownButtons(), IsEmpty());
}

TEST_F(Playing, ALeaderCannotPassOrPlayWhatIsNoHand) {
    StartPlay(kMe);
    EXPECT_THAT(ShownButtons(), ElementsAre(kShowCardsAfterDeal, kPass, kHint, kPlay));
    // The button is on show for a leader too, but a tap on it must send nothing.
    TapButton(kPass);
    TapCards("34");
    TapButton(kPlay);
    EXPECT_THAT(Sent(), IsEmpty());
    // The refused cards stay raised, so that the player can change his choice. They read 43
    // because the hand is sorted from high to low.
    EXPECT_EQ(RaisedFaces(), "43");
}

TEST_F(Playing, HintsReplaceTheSelectionOneAfterAnother) {
    Follow("KK");
    // The 3 is raised first to show that a hint puts its own cards in the place of the selection
    // instead of adding to it.
    TapCards("3");
    TapButton(kHint);
    EXPECT_EQ(RaisedFaces(), "AA");
    TapButton(kHint);
    EXPECT_EQ(RaisedFaces(), "22");
    TapButton(kPlay);
    EXPECT_THAT(Sent(), ElementsAre(Request(PlayAct::Play, "22")));
}

TEST_F(Playing, AHintRaisesBothCopiesOfADoubledCard) {
    // Five twos can be beaten here only by the six nines. A card's suit has just four values, so
    // six nines must include cards that are alike in suit and face, and both copies have to rise.
    Deal("33 4 5 77 88 999999 JJ QQ KKK AA 22");
    Follow("22222");
    TapButton(kHint);
    EXPECT_EQ(RaisedFaces(), "999999");
}

TEST_F(Playing, WithoutALargerHandOnlyPassingIsLeft) {
    // The usual hand has no more than four cards of one face and no jokers, so nothing in it beats
    // five twos.
    Follow("22222");
    EXPECT_THAT(EnabledButtons(), ElementsAre(kPass));
    EXPECT_TRUE(FindPicture("Toast_NoLargerCards.png"));
    TapButton(kPass);
    EXPECT_THAT(Sent(), ElementsAre(Request(PlayAct::Pass)));
}

// A pop-up that the player opened while the others played does not keep his turn from him.
TEST_F(Playing, EveryPopUpGivesWayWhenThePlayersTurnBegins) {
    StartPlay(kLeft);
    StepSeconds(kPortraitSwitchSeconds);
    for (const PopUp& popUp : PopUps()) {
        SCOPED_TRACE(popUp.name);
        ASSERT_NO_FATAL_FAILURE(Open(popUp));
        Plays(kLeft, "5");
        // The pop-up is open and nobody touches it: the start of the turn alone has to close it,
        // or the tap on the pass button would not get through.
        Turn(kMe);
        ExpectClosed(popUp);
        TapButton(kPass);
        EXPECT_THAT(Sent(), ElementsAre(Request(PlayAct::Pass)));
        // The two others pass as well, which brings the lead back to the left seat for the next
        // pop-up.
        Plays(kRight);
        Plays(kTop);
    }
}

// One that he opens on his turn is his to close, until six seconds are left.
TEST_F(Playing, WhatThePlayerOpensOnHisTurnGivesWayWithSixSecondsLeft) {
    StartPlay(kLeft);
    StepSeconds(kPortraitSwitchSeconds);
    for (const PopUp& popUp : PopUps()) {
        // These go after six seconds untouched, so they would be gone before the first check at
        // 8.5 seconds.
        if (popUp.closesByItself) continue;
        SCOPED_TRACE(popUp.name);
        Plays(kLeft, "5");
        Turn(kMe);
        ASSERT_NO_FATAL_FAILURE(Open(popUp));
        // A turn lasts 15 seconds. After 8.5 about 6.5 are left and the pop-up stays; the next 0.6
        // bring it under six, and it has to go.
        StepSeconds(8.5);
        EXPECT_TRUE(popUp.isOpen());
        StepSeconds(0.6);
        EXPECT_FALSE(popUp.isOpen());
        TapButton(kPass);
        EXPECT_THAT(Sent(), ElementsAre(Request(PlayAct::Pass)));
        Plays(kRight);
        Plays(kTop);
    }
}

TEST_F(Playing, TheBidsAndTheDoublingMakeWayToo) {
    const std::vector<PopUp> popUps = PopUps();
    Deal();
    Sent();
    // A different pop-up is open before each of the three questions, so the call, the rob and the
    // doubling each have to close one.
    ASSERT_NO_FATAL_FAILURE(Open(popUps[0]));
    Deliver(message::CallTurn(kLocalChair));
    ExpectClosed(popUps[0]);
    TapButton(kCall);

    ASSERT_NO_FATAL_FAILURE(Open(popUps[1]));
    Deliver(message::RobTurn(kLocalChair));
    ExpectClosed(popUps[1]);
    TapButton(kNoRob);

    StepSeconds(kPortraitSwitchSeconds);
    ASSERT_NO_FATAL_FAILURE(Open(popUps[2]));
    StartDoubling(kMe);
    ExpectClosed(popUps[2]);
    TapButton(kNoRise);
    EXPECT_THAT(Sent(), ElementsAre(test::Wire(101, 100, {1}), test::Wire(102, 100, {2}), test::Wire(103, 100, {3})));
}

TEST_F(Playing, TheClockPassesOrLeadsForAnAbsentPlayer) {
    Follow("55");
    // 14 seconds and then 2 more lie on either side of the 15 that a turn lasts.
    StepSeconds(14);
    EXPECT_THAT(Sent(), IsEmpty());
    StepSeconds(2);
    EXPECT_THAT(Sent(), ElementsAre(Request(PlayAct::TimeOutPass)));
    EXPECT_THAT(ShownButtons(), IsEmpty());

    // The turn goes round without a new play, and now the player has to lead. His hand ends in
    // 433, and the clock plays both threes, not a single one.
    Turn(kLeft);
    Turn(kMe);
    StepSeconds(16);
    EXPECT_THAT(Sent(), testing::Contains(Request(PlayAct::TimeOutPlay, "33")));
}

TEST_F(Playing, TrusteePlayFreezesTheHandUntilItIsCancelled) {
    StartPlay(kLeft);
    // Raised beforehand, to show that the switch to trustee play also lowers what was selected.
    TapCards("3");
    Deliver(message::Trustee(kLocalChair, true));
    Tap(OnHandCard(0));
    EXPECT_EQ(RaisedFaces(), "");

    Plays(kLeft, "KK");
    Turn(kMe);
    // Nothing was tapped: the client answers the kings by itself, with the lowest pair that beats
    // them.
    EXPECT_THAT(Sent(), ElementsAre(Request(PlayAct::TrusteePlay, "AA")));
    EXPECT_TRUE(IsHandDimmed());
    EXPECT_THAT(ShownButtons(), ElementsAre(kCancelTrustee));

    // The checks follow with no message from the server in between, so the hand is freed by the
    // tap itself.
    TapButton(kCancelTrustee);
    EXPECT_FALSE(IsHandDimmed());
    EXPECT_EQ(RaisedFaces(), "");
    EXPECT_THAT(ShownButtons(), IsEmpty());
    Tap(OnHandCard(0));
    EXPECT_EQ(RaisedFaces(), "2");
}

TEST_F(Playing, TheServersPlayStandsOverALateOneOfOurs) {
    Follow("55");
    TapCards("AA");
    TapButton(kPlay);
    // Our aces are already on the table when the server names two sevens instead. The aces have to
    // return to the hand and the sevens leave it, which again makes 23 cards.
    Deliver(message::Played(kLocalChair, PlayAct::ServerPlay, test::Hand("77")));
    EXPECT_EQ(FacesIn(kFirstPlayedCards), "77");
    EXPECT_EQ(FacesIn(kFirstHand), "22AAKKKQQJJTT9999885433");
}

TEST_F(Playing, APlayerWhoReconnectsOnHisTurnCanAct) {
    Deal();
    // Leaves the buttons of the call on show, so that the snapshot has old ones to replace.
    Deliver(message::CallTurn(kLocalChair));
    hand.phase = practice::Phase::Playing;
    hand.landlord = hand.turn = kLocalChair;
    // A landlord holds the bottom cards as well. The four sixes played below come from them, as
    // his own 25 cards have none.
    hand.seats[kLocalChair].cards.AddCards(hand.bottom);
    Deliver(message::Snapshot(hand, kLocalChair));
    Sent();

    EXPECT_THAT(ShownButtons(), ElementsAre(kShowCardsAfterDeal, kPass, kHint, kPlay));
    EXPECT_FALSE(Button(kShowCardsAfterDeal)->WorldBox().Intersects(Button(kPass)->WorldBox()));
    EXPECT_FALSE(FindByTag(kSpreadBacks));
    TapCards("6666");
    TapButton(kPlay);
    EXPECT_THAT(Sent(), ElementsAre(Request(PlayAct::Play, "6666")));
}

TEST_F(Playing, ASnapshotOffersTheButtonsOfItsPhaseAndTurnOnly) {
    using enum practice::Phase;
    struct Case {
        practice::Phase phase;
        ViewChair turn;
        practice::DoubleAct doubling;
        std::vector<int> buttons;
    };
    // An empty doubling means that he has not answered yet. Once he has said No, the same phase
    // offers him nothing. In the Balance row the turn is another's and the buttons show all the
    // same.
    const Case cases[] = {
        {Calling, kMe, {}, {kNoCall, kCall}},
        {Calling, kTop, {}, {}},
        {Robbing, kMe, {}, {kNoRob, kRob}},
        {Doubling, kMe, {}, {kNoRise, kRise}},
        {Doubling, kMe, practice::DoubleAct::No, {}},
        {Playing, kMe, {}, {kPass, kHint, kPlay}},
        {Playing, kTop, {}, {}},
        {Balance, kTop, {}, {kChangeTable, kContinue}},
    };
    Deal();
    for (const Case& each : cases) {
        hand.phase = each.phase;
        hand.turn = ChairAt(each.turn);
        // Relies on the order of the phases: from Doubling on there is a landlord, before it there
        // is none.
        hand.landlord = each.phase >= Doubling ? ChairAt(kLeft) : kNoChair;
        hand.seats[kLocalChair].doubling = each.doubling;
        Deliver(message::Snapshot(hand, kLocalChair));
        // The loop variable refers into the array, so the difference of the addresses is the
        // number of the row.
        EXPECT_EQ(ShownButtons(), each.buttons) << "case " << &each - cases;
    }
}

// The player bids whenever he may, leads his lowest card and follows by hint.
TEST_F(Playing, ThreeHandsAgainstTheRobotsKeepInStepWithTheReferee) {
    const practice::GameTable& table = SitWithRobots(11);
    const auto offered = [&](int tag) { return Button(tag)->IsShown() && Button(tag)->IsEnabled(); };
    const auto act = [&] {
        if (offered(kPlay)) {
            // Compares the hand on the screen with the referee's before each play, so a difference
            // is reported at the step where it first shows.
            EXPECT_EQ(FacesIn(kFirstHand), test::Faces(table.Hand().seats[kLocalChair].cards));
            // Where no hint is offered, the last card is tapped, which is the lowest one since the
            // hand is sorted from high to low.
            offered(kHint) ? TapButton(kHint) : Tap(OnHandCard(CardsIn(kFirstHand).size() - 1));
        }
        // The order decides: passing comes last and is chosen only when nothing else is offered.
        // One tap ends the step, as it can change which buttons are offered.
        for (int tag : {kCall, kRob, kRise, kPlay, kPass}) {
            if (offered(tag)) return TapButton(tag);
        }
    };
    // The first hand begins with the start button and the next two with those shown after a hand,
    // so each way into a hand is used once.
    for (int start : {kStart, kContinue, kChangeTable}) {
        TapButton(start);
        ASSERT_TRUE(StepUntil([&] { return table.IsHandRunning(); }));
        // The limit of 2000 steps, or 1000 seconds of game time, makes a hand that is stuck fail
        // at the check below instead of running forever.
        for (int step = 0; step < 2000 && table.IsHandRunning(); ++step) {
            StepSeconds(0.5);
            act();
        }
        ASSERT_FALSE(table.IsHandRunning());
        StepSeconds(15);
        EXPECT_THAT(ShownButtons(), ElementsAre(kChangeTable, kContinue));
        // Each goes through the text character by character: at the end of a hand no card of this
        // seat may still show its back.
        EXPECT_THAT(FacesIn(kFirstHand + kTop), Each(testing::Ne('?')));
    }
    EXPECT_EQ(table.RefusedPlays(), 0);
}

}  // namespace
