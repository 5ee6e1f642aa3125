#include <functional>

#include "practice/table/game_table.h"
#include "tests/support/table/table_fixture.h"
#include "ui/table/table_ui_ctrl.h"

namespace {

using namespace table_tag;

class Tips : public test::TableFixture {
protected:
    static bool Shown(int tag) { return TableUICtrl::GetCtrlVisiable(tag); }
    void LoseProxy() { scene->OnConnDisconnect(LxGame::eumCONNTYPE::Proxy); }
    // The replay, and the snapshot of the hand that comes with it.
    void GetTheHandBack() {
        scene->OnReplaySuccess();
        scene->m_byTableState = TableState::Playing;
    }
    // Lost and got back every two seconds, twice lost while entering again: one box, 90 s after the first loss.
    void ExpectOneGuardForLossesAfter(const std::function<void()>& getBack) {
        Sent();
        const auto loseAndGetBack = [&](double backFor) {
            LoseProxy();
            LoseProxy();
            getBack();
            EXPECT_FALSE(Shown(kReconnectingNotice));
            StepSeconds(backFor);
        };
        for (int lost = 0; lost < 44; ++lost) loseAndGetBack(2);
        EXPECT_EQ(Sent(), test::Lines(44, "other 3 2"));
        loseAndGetBack(3);
        EXPECT_FALSE(MessageBox(kBoxConnectionLost));
        LoseProxy();
        EXPECT_TRUE(MessageBox(kBoxConnectionLost));
        AnswerBox(kBoxConnectionLost, BoxAnswer::First);
        StepSeconds(0.3);
        EXPECT_EQ(RunningScene()->Tag(), kLoginSceneTag);
    }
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
    EXPECT_EQ(Sent(), test::Lines{"other 3 2"});
    StepSeconds(89);
    EXPECT_FALSE(MessageBox(kBoxConnectionLost));
    StepSeconds(2);
    AnswerBox(kBoxConnectionLost, BoxAnswer::First);
    StepSeconds(0.3);
    EXPECT_EQ(RunningScene()->Tag(), kLoginSceneTag);
}

// A reconnection has one bound, counted from its first loss: a link lost again meanwhile, entering the room again or
// waiting for the hand there, is part of it.
TEST_F(Tips, ALinkLostAgainDuringTheReconnectionDoesNotPutOffItsEnd) {
    scene->OnGameStart();
    LoseProxy();
    StepSeconds(20);
    LoseProxy();
    StepSeconds(20);
    scene->OnRoomEvent(ENM_ROOM_EVENT::Entered);
    StepSeconds(20);
    LoseProxy();
    StepSeconds(29);
    EXPECT_FALSE(MessageBox(kBoxConnectionLost));
    StepSeconds(2);
    EXPECT_TRUE(MessageBox(kBoxConnectionLost));
}

// What a reconnection gets back, the hand or the table while matching, is on trial until it has stayed back for four
// seconds: one lost again before is part of the same reconnection, whose guard runs on from the first loss, and the
// room, left already at a loss while entering again, is not left twice.
TEST_F(Tips, AHandGotBackAndLostAgainBeforeItHeldIsPartOfTheSameReconnection) {
    scene->OnGameStart();
    ExpectOneGuardForLossesAfter([&] {
        scene->OnRoomEvent(ENM_ROOM_EVENT::Entered);
        GetTheHandBack();
    });
}

TEST_F(Tips, ATableGotBackWhileMatchingAndLostAgainBeforeItHeldIsPartOfTheSameReconnection) {
    TapButton(kStart);
    ExpectOneGuardForLossesAfter([&] {
        scene->OnRoomEvent(ENM_ROOM_EVENT::Entered);
        scene->m_byTableState = TableState::Matching;  // and the hall matches him again
    });
}

// One that held ends the reconnection, and the next loss has a guard of its own.
TEST_F(Tips, OnlyAHandGotBackThatHeldEndsTheReconnection) {
    const auto getTheHandBackAfter = [&](double seconds) {
        LoseProxy();
        scene->OnRoomEvent(ENM_ROOM_EVENT::Entered);
        StepSeconds(seconds);
        GetTheHandBack();
    };
    scene->OnGameStart();
    getTheHandBackAfter(60);
    StepSeconds(6);
    getTheHandBackAfter(88);
    EXPECT_FALSE(MessageBox(kBoxConnectionLost)) << "a hand that held leaves nothing of its guard";

    StepSeconds(3);  // the guard of the second runs out while its hand is on trial
    EXPECT_FALSE(MessageBox(kBoxConnectionLost));
    LoseProxy();
    EXPECT_TRUE(MessageBox(kBoxConnectionLost));
    AnswerBox(kBoxConnectionLost, BoxAnswer::First);
    StepSeconds(0.3);
    ASSERT_EQ(RunningScene()->Tag(), kLoginSceneTag);
}

// He leaves the table while it reconnects: on its way out it neither enters the room again nor gives up with a box.
TEST_F(Tips, ATableThatHeLeftTakesNoMorePartInTheLinks) {
    scene->OnGameStart();
    LoseProxy();
    PressBack();
    AnswerBox(kBoxLeaveWhilePlaying, BoxAnswer::First);
    EXPECT_EQ(Sent(), (test::Lines{"other 3 2", "other 3 1"}));
    LoseProxy();
    scene->OnConnDisconnect(LxGame::eumCONNTYPE::MainServer);
    scene->OnRoomEvent(ENM_ROOM_EVENT::EnterFailed);
    EXPECT_EQ(Sent(), test::Lines{});
    StepSeconds(91);
    EXPECT_EQ(RunningScene()->Tag(), kSelectRoomSceneTag);
    EXPECT_FALSE(MessageBox(kBoxConnectionLost));
}

// Entered again, the room may still be lost before the hand comes back, or later, once he has left it for another.
TEST_F(Tips, ARoomLostAfterItWasEnteredAgainEndsTheReconnection) {
    scene->OnGameStart();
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

    scene->OnGameStart();
    LoseProxy();
    scene->OnRoomEvent(ENM_ROOM_EVENT::Entered);
    scene->OnReplayFailed();
    AnswerBox(kBoxConnectionLost, BoxAnswer::First);
    StepSeconds(0.3);
    EXPECT_EQ(RunningScene()->Tag(), kLoginSceneTag);
}

// The hall enters the room again each time that it loses its link while the hand is asked back, and the hand may still
// come back on a later link.
TEST_F(Tips, ARoomEnteredAgainBeforeTheHandIsBackStillGivesItBack) {
    scene->OnGameStart();
    LoseProxy();
    for (int entries = 0; entries < 3; ++entries) scene->OnRoomEvent(ENM_ROOM_EVENT::Entered);
    scene->OnReplaySuccess();
    StepSeconds(91);
    EXPECT_FALSE(MessageBox(kBoxConnectionLost));
    EXPECT_EQ(RunningScene()->Tag(), kPlayGameSceneTag);
}

// Lost while he was matching, or in a hand that a new one has followed, the link has no hand to give back: the
// reconnection is over, and a later entry that fails or a replay that cannot be had is none of its business.
TEST_F(Tips, AReconnectionWithNoHandToGiveBackEndsAtItsEntry) {
    const std::pair<const char*, std::function<void()>> losses[] = {
        {"while matching",
         [&] {
             TapButton(kStart);
             LoseProxy();
             scene->OnRoomEvent(ENM_ROOM_EVENT::Entered);
         }},
        {"in a hand that was over",
         [&] {
             scene->OnGameStart();
             LoseProxy();
             scene->OnRoomEvent(ENM_ROOM_EVENT::Entered);
             scene->OnGameStart();
         }},
    };
    for (const auto& [when, lose] : losses) {
        lose();
        scene->OnRoomEvent(ENM_ROOM_EVENT::EnterFailed);
        scene->OnReplayFailed();
        StepSeconds(91);
        ASSERT_FALSE(MessageBox(kBoxConnectionLost)) << when;
        EXPECT_EQ(RunningScene()->Tag(), kPlayGameSceneTag) << when;
    }
}

// The lost room server ends at the login by itself; the guard has nothing left to give up.
TEST_F(Tips, AReconnectionEndsWhenTheRoomServerIsLost) {
    scene->OnGameStart();
    LoseProxy();
    Sent();
    scene->OnConnDisconnect(LxGame::eumCONNTYPE::MainServer);
    EXPECT_EQ(Sent(), test::Lines{"other 3 1"});
    ASSERT_TRUE(MessageBox(kBoxConnectionLost));
    StepSeconds(91);
    EXPECT_EQ(Sent(), test::Lines{});
}

TEST_F(Tips, AReplayCallsTheReconnectGuardOff) {
    TapButton(kStart);
    LoseProxy();
    scene->OnReplaySuccess();
    EXPECT_FALSE(Shown(kReconnectingNotice));
    StepSeconds(91);
    EXPECT_FALSE(MessageBox(kBoxConnectionLost));
}

}  // namespace
