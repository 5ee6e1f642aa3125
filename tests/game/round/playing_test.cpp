/*
 * Covers the playing phase from both sides: local button presses that must send the right request,
 * and server messages that must update hands, turn, trick and multiples. A test brings the table
 * to a known turn, acts, and then compares the requests sent, the bus events and the interface
 * calls. Taking or forgetting these logs empties them, so each check sees only what happened since
 * the last one.
 */
#include "tests/game/round/table_test.h"

namespace test {
namespace {

class Playing : public TableTest {
protected:
    // Chair 1 is the landlord and has led with these cards.
    void Follow(std::string_view faces) {
        StartPlay(1);
        Act(1, 2, faces);
        Turn(kMe);
        bus.Take();
    }
};

TEST_F(Playing, ARefusedPlayGivesItsReasonAndChangesNothing) {
    Follow("TT");
    // Over a pair of tens, A2 is no valid hand (reason 2), KKK is of another type (3), and 88 and
    // the equal TT are not higher (4).
    for (const char* faces : {"A2", "KKK", "88", "TT"}) Play(faces);
    EXPECT_THAT(bus.Take(),
                ElementsAre("GiveCardFailed 0 2", "GiveCardFailed 0 3", "GiveCardFailed 0 4", "GiveCardFailed 0 4"));
    EXPECT_THAT(Sent(), IsEmpty());

    Play("JJ");
    // Once the jacks are played the turn is over. The two attempts with the nines bring one
    // refusal, with reason 1, and no request.
    Play("9999");
    Turn(3);
    Play("9999");
    EXPECT_THAT(bus.Take(), ElementsAre("GiveCard [JJ] 0 2 23", "GiveCardFailed 0 1"));
    EXPECT_THAT(Sent(), ElementsAre(PlayRequest(2, "JJ")));
}

TEST_F(Playing, APlayIsSentClassifiedAndInOrder) {
    StartPlay(kMe);
    Play("33 KKK");
    // The hand type is 7, a triple with a pair, and the triple goes ahead of the pair although the
    // threes were selected first.
    EXPECT_THAT(Sent(), ElementsAre(Wire(105, 100, Body{2}.Zeros(16).Int(7).Bytes({5}).Cards("KKK33"))));
}

TEST_F(Playing, HintsComeRoundAgain) {
    Follow("KK");
    // The hints climb through the pairs above the kings to the bomb, then start again at AA. The
    // button only selects cards; it sends nothing.
    for (const char* hint : {"AA", "22", "9999", "AA"}) {
        Logic().GiveCard(2059);
        EXPECT_EQ(Faces(ui.selected), hint);
    }
    EXPECT_THAT(Sent(), IsEmpty());
}

TEST_F(Playing, WithoutAnAnswerTheHintButtonPasses) {
    // Four jokers cannot be beaten from this hand, so the play button is disabled and the hint
    // button sends act 1, a pass.
    Follow("WWww");
    EXPECT_THAT(ui.Take(), IsSupersetOf({"SetButtonDisable 2057 1", "ShowToast 0 2"}));
    Logic().GiveCard(2059);
    EXPECT_THAT(Sent(), ElementsAre(PlayRequest(1)));
}

TEST_F(Playing, AHandWhoseTypeAndCountDoNotFitGetsNoHints) {
    StartPlay(1);
    // A single card arrives labelled as type 8. The turn that follows must cope with this mismatch
    // and leave the hint list empty.
    Receive(105, 1, Body{1, 2}.Zeros(16).Int(8).Bytes({1}).Cards("3"));
    Turn(kMe);
    EXPECT_THAT(Status().hints, IsEmpty());
}

TEST_F(Playing, WhenAllOthersPassTheTrickIsClearedAndItsWinnerLeads) {
    StartPlay(kMe);
    Play("33");
    // Three passes in a row bring the turn back to the player of the threes, so the table is
    // cleared and a single 4 may be led, though it could not follow a pair.
    OthersPass();
    Forget();
    Turn(kMe);
    EXPECT_THAT(ui.Take(),
                IsSupersetOf({"RefreshGiveCard 2 none", "HideAllGiveCardPass", "RefreshFirstGiveCardBtns 1"}));
    Play("4");
    EXPECT_THAT(Sent(), ElementsAre(PlayRequest(2, "4")));
}

TEST_F(Playing, ATapInTheClocksLastTickSendsOneAct) {
    Deal();
    Receive(101, 0, {kMe});
    // The ring is full when the tap comes. Tap and timeout may not both act, or a second request
    // would show up in Sent.
    ui.FillRing();
    Logic().CallRequest(true);
    EXPECT_THAT(Sent(), ElementsAre(Wire(101, 100, {1})));

    Follow("5");
    ui.FillRing();
    Logic().GiveCard(2058);
    EXPECT_THAT(Sent(), ElementsAre(PlayRequest(1)));
}

TEST_F(Playing, TrusteeModeTakesOverTheRunningTurnAndCanBeCancelled) {
    Follow("WWww");
    Logic().TrusteeRequest();
    // Act 3 passes for the running turn before the mode change itself is sent, and the turn's
    // clock disappears.
    EXPECT_THAT(Sent(), ElementsAre(PlayRequest(3), Wire(54, 100, {1})));
    EXPECT_EQ(ui.Ring(), "");

    Logic().TrusteeCancelRequesr();
    EXPECT_THAT(Sent(), ElementsAre(Wire(54, 100, {0}), Wire(110, 100, Body{12}.Zeros(21))));
    EXPECT_THAT(ui.Take(), IsSupersetOf({"ShowTrusteeRet 0 1", "ShowTrusteeRet 0 0"}));
}

// A play of no cards would tell the server and the table that the seat played a hand.
TEST_F(Playing, TrusteeModeNeverLeadsWithAnEmptyHand) {
    StartPlay(kMe);
    // With the hand emptied there is nothing to lead, so only the mode request may go out and no
    // act may be recorded for the seat.
    Seat(kMe).handCards.InitCardSet();
    Logic().TrusteeRequest();
    EXPECT_THAT(Sent(), ElementsAre(Wire(54, 100, {1})));
    EXPECT_EQ(Seat(kMe).acts.giveCard, ENM_GIVECARD_ACT::None);
}

TEST_F(Playing, ForAPlayerWhoDroppedOutOnlyTheServersActsCount) {
    StartPlay(kMe);
    Play("4");
    Command(LxGame::GameCommand::PlayerOffline, UinAt(3));
    Forget();
    // Act 2 from the offline chair 3 is ignored, while act 8 is applied and takes its hand from 25
    // to 24. No turn message came for that chair, yet the turn ends up there.
    Act(3, 2, "5");
    Act(3, 8, "6");
    EXPECT_THAT(bus.Take(), ElementsAre("GiveCard [6] 1 8 24"));
    EXPECT_EQ(Status().turnChair, 3);
}

TEST_F(Playing, EachKindOfBombHasItsCounterAndAHiddenHandNeverGoesBelowEmpty) {
    Configure();
    StartPlay(1);
    // The factors are 2 for four and for seven cards, 3 for eight and 4 for the jokers. The 23
    // cards leave 2 of the 25, and the three sevens after that stop the count at 0 instead of -1.
    for (const char* bomb : {"5555", "6666666", "44444444", "WWww"}) TurnAndPlay(3, bomb);
    EXPECT_EQ(Multiples(true).bombMult, 2 * 2 * 3 * 4);
    EXPECT_EQ(Seat(3).handCards.count, 2);
    TurnAndPlay(3, "777");
    EXPECT_EQ(Seat(3).handCards.count, 0);
}

TEST_F(Playing, SwappingSidesMovesTheTrickAndTheTimeLeft) {
    StartPlay(3);
    Act(3, 2, "44");
    TurnAndPlay(0, "");
    Turn(1);
    Forget();
    ui.elapsedSeconds = 4;

    // Chairs 3 and 1 trade view chairs 1 and 3, so the pair of fours moves to view 3 and the
    // running clock to view 1. Of its 15 seconds 4 have passed, which leaves 11.
    SwapSides();
    EXPECT_THAT(ui.Take(), IsSupersetOf({"RefreshGiveCard 3 44", "RefreshGiveCard 1 none", "ShowGiveCardPass 2 1"}));
    EXPECT_EQ(ui.Ring(), "1 5 11");
}

TEST_F(Playing, ALandlordWhoReconnectsMayShowOnlyBeforeHisFirstPlay) {
    // A landlord holds 25 + 8 = 33 cards until he plays, so 33 still offers showing and 31 does
    // not. The 18 + 7 zeros skip two seat entries of 9 bytes and reach the hand count of chair 2.
    for (const auto& [cardsLeft, offered] : {std::pair{33, 1}, {31, 0}}) {
        Receive(54, 0, Snapshot(6, kMe, 255, 3).Zeros(18 + 7).Bytes({cardsLeft, 0}).Zeros(9));
        EXPECT_EQ(std::ranges::count(ui.Take(), "ShowMingPaiBtns 0"), offered) << cardsLeft;
    }
}

TEST_F(Playing, ShowingDuringTheDealMakesTheLandlord) {
    Deal();
    Forget();
    Receive(104, 0, Body{3, 25}.Cards(kMyCards));
    EXPECT_THAT(bus.Take(), ElementsAre("Mingpai 1 1"));
    EXPECT_EQ(Status().landlordChair, 3);
    // The 25 shown cards and the 8 bottom cards are merged. With the landlord settled, chair 0's
    // turned card is hidden again.
    EXPECT_EQ(Faces(Seat(3).handCards), "Ww22AAAKKKQQQJJTT9999887766665433");
    EXPECT_EQ(Seat(0).handCards.FindCard(kTurnedCard), kCardNotFound);

    Receive(103, 0, {255, 255, 255, 255});
    TurnAndPlay(3, "9999");
    EXPECT_EQ(Faces(Seat(3).handCards), "Ww22AAAKKKQQQJJTT887766665433");
}

TEST_F(Playing, ALandlordWhoShowsAfterPlayingGetsNoBottomCardsAgain) {
    StartPlay(kMe);
    Play("QQ JJ TT 99");
    Receive(104, 0, {kMe, 0});
    // 33 - 8 = 25 is also the size of a hand before it gets the bottom cards, so the count alone
    // cannot tell whether they were already added.
    EXPECT_EQ(Seat(kMe).handCards.count, 25);
}

TEST_F(Playing, ASpringNeedsIdleFarmersOrALandlordWithOnePlay) {
    Configure();
    StartPlay(1);
    Act(1, 2, "55");
    // The landlord has one play and the farmers none: a spring if he wins. The sixes end that, but
    // his single play still makes one for the farmers until he plays the sevens.
    EXPECT_EQ(Multiples(true).springMult, 5);
    TurnAndPlay(3, "66");
    EXPECT_EQ(Multiples(true).springMult, 1);

    TurnAndPlay(1, "");
    EXPECT_EQ(Multiples(false).springMult, 5);
    TurnAndPlay(1, "77");
    EXPECT_EQ(Multiples(false).springMult, 1);
}

TEST_F(Playing, TheLastHandTaskCountsOnceItIsSetAndCompleted) {
    StartPlay(1);
    // Completion without a task is ignored. Once set, the task's factor 3 stays out of the
    // multiple until the completion message arrives.
    Receive(109, 1);
    EXPECT_THAT(bus.Take(), IsEmpty());
    Receive(109, 0, Body{0, 1}.Int(1).Int(3).Zeros(8));
    EXPECT_EQ(Multiples(true).lastHandTaskMult, 1);
    Receive(109, 1);
    EXPECT_THAT(bus.Take(), ElementsAre("TaskComplete"));
    EXPECT_EQ(Multiples(true).publicMult, 3);
}

// The task names its hand type in the server's value of the record.
TEST_F(Playing, AnAnnouncedOpenTaskIsToldToThePlayer) {
    // An open, announced task is told, with type 42 falling back to a text without a hand name. An
    // unannounced or completed one stays silent.
    const struct {
        uint8_t completed;
        int32_t handType;
        uint8_t announced;
        const char* told;
    } cases[] = {
        {0, 2, 1, "ShowToast 最后一手牌：出顺子胜利，×2倍  5"},
        {0, 7, 1, "ShowToast 最后一手牌：出三带二胜利，×2倍  5"},
        {0, 42, 1, "ShowToast 最后一手牌任务：胜利×2倍  5"},
        {0, 2, 0, nullptr},
        {1, 2, 1, nullptr},
    };
    StartPlay(1);
    for (const auto& [completed, handType, announced, told] : cases) {
        Receive(109, 0, Body{completed, 1}.Int(1).Int(2).Int(handType).Bytes({announced}).Zeros(3));
        const Lines shown = ui.Take();
        if (told) {
            EXPECT_THAT(shown, Contains(told));
        } else {
            EXPECT_THAT(shown, Each(Not(testing::StartsWith("ShowToast")))) << handType;
        }
    }
}

TEST_F(Playing, AFarmerWinsWhenTheLandlordLosesAndHearsWhoLeft) {
    StartPlay(1);
    // Byte 52 tells whether the landlord won. The local player is a farmer here, so 0 is reported
    // as his win and 1 as his loss.
    Receive(106, 0, Body().Zeros(89));
    Receive(106, 0, Body().Zeros(52).Bytes({1}).Zeros(36));
    Receive(106, 1, Body{3}.Zeros(36).Text("gone").Zeros(1));
    EXPECT_THAT(bus.Take(), ElementsAre("NormalEnd 1 0 0 0 0", "NormalEnd 0 0 0 0 0", "UserExit gone 3"));
}

}  // namespace
}  // namespace test
