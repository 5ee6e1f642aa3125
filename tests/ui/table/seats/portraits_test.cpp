/*
 * Checks the seats' clocks, the figures drawn in the portraits and the moves to another room that
 * start from this table. The fixture is itself the clocks' listener and writes alerts and
 * time-outs into one string, so a test compares the whole sequence at once. The room tests play
 * the hall's part: they feed in the room events by hand and watch for the spinner, a failure box
 * or the request sent.
 */
#include "game/hub/screens/ui_ctrl.h"
#include "game/round/clock.h"
#include "tests/support/table/table_fixture.h"
#include "ui/base/loading_ani.h"

namespace {

using namespace table_tag;

class Portraits : public test::TableFixture, public ITTimeKeeperEvent {
protected:
    void OnTimeAlert(ViewChair view) override { heard += "alert" + std::to_string(view) + " "; }
    void OnTimeOut(ViewChair view) override {
        heard += "out" + std::to_string(view) + " ";
        // Starts a new clock on the seat while the old one is still reporting its end, so the rest
        // of that end must not stop the new one.
        if (restartSeconds > 0) StartClock(view, restartSeconds);
    }

    void StartClock(ViewChair view, int seconds) {
        UI().StartClock(view, ENM_CLOCK_EVENTID::GiveCard, true, seconds, 2, this, false);
    }
    engine::Node* Portrait(ViewChair view) const { return scene->ChildByTag(kPortraitsLayer)->Children().at(view); }
    // Takes the first child of the portrait's first button for the figure; the cast is unchecked,
    // so that child must be a sprite.
    std::string FigureAt(ViewChair view) const {
        auto* button = Portrait(view)->FindIf([](engine::Node& node) { return dynamic_cast<engine::Button*>(&node); });
        return static_cast<engine::Sprite*>(button->Children().front().Get())->PictureName();
    }

    std::string heard;
    int restartSeconds = 0;
};

TEST_F(Portraits, AnyClockAlertsWithSixSecondsLeftAndCountsDownTheTrueSeconds) {
    for (const int seconds : {7, 15, 20, 33}) {
        SCOPED_TRACE(seconds);
        StartClock(kMe, seconds);
        // For a clock of 15 s, nothing is heard at 8.9 s; at 9.35 s, with 5.65 s left, the alert
        // has come and the clock time, which counts upwards, reads 9.
        StepSeconds(seconds - 6.1);
        EXPECT_EQ(heard, "");
        StepSeconds(0.45);
        EXPECT_EQ(heard, "alert0 ");
        EXPECT_EQ(UI().GetClockTime(kMe), seconds - 6);
        for (int left = 5; left > 0; --left) {
            // The steps leave 4.65 s, then 3.65 s, down to 0.65 s, and the picture rounds up: 5 to
            // 1.
            StepSeconds(1);
            EXPECT_TRUE(FindPicture("timer_" + std::to_string(left) + ".png")) << left;
        }
        StepSeconds(1.1);
        EXPECT_EQ(std::exchange(heard, {}), "alert0 out0 ");
        EXPECT_EQ(UI().GetClockTime(kMe), 0);
    }
}

TEST_F(Portraits, StartingOneClockSilencesTheOthers) {
    StartClock(kRight, 3);
    StepSeconds(2);
    StartClock(kTop, 3);
    // The right clock would have ended 1 s into this step. Only the top one's end is heard, and no
    // alert, since 3 s is already below the six-second mark.
    StepSeconds(4);
    EXPECT_EQ(heard, "out2 ");
}

TEST_F(Portraits, AClockStartedFromTheTimeOutOfTheSameSeatRuns) {
    restartSeconds = 3;
    StartClock(kMe, 3);
    // The ends fall at 3 s and 6 s; a third would come at 9 s.
    StepSeconds(6.5);
    EXPECT_EQ(heard, "out0 out0 ");
}

TEST_F(Portraits, TheLocalTurnRunsOutIntoAPlay) {
    StartPlay(kMe);
    const int seconds = Logic().GetGameInfoMgr()->GetGameCfgClient()->clockSeconds[kClockEventCount - 1];
    StepSeconds(seconds - 1);
    EXPECT_EQ(FacesIn(kFirstPlayedCards), "");
    StepSeconds(2);
    EXPECT_EQ(FacesIn(kFirstPlayedCards), "33");
    EXPECT_FALSE(FindPicture("role_timer_pro_tip.png"));
}

TEST_F(Portraits, FiguresTakeTheirRolesForOneHand) {
    StartPlay(kRight);
    EXPECT_EQ(FigureAt(kRight), "role_default_female.png");
    StepSeconds(1.3);
    EXPECT_EQ(FigureAt(kMe), "role_famer_male.png");
    EXPECT_EQ(FigureAt(kRight), "role_landOwner_female.png");
    EXPECT_EQ(FigureAt(kLeft), "role_famer_female.png");

    PlayerLeaves(kTop);
    StepSeconds(1.3);
    EXPECT_EQ(FigureAt(kMe), "role_default_male.png");
    EXPECT_FALSE(Portrait(kRight)->IsVisible());
}

TEST_F(Portraits, RolesAreStillDrawnAfterThePlayerDecidedNotToLeave) {
    Deal();
    PressBack();
    AnswerBox(kBoxLeaveWhilePlaying, BoxAnswer::Second);
    StartDoubling(kMe);
    EXPECT_EQ(FigureAt(kMe), "role_landOwner_male.png");
}

TEST_F(Portraits, ARichPlayerWhoIsRefusedMovesToTheHighestRoomHeCanAfford) {
    for (const auto& [beans, room] : {std::pair(40'000, kAdvancedSceneId), std::pair(50'000, kSeniorSceneId)}) {
        settings->setCurGameSceneID(kJuniorSceneId);
        settings->setPlayerOnlineMoney(kMe, beans);
        scene->OnSitDownEvent(ENM_SITDOWN_EVENT::Failed, 30);
        AnswerBox(kBoxTooRichToStart, BoxAnswer::First);
        EXPECT_TRUE(scene->ChildByTag(LoadingAni::kTag));

        // The move takes two events: the new room is already set when the old one is left, and the
        // spinner is gone once the new one is entered.
        scene->OnRoomEvent(ENM_ROOM_EVENT::Left);
        EXPECT_EQ(settings->getCurGameSceneID(), room);
        scene->OnRoomEvent(ENM_ROOM_EVENT::Entered);
        EXPECT_FALSE(scene->ChildByTag(LoadingAni::kTag));
        // Goes past the move's 30 s limit, to see that entering the room has called the time-out
        // off.
        StepSeconds(31);
        EXPECT_FALSE(MessageBox(kBoxEnterRoomFailed));
    }
}

TEST_F(Portraits, AFailedOrStalledMoveNeverLeavesTheSpinnerBehind) {
    scene->OnMessageBoxEvent(kBoxRecommendedRoom, BoxAnswer::First);
    scene->OnRoomEvent(ENM_ROOM_EVENT::EnterFailed);
    StepFrames();
    ASSERT_TRUE(FindText("前往高级场失败"));
    PressBack();
    EXPECT_FALSE(scene->ChildByTag(LoadingAni::kTag));

    scene->OnMessageBoxEvent(kBoxRecommendedRoom, BoxAnswer::First);
    StepSeconds(30.1);
    EXPECT_TRUE(FindText("快速进房超时"));
    EXPECT_FALSE(scene->ChildByTag(LoadingAni::kTag));
    AnswerBox(kBoxEnterRoomFailed, BoxAnswer::First);
    StepSeconds(0.3);
    EXPECT_EQ(RunningScene()->Tag(), kSelectRoomSceneTag);
}

// The box answers the move, so the entry that the hall still has under way ends with it: the room left for it asks
// for no other, and the entry fails or succeeds no more behind the box.
TEST_F(Portraits, AStalledMoveEndsItsEntryWithTheBox) {
    (void)Hall().requests.Take();
    scene->OnMessageBoxEvent(kBoxRecommendedRoom, BoxAnswer::First);
    scene->OnRoomEvent(ENM_ROOM_EVENT::Left);
    ASSERT_EQ(Hall().requests.Take(), test::Lines{"EnterGame " + std::to_string(kAdvancedSceneId)});
    (void)Sent();
    StepSeconds(30.1);
    ASSERT_TRUE(FindText("快速进房超时"));
    EXPECT_EQ(Sent(), test::Lines{"other 3 1"});

    // The same event that sent EnterGame before the time-out must ask for nothing after it.
    scene->OnRoomEvent(ENM_ROOM_EVENT::Left);
    EXPECT_EQ(Hall().requests.Take(), test::Lines{});
    AnswerBox(kBoxEnterRoomFailed, BoxAnswer::First);
    StepSeconds(0.3);
    EXPECT_EQ(RunningScene()->Tag(), kSelectRoomSceneTag);
}

}  // namespace
