/*
 * Plays the bidding before a round: calling (message 101), robbing (102) and doubling (103). In
 * each, submessage 0 opens a turn and submessage 1 reports an act; the hub turns them into
 * buttons, a clock, tips and bus events, and sends the local player's choice as submessage 100.
 * The local player kMe sits in chair 2, and output names views, (chair + 2) % 4: chair 3 appears
 * as 1 and chair 1 as 3. An act normally needs a turn notice before it, so the tests send both in
 * order.
 */
#include "tests/game/round/table_test.h"

namespace test {
namespace {

using Bidding = TableTest;

TEST_F(Bidding, OnlyTheLocalSeatActsWhenItsClockRunsOut) {
    Deal();
    Receive(101, 0, {1});
    ui.RunOutClock();
    EXPECT_THAT(Sent(), IsEmpty());

    Receive(101, 0, {kMe});
    ui.RunOutClock();
    Receive(102, 0, {kMe});
    ui.RunOutClock();
    Receive(103, 0, {255, 255, 255, 255});
    ui.RunOutClock();
    EXPECT_THAT(Sent(), ElementsAre(Wire(101, 100, {3}), Wire(102, 100, {3}), Wire(103, 100, {4})));
}

TEST_F(Bidding, ActsThatTheServerMadeForTheLocalSeatAreAppliedAndNotSent) {
    Deal();
    Receive(101, 0, {kMe});
    Forget();
    Receive(101, 1, {kMe, 4});
    Receive(102, 0, {kMe});
    Receive(102, 1, {kMe, 4});
    Receive(103, 0, {255, 255, 255, 255});
    Receive(103, 1, {kMe, 5});
    EXPECT_THAT(bus.Take(), ElementsAre("Call 0 4", "Rob 0 4 255", "StartRise", "Rise 0 5"));
    EXPECT_THAT(ui.Take(), IsSupersetOf({"ShowCallBtns 0", "ShowRobBtns 0", "ShowRiseBtns 0"}));
    EXPECT_THAT(Sent(), IsEmpty());
    EXPECT_EQ(ui.Ring(), "");
}

// Only the act that says yes shows acceptance, and a doubling that was never allowed shows nothing; every other value,
// 0 among them, shows the refusal.
TEST_F(Bidding, AnActFromTheServerShowsItsTip) {
    const struct {
        int mainId, act;
        const char* tip;  // null for no tip at all
    } kCases[] = {
        {101, 0, "ShowCallRet 3 0 1"}, {101, 1, "ShowCallRet 3 1 1"},
        {101, 3, "ShowCallRet 3 0 1"}, {102, 0, "ShowRobRet 3 0 1"},
        {102, 1, "ShowRobRet 3 1 1"},  {102, 2, "ShowRobRet 3 0 1"},
        {103, 0, "ShowRiseRet 3 0 1"}, {103, 1, nullptr},
        {103, 2, "ShowRiseRet 3 1 1"}, {103, 3, "ShowRiseRet 3 0 1"},
    };
    for (const auto& [mainId, act, tip] : kCases) {
        SCOPED_TRACE(testing::Message() << mainId << " act " << act);
        Deal();
        // The notice opens the phase. It names chair 3, yet in the 101 cases the act comes from
        // chair 1 and is shown at view 3 all the same.
        Receive(101, 0, {3});
        if (mainId >= 102) {
            Receive(101, 1, {3, 1});
            Receive(102, 0, {0});
        }
        if (mainId == 103) Receive(103, 0, {255, 255, 255, 255});
        Forget();
        Receive(mainId, 1, {1, act});
        const Lines shown = ui.Take();
        if (tip) {
            EXPECT_THAT(shown, Contains(tip));
        } else {
            EXPECT_THAT(shown, Not(Contains(testing::StartsWith("ShowRiseRet"))));
        }
    }
}

TEST_F(Bidding, AnActWithoutATurnNoticeCountsOnlyForAPlayerWhoDroppedOut) {
    Deal();
    Forget();
    Receive(101, 1, {3, 4});
    EXPECT_THAT(bus.Take(), IsEmpty());

    // Once chair 3 is offline, its act is accepted without a notice and itself moves the phase on
    // to Calling.
    Command(LxGame::GameCommand::PlayerOffline, UinAt(3));
    Receive(101, 1, {3, 4});
    EXPECT_THAT(bus.Take(), ElementsAre("Call 1 4"));
    EXPECT_EQ(Status().phase, GamePhase::Calling);
}

TEST_F(Bidding, WithoutACallTheCardsAreDealtAgainOrACallIsForced) {
    Deal();
    Receive(101, 0, {1});
    Receive(101, 1, {1, 2});
    Receive(101, 2);
    EXPECT_EQ(Status().phase, GamePhase::Dealing);
    EXPECT_EQ(Seat(1).acts.call, ENM_CALL_ACT::None);
    EXPECT_TRUE(Seat(kMe).handCards.IsEmpty());

    Deal();
    Receive(101, 0, {1});
    Forget();
    // Submessage 3 makes chair 0, which is view 2, the caller with act 5; submessage 2 above
    // instead clears acts and hands for a new deal.
    Receive(101, 3, {0});
    EXPECT_THAT(bus.Take(), ElementsAre("Call 2 5"));
    EXPECT_EQ(Status().callerChair, 0);
}

TEST_F(Bidding, ASeatThatMayNotDoubleIsToldWhyAndTimesOutWithoutAChoice) {
    Configure();
    for (const auto& [blocker, toast] : {std::pair{kMe, ":3000;"}, {0, "<3000;"}}) {
        Deal();
        // The third entry belongs to chair 2, the local one: 255 lets it double, a chair number
        // blocks it, and its own number gives another text than chair 0. Running out then sends 1,
        // not the 4 of a seat that may double.
        Receive(103, 0, {255, 255, blocker, 255});
        const Lines expected{"DisableRiseBtns 1", std::string("ShowToast ") + toast + " fonts/RiseTipsFont.fnt 5"};
        EXPECT_THAT(ui.Take(), IsSupersetOf(expected));
        EXPECT_EQ(ui.Ring(), "0 4 3");
        ui.RunOutClock();
        EXPECT_THAT(Sent(), ElementsAre(Wire(103, 100, {1})));
    }
}

TEST_F(Bidding, AnOnlookerGetsNoButtonsAndSendsNothing) {
    Logic().GetUserMgr()->GetLocalUser()->SetState(LxGame::USER_STATUS::LookingOn);
    Deal();
    Receive(101, 0, {kMe});
    ui.RunOutClock();
    Receive(101, 1, {kMe, 1});
    EXPECT_THAT(ui.Take(), Not(Contains("ShowCallBtns 1")));
    EXPECT_THAT(bus.Take(), Contains("Call 0 1"));
    EXPECT_THAT(Sent(), IsEmpty());
}

TEST_F(Bidding, TheEndOfTheGameTakesButtonsAndClockAway) {
    Deal();
    Receive(101, 0, {kMe});
    Forget();
    Receive(6, 1, {3, 0});
    EXPECT_THAT(ui.Take(), ElementsAre("ShowCallBtns 0", "HideMingPaiBtns"));
    EXPECT_EQ(ui.Ring(), "");
}

TEST_F(Bidding, ASnapshotRestoresTipsButtonsAndClock) {
    Body robbing = Snapshot(4, 255, kMe, 0);
    // Nine bytes per chair, from chair 0. The second is the rob act: 1 for chair 0 shows
    // acceptance at view 2, 2 for chair 1 a refusal at view 3. The ninth marks chair 0 as holder
    // of the turned card that ends the message.
    robbing.Bytes({0, 1, 0, 0, 0, 0, 0, 25, 1}).Bytes({0, 2, 0, 0, 0, 0, 0, 25, 0}).Zeros(18).Bytes({kTurnedCard});
    Receive(54, 0, robbing);
    EXPECT_THAT(ui.Take(),
                IsSupersetOf({"RefreshBeneathCard ????????", "ShowRobRet 2 1 1", "ShowRobRet 3 0 1", "ShowRobBtns 1"}));
    EXPECT_EQ(ui.Ring(), "0 2 15");
    EXPECT_EQ(std::ranges::count(Seat(0).handCards.Cards(), kTurnedCard), 1);

    Receive(54, 0, Snapshot(5, kMe, 255, 255).Zeros(36));
    EXPECT_THAT(ui.Take(), IsSupersetOf({"ShowRiseBtns 1", "ShowMingPaiBtns 0"}));
    EXPECT_EQ(ui.Ring(), "0 3 15");

    Receive(54, 0, Snapshot(2, 255, 255, 255).Zeros(36));
    EXPECT_THAT(ui.Take(), Contains("ShowMingPaiBtns 1"));
}

TEST_F(Bidding, ASeatThatDoubledBeforeReconnectingDoesNotChooseAgain) {
    // The 18 zeros cover chairs 0 and 1; the third byte of chair 2 is the doubling act 2, so its
    // tip is shown and no choice is offered.
    Receive(54, 0, Snapshot(5, 0, 255, 255).Zeros(18).Bytes({0, 0, 2, 0, 0, 0, 0, 0, 0}).Zeros(9));
    EXPECT_THAT(ui.Take(), testing::AllOf(Contains("ShowRiseRet 0 1 1"), Not(Contains("ShowRiseBtns 1"))));
    EXPECT_EQ(ui.Ring(), "");
}

TEST_F(Bidding, SwappingSidesMovesTipsAndTheTimeLeft) {
    Deal();
    Receive(101, 0, {1});
    Receive(101, 1, {1, 2});
    Receive(101, 0, {3});
    Forget();
    ui.elapsedSeconds = 4;

    SwapSides();
    // Views move by two: chair 1's refusal goes from view 3 to 1 and is hidden at 3, and the clock
    // of chair 3 goes from 1 to 3. Of 15 seconds, 4 have passed, which leaves 11.
    EXPECT_THAT(ui.Take(), ElementsAre("ShowCallRet 1 0 1", "ShowCallRet 3 0 0"));
    EXPECT_EQ(ui.Ring(), "3 1 11");
}

}  // namespace
}  // namespace test
