#include <ostream>

#include "practice/table/game_table.h"
#include "tests/support/table/table_fixture.h"
#include "ui/table/table_ui_ctrl.h"

namespace {

using namespace table_tag;

class Tips : public test::TableFixture {
protected:
    static bool Shown(int tag) { return TableUICtrl::GetCtrlVisiable(tag); }
    void LoseProxy() { scene->OnConnDisconnect(LxGame::eumCONNTYPE::Proxy); }
};

TEST_F(Tips, AnAnswerReplacesItsOppositeAndStaysForFourSeconds) {
    UI().ShowCallRet(kLeft, true, true);
    StepSeconds(2);
    UI().ShowCallRet(kLeft, false, true);
    EXPECT_FALSE(Shown(kFirstCallTip + kLeft));

    UI().ShowCallRet(kLeft, true, true);
    StepSeconds(3.9);
    UI().ShowCallRet(kLeft, true, true);
    EXPECT_TRUE(Shown(kFirstCallTip + kLeft));
    StepSeconds(0.2);
    EXPECT_FALSE(Shown(kFirstCallTip + kLeft));
}

TEST_F(Tips, TheRobotWhoPassesLastInARoundIsSeenToPass) {
    const practice::GameTable& table = SitWithRobots(11);
    const auto& state = table.Hand();
    TapButton(kStart);
    const auto robotsRoundIsOver = [&] {
        return state.phase == practice::Phase::Playing && state.toBeat == kNoChair && state.turn != ChairAt(kRight) &&
               state.seats[state.turn].playCount > 0;
    };
    ASSERT_TRUE(StepUntil(robotsRoundIsOver, 600));
    StepSeconds(1);
    const int lastToPass = (state.turn + kSeatCount - ChairAt(kRight)) % kSeatCount;
    EXPECT_TRUE(Shown(kFirstPassTip + lastToPass));
}

TEST_F(Tips, OnlyARealLandlordIsMarked) {
    scene->OnDizhuDefined();
    EXPECT_FALSE(FindPicture("DizhuMark.png"));
    StartDoubling(kLeft);
    for (const ViewChair view : kAllSeats) EXPECT_EQ(Shown(kFirstLandlordMark + view), view == kLeft);
    scene->OnPlayerReady(kLocalChair);
    EXPECT_FALSE(FindPicture("DizhuMark.png"));
    EXPECT_TRUE(Shown(kFirstReadyTip + kMe));
}

TEST_F(Tips, TheTicketLabelNamesThePriceOfTheRoom) {
    settings->getSceneTickets() = {
        {"n4pLowTickets", "1"}, {"n4pMidTickets", "2"}, {"n4pHightTickets", "1234567890123"}};
    for (const auto& [room, price] : {std::pair(2242, "2"), std::pair(3242, "1234567890123"), std::pair(4242, "1")}) {
        settings->setCurGameSceneID(room);
        scene->OnRoomEvent(ENM_ROOM_EVENT::Entered);
        EXPECT_TRUE(FindText(std::string(" 每局收取门票") + price + "豆 ")) << room;
    }
}

TEST_F(Tips, MatchingEndsInAFailureOrInAPlayersLeaving) {
    TapButton(kStart);
    scene->OnLayerEvent(LayerEvent::WaitTimedOut, 0);
    EXPECT_TRUE(Shown(kMatchingNotice));
    EXPECT_FALSE(Shown(kWaitTimeOutNotice));

    scene->OnSitDownEvent(ENM_SITDOWN_EVENT::Failed, 501);
    EXPECT_FALSE(Shown(kMatchingNotice));
    EXPECT_TRUE(Shown(kMatchFailedNotice));

    UI().UserExit(UinAt(ChairAt(kTop)));
    EXPECT_FALSE(Shown(kMatchFailedNotice));
    EXPECT_TRUE(Shown(kPlayerLeftNotice));
}

TEST_F(Tips, ALostProxyMattersOnlyAtABusyTableAndIsGivenUpAfterNinetySeconds) {
    LoseProxy();
    EXPECT_FALSE(Shown(kReconnectingNotice));
    EXPECT_EQ(Sent(), test::Lines{});

    TapButton(kStart);
    Sent();
    LoseProxy();
    EXPECT_TRUE(Shown(kReconnectingNotice));
    EXPECT_EQ(Sent(), test::Lines{"other 3 1"});
    StepSeconds(89);
    EXPECT_FALSE(MessageBox(kBoxConnectionLost));
    StepSeconds(2);
    AnswerBox(kBoxConnectionLost, BoxAnswer::First);
    StepSeconds(0.3);
    EXPECT_EQ(RunningScene()->Tag(), kLoginSceneTag);
}

// Entered again, the room may still be lost before the hand comes back, or later, once he has left it for another.
TEST_F(Tips, ARoomLostAfterItWasEnteredAgainEndsTheReconnection) {
    TapButton(kStart);
    LoseProxy();
    scene->OnRoomEvent(ENM_ROOM_EVENT::Entered);
    scene->OnRoomEvent(ENM_ROOM_EVENT::EnterFailed);
    AnswerBox(kBoxConnectionLost, BoxAnswer::First);
    StepSeconds(0.3);
    EXPECT_EQ(RunningScene()->Tag(), kLoginSceneTag);
}

TEST_F(Tips, AnEntryRefusedAfterTheReconnectionIsNotItsFailure) {
    TapButton(kStart);
    LoseProxy();
    scene->OnRoomEvent(ENM_ROOM_EVENT::Left);
    scene->OnRoomEvent(ENM_ROOM_EVENT::Entered);
    scene->OnReplaySuccess();
    scene->OnRoomEvent(ENM_ROOM_EVENT::EnterFailed);
    EXPECT_FALSE(MessageBox(kBoxConnectionLost));

    TapButton(kStart);
    LoseProxy();
    scene->OnRoomEvent(ENM_ROOM_EVENT::Entered);
    scene->OnRoomEvent(ENM_ROOM_EVENT::Left);
    scene->OnRoomEvent(ENM_ROOM_EVENT::EnterFailed);
    EXPECT_FALSE(MessageBox(kBoxConnectionLost));
}

// A replay that fails on its own leaves the player at the table; one that a reconnection asked for ends it.
TEST_F(Tips, AHandThatCannotBeHadBackEndsTheReconnection) {
    TapButton(kStart);
    scene->OnReplayFailed();
    EXPECT_FALSE(MessageBox(kBoxConnectionLost));

    LoseProxy();
    scene->OnRoomEvent(ENM_ROOM_EVENT::Entered);
    scene->OnReplayFailed();
    AnswerBox(kBoxConnectionLost, BoxAnswer::First);
    StepSeconds(0.3);
    EXPECT_EQ(RunningScene()->Tag(), kLoginSceneTag);
}

// The hall enters the room again each time that it loses its link. Lost in a hand, the room that is entered a second
// time before the hand is back keeps dropping the reconnection, which gives up once.
TEST_F(Tips, ARoomEnteredTwiceBeforeTheHandIsBackEndsTheReconnection) {
    scene->OnGameStart();
    LoseProxy();
    scene->OnRoomEvent(ENM_ROOM_EVENT::Entered);
    scene->OnPlayerReady(ChairAt(kRight));  // another seat's, which asks for no new hand of his
    EXPECT_FALSE(MessageBox(kBoxConnectionLost));
    Hall().requests.Take();
    Sent();

    scene->OnRoomEvent(ENM_ROOM_EVENT::Entered);
    EXPECT_TRUE(MessageBox(kBoxConnectionLost));
    EXPECT_EQ(Sent(), test::Lines{"other 3 1"});
    scene->OnRoomEvent(ENM_ROOM_EVENT::Entered);
    LoseProxy();
    StepSeconds(91);
    EXPECT_EQ(Hall().requests.Take(), test::Lines{});
    EXPECT_EQ(Sent(), test::Lines{});
    AnswerBox(kBoxConnectionLost, BoxAnswer::First);
    StepSeconds(0.3);
    EXPECT_EQ(RunningScene()->Tag(), kLoginSceneTag);
}

TEST_F(Tips, AReplayCallsTheReconnectGuardOff) {
    TapButton(kStart);
    LoseProxy();
    scene->OnReplaySuccess();
    EXPECT_FALSE(Shown(kReconnectingNotice));
    StepSeconds(91);
    EXPECT_FALSE(MessageBox(kBoxConnectionLost));
}

// What makes a second entry of the room no sign of a reconnection that keeps being dropped.
struct SecondEntry {
    const char* name;
    void (*lose)(test::TableFixture& table);  // up to the lost link
    void (*between)(PlayGameScene& table);    // after the first entry
};

void PrintTo(const SecondEntry& entry, std::ostream* out) {
    *out << entry.name;
}

void LoseProxy(test::TableFixture& table) {
    table.scene->OnConnDisconnect(LxGame::eumCONNTYPE::Proxy);
}

void LoseProxyInAHand(test::TableFixture& table) {
    table.scene->OnGameStart();
    LoseProxy(table);
}

constexpr SecondEntry kSecondEntries[] = {
    {"TheHandCameBack", LoseProxyInAHand, [](PlayGameScene& table) { table.OnReplaySuccess(); }},
    {"HeIsReady", LoseProxyInAHand, [](PlayGameScene& table) { table.OnPlayerReady(test::TableFixture::kLocalChair); }},
    {"HeIsSeatedAgain", LoseProxyInAHand,
     [](PlayGameScene& table) { table.OnSitDownEvent(ENM_SITDOWN_EVENT::Seated, 0); }},
    {"ANewHandStarted", LoseProxyInAHand, [](PlayGameScene& table) { table.OnGameStart(); }},
    {"LostWhileMatching",
     [](test::TableFixture& table) {
         table.TapButton(kStart);
         LoseProxy(table);
     },
     [](PlayGameScene& /*table*/) {}},
    // The hand lost earlier has come back and ended; the hall alone enters the room again.
    {"LostAtAnIdleTable",
     [](test::TableFixture& table) {
         LoseProxyInAHand(table);
         table.scene->OnRoomEvent(ENM_ROOM_EVENT::Entered);
         table.scene->OnReplaySuccess();
         const LxGame::TCMD_NOTIFY_GAME_END end{};
         table.scene->OnLogicGameEnd(&end);
         LoseProxy(table);
     },
     [](PlayGameScene& /*table*/) {}},
    // The hand lost earlier was over by the time the room was entered again, and a new one has been played since.
    {"LostAtAnIdleTableAfterANewSeat",
     [](test::TableFixture& table) {
         LoseProxyInAHand(table);
         table.scene->OnRoomEvent(ENM_ROOM_EVENT::Entered);
         table.scene->OnSitDownEvent(ENM_SITDOWN_EVENT::Seated, 0);
         table.scene->OnGameStart();
         const LxGame::TCMD_NOTIFY_GAME_END end{};
         table.scene->OnLogicGameEnd(&end);
         LoseProxy(table);
     },
     [](PlayGameScene& /*table*/) {}},
};

class SecondEntries : public test::TableFixture, public testing::WithParamInterface<SecondEntry> {};

INSTANTIATE_TEST_SUITE_P(Tips, SecondEntries, testing::ValuesIn(kSecondEntries),
                         [](const testing::TestParamInfo<SecondEntry>& info) { return info.param.name; });

TEST_P(SecondEntries, LeaveThePlayerAtTheTable) {
    GetParam().lose(*this);
    scene->OnRoomEvent(ENM_ROOM_EVENT::Entered);
    GetParam().between(*scene);
    scene->OnRoomEvent(ENM_ROOM_EVENT::Entered);
    EXPECT_FALSE(MessageBox(kBoxConnectionLost));
    EXPECT_EQ(RunningScene()->Tag(), kPlayGameSceneTag);
}

}  // namespace
