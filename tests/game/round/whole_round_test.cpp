/*
 * Plays one complete round with the local player as landlord, from the deal through bidding,
 * doubling, play, timeouts and a reconnect to the balance. Each helper continues from the state
 * its predecessor left, so their order is fixed. Every stage empties the logs it checks, which
 * ties the expected requests and events to that stage. Some requests are compared as literal hex,
 * independently of the helpers that build the others.
 */
#include "tests/game/round/table_test.h"

namespace test {
namespace {

class WholeRound : public TableTest {
protected:
    void DealAndBid() {
        Receive(5, 1);
        Deal();
        // The end of the deal is first reported to the server; its answer 100/1 follows as a
        // separate message.
        Logic().DealEnd();
        Receive(100, 1);
        EXPECT_THAT(bus.Take(), ElementsAre("GameStart", "DealStart", "DealFinish"));
        EXPECT_THAT(Sent(), ElementsAre("646406000000"));
        EXPECT_EQ(Faces(Seat(kMe).handCards), "22AAKKKQQJJTT999988775433");
        // Other players' cards are held as zeros. Of chair 0's 25 only the turned card is known,
        // which leaves 24.
        EXPECT_EQ(std::ranges::count(Seat(0).handCards.Cards(), 0), 24);
        EXPECT_NE(Seat(0).handCards.FindCard(kTurnedCard), kCardNotFound);

        Receive(101, 0, {1});
        EXPECT_EQ(ui.Ring(), "3 1 11");
        Receive(101, 1, {1, 2});
        Receive(101, 0, {kMe});
        EXPECT_THAT(ui.Take(), IsSupersetOf({"ShowCallRet 3 0 1", "ShowCallBtns 1"}));
        Logic().CallRequest(true);
        // The server repeats the player's own act to everyone. Request and echo together must give
        // one event, here Call 0 1.
        Receive(101, 1, {kMe, 1});
        EXPECT_THAT(Sent(), ElementsAre("65640700000001"));
        EXPECT_THAT(bus.Take(), ElementsAre("Call 3 2", "Call 0 1"));

        for (const int chair : {3, 0}) {
            Receive(102, 0, {chair});
            Receive(102, 1, {chair, 1});
        }
        Receive(102, 0, {kMe});
        EXPECT_EQ(ui.Ring(), "0 2 12");
        Logic().RobRequest(true);
        Receive(102, 1, {kMe, 1});
        EXPECT_THAT(Sent(), ElementsAre("66640700000001"));
        // The last number is the count of robs before this one, so it runs 0, 1, 2.
        EXPECT_THAT(bus.Take(), ElementsAre("Rob 1 1 0", "Rob 2 1 1", "Rob 0 1 2"));
    }

    void DoubleAndShow() {
        Receive(107, 0, {kMe});
        // Naming the landlord hides the turned card again, so all 25 cards of chair 0 are unknown.
        EXPECT_EQ(Faces(Seat(0).handCards), std::string(25, '?'));
        Receive(103, 0, {255, 255, 255, 255});
        EXPECT_THAT(ui.Take(), IsSupersetOf({"NotifyDefineDizhu 0", "ShowMingPaiBtns 0", "ShowRiseBtns 1"}));
        EXPECT_EQ(ui.Ring(), "0 3 13");

        Logic().MingpaiRequest();
        // The echo for the local player brings no cards, since his hand is already known here; it
        // must not empty the hand.
        Receive(104, 0, {kMe, 0});
        Logic().RiseRequest(true);
        for (const auto& [chair, act] : {std::pair{kMe, 2}, {3, 2}, {0, 3}, {1, 4}}) Receive(103, 1, {chair, act});
        EXPECT_THAT(Sent(), ElementsAre("686406000000", "67640700000002"));
        EXPECT_THAT(bus.Take(),
                    ElementsAre("StartRise", "Mingpai 0 2", "Rise 0 2", "Rise 1 2", "Rise 2 3", "Rise 3 4"));
        EXPECT_EQ(Faces(Seat(kMe).handCards), "Ww22AAAKKKQQQJJTT9999887766665433");
    }

    void PlayAndTimeOutIntoTrustee() {
        Turn(kMe);
        EXPECT_EQ(ui.Ring(), "0 5 20");
        Play("6666");
        Act(kMe, 2, "6666");
        // The length 0x20 is 32: 6 for the head, 1 for the act, 16 zeros, 4 for the type, 1 for
        // the count and 4 cards.
        EXPECT_THAT(Sent(), ElementsAre("696420000000"
                                        "02" +
                                        std::string(32, '0') +
                                        "09000000"
                                        "04"
                                        "16263646"));
        EXPECT_THAT(bus.Take(), ElementsAre("GiveCard [6666] 0 2 29"));

        OthersPass();
        Turn(kMe);
        // On the first timeout the player has the lead and must play something, so the lowest pair
        // goes out as act 5. On the second he can pass, with act 6, and trustee mode is requested
        // as well.
        ui.RunOutClock();
        EXPECT_THAT(Sent(), ElementsAre(PlayRequest(5, "33")));

        TurnAndPlay(3, "44");
        TurnAndPlay(0, "");
        TurnAndPlay(1, "");
        Turn(kMe);
        ui.RunOutClock();
        EXPECT_THAT(Sent(), ElementsAre(Wire(26, 2, Body().Int(1)), PlayRequest(6)));
        // Trustee mode shows only once the server confirms it. From then on the turn message alone
        // triggers the play, without a clock: 77 is the lowest pair over 55, as the sixes are
        // gone.
        Receive(3, 2, Body{kMe}.Int(1));
        EXPECT_THAT(ui.Take(), Contains("ShowTrusteeRet 0 1"));

        TurnAndPlay(3, "55");
        TurnAndPlay(0, "");
        TurnAndPlay(1, "");
        Turn(kMe);
        EXPECT_THAT(Sent(), ElementsAre(PlayRequest(4, "77")));
        EXPECT_EQ(ui.Ring(), "");
        EXPECT_EQ(Seat(3).handCards.count, 21);
    }

    // Meanwhile the server has played the local hand down to a pair of twos, and chair 1 leads with two kings.
    void Reconnect() {
        Receive(3, 2, Body{kMe}.Int(0));
        Forget();
        // Written out by hand because this status differs from StatusBytes in its bomb count and
        // its showing state.
        Body snapshot = Body().Zeros(17).Bytes({6, 1, 0, 0, kMe, kMe, 0, kTurnedCard, 2, 8});
        snapshot.Cards(kBottom).Zeros(25).Bytes({1, kMe});
        // Each seat entry has 9 bytes, ending with the number of played cards, the hand size and
        // the number of hand cards sent. The cards follow after all four entries: first chair 1's
        // two kings, then the local pair of twos.
        snapshot.Bytes({0, 1, 3, 0, 1, 0, 0, 25, 0}).Bytes({2, 0, 4, 0, 2, 3, 2, 3, 0});
        snapshot.Bytes({1, 1, 2, 1, 0, 0, 0, 2, 2}).Bytes({0, 1, 2, 0, 1, 0, 0, 21, 0});
        Receive(54, 0, snapshot.Cards("KK").Cards("22"));
        EXPECT_THAT(ui.Take(), ElementsAre("ShowHandCard 0 22", "ShowHandCard 1 " + std::string(21, '?'),
                                           "ShowHandCard 2 " + std::string(25, '?'), "ShowHandCard 3 ???",
                                           "RefreshBeneathCard WwAQ6666", "RefreshGiveCard 3 KK", "ShowGiveCardBtns 1",
                                           "RefreshFirstGiveCardBtns 0", "SetButtonDisable 2059 0",
                                           "SetButtonDisable 2057 0", "ShowRiseBtns 0", "DispatcherSynchroGameMsg 6"));
        EXPECT_EQ(ui.Ring(), "0 5 20");

        // The hint selects the twos and the play button sends them; this empties the hand, hence
        // the GivedAll event.
        Logic().GiveCard(2059);
        Logic().GiveCard(2057);
        EXPECT_THAT(Sent(), ElementsAre(PlayRequest(2, "22")));
        EXPECT_THAT(bus.Take(), ElementsAre("GiveCard [22] 0 2 0", "GivedAll 0"));
    }

    void Settle() {
        Receive(107, 1, Body{1, 2, 0, 1}.Cards("5 88 J"));
        // Opening the hands clears the other seats' plays, but the winner's last cards stay on the
        // table.
        EXPECT_THAT(ui.Take(), testing::AllOf(IsSupersetOf({"ShowHandCard 3 88", "RefreshGiveCard 3 none"}),
                                              Not(Contains("RefreshGiveCard 0 none"))));
        // The four amounts of 8 bytes are in chair order and add up to zero: the landlord's 3840
        // is what the three farmers lose.
        Receive(106, 0, Body().Zeros(52).Bytes({1}).Zeros(4).Int(-960, 8).Int(-960, 8).Int(3840, 8).Int(-1920, 8));
        Receive(6, 1, {0, 0});
        EXPECT_THAT(bus.Take(), ElementsAre("NormalEnd 1 -960 -960 3840 -1920", "GameEnd 0"));

        const STRUCT_COMM_BALANCE_RET multiples = Multiples(true);
        EXPECT_EQ(multiples.publicMult, 15 * 8 * 2 * 2);  // base, three robs, cards shown, one bomb
        EXPECT_EQ(multiples.landlordRiseMult, 2);
        // The public 480 times the landlord's 2 gives 960, and times 1, 1 and 2 the farmers'
        // losses of 960, 960 and 1920. The landlord's 4 matches his 3840.
        EXPECT_THAT(multiples.riseMult, ElementsAre(1, 1, 4, 2));
    }
};

TEST_F(WholeRound, RunsFromTheDealToTheBalanceAndLeavesACleanTable) {
    Configure();
    DealAndBid();
    DoubleAndShow();
    PlayAndTimeOutIntoTrustee();
    Reconnect();
    Settle();

    Logic().SetGameReady();
    EXPECT_THAT(Sent(), ElementsAre("other 1 1"));
    Receive(4, 2, {kMe});
    EXPECT_THAT(bus.Take(), ElementsAre("PlayerReady 2"));
    // Getting ready clears the round's records, but the players stay on their chairs.
    EXPECT_EQ(Status().phase, GamePhase::Waiting);
    EXPECT_EQ(Status().landlordChair, kNoChair);
    EXPECT_EQ(Status().bombs, 0);
    EXPECT_TRUE(Seat(1).handCards.IsEmpty());
    EXPECT_EQ(Seat(1).acts.call, ENM_CALL_ACT::None);
    EXPECT_EQ(Seat(1).uin, UinAt(1));
}

}  // namespace
}  // namespace test
