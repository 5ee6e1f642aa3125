// Asking for a hand, the time-outs between hands, and leaving the table.
#include <gmock/gmock.h>

#include "tests/support/table/table_fixture.h"
#include "ui/table/table_ui_ctrl.h"

namespace {

using namespace table_tag;
using testing::ElementsAre;
using testing::IsEmpty;

// A hand is brought to its end by EndAHand(), and leaving is followed through
// SceneTagAfterTheSlide(). The two texts are compared whole with what Sent() returns.
class BetweenHands : public test::TableFixture {
protected:
    static constexpr const char* kAsksForTable = "other 28 1";
    static constexpr const char* kLeaves = "other 3 1";

    // The 15 seconds count towards any waiting time checked afterwards. The last Sent() throws
    // away what the hand itself sent, because Sent() empties the list it returns, so a test then
    // sees just its own messages.
    void EndAHand() {
        StartPlay(kLeft);
        FinishHand(kLeft);
        StepSeconds(15);
        Sent();
    }
    // Steps past the change of scenes first, so that the tag read is that of the scene that came
    // in and not of the table sliding out.
    int SceneTagAfterTheSlide() {
        StepSeconds(0.3);
        return RunningScene()->Tag();
    }
    std::string BarMultiple() const { return FindByTag(kMultiplePanel)->ChildByTag<engine::BitmapLabel>(1)->Text(); }
};

TEST_F(BetweenHands, OnlyBeansWithinTheRoomsLimitsAskForATable) {
    // Both limits are inclusive: 1000 and 30000 are let in here, while 999 and 30001 are refused
    // below.
    for (const int64_t beans : {1000, 30000}) {
        settings->setPlayerOnlineMoney(kMe, beans);
        // Entering again puts the start button back. The pass before left the table Matching,
        // where no button is shown.
        scene->OnRoomEvent(ENM_ROOM_EVENT::Entered);
        TapButton(kStart);
        EXPECT_THAT(Sent(), ElementsAre(kAsksForTable));
        EXPECT_EQ(scene->m_byTableState, TableState::Matching);
    }

    // Each row holds the beans, the box that must open, the reason kept for leaving, and a part of
    // the text shown.
    const std::tuple<int64_t, int, int, const char*> refusals[] = {
        {999, kBoxTooPoorToStart, kLeftWithTooFewBeans, "低于1000，本场次都是高于1000豆"},
        {30001, kBoxTooRichToStart, kLeftWithTooManyBeans, "超过30000，"},
    };
    for (const auto& [beans, box, reason, text] : refusals) {
        settings->setPlayerOnlineMoney(kMe, beans);
        scene->OnRoomEvent(ENM_ROOM_EVENT::Entered);
        TapButton(kStart);
        EXPECT_THAT(Sent(), IsEmpty());
        EXPECT_THAT(ShownButtons(), IsEmpty());
        EXPECT_EQ(settings->getLeaveCurGameReason(), reason);
        EXPECT_TRUE(FindText(text));
        // Asserted, not expected, since the next line uses the box and a null there would crash
        // the whole run.
        ASSERT_TRUE(MessageBox(box));
        // Taken away by hand, so that the first refusal's box is not still on the scene while the
        // second is checked.
        MessageBox(box)->RemoveFromParent();
    }
}

// A server that lost the hand, as one killed and started again does, seats him at a table of its own: the lost
// hand's multiple goes with it. A hand that does come back shows its own again.
TEST_F(BetweenHands, ARoomEnteredAgainShowsNoMultipleOfTheHandBeforeIt) {
    StartPlay(kLeft);
    const std::string ofTheHand = BarMultiple();
    // Guards the test itself: if the bar showed 0 during the hand, the check after entering again
    // would pass with nothing having been reset.
    ASSERT_NE(ofTheHand, "0");
    scene->OnConnDisconnect(LxGame::eumCONNTYPE::Proxy);
    scene->OnRoomEvent(ENM_ROOM_EVENT::Entered);
    EXPECT_EQ(BarMultiple(), "0");
    // The fixture's hand is still the one dealt before the break, so its snapshot must bring back
    // the very text saved above.
    Deliver(practice::message::Snapshot(hand, kLocalChair));
    EXPECT_EQ(BarMultiple(), ofTheHand);
}

TEST_F(BetweenHands, ContinueChecksTheBeansToo) {
    EndAHand();
    // The beans change after the hand has ended, so the check has to be made when the button is
    // tapped, with the balance of that moment.
    settings->setPlayerOnlineMoney(kMe, 30001);
    TapButton(kContinue);
    EXPECT_THAT(Sent(), IsEmpty());
    AnswerBox(kBoxTooRichToContinue, BoxAnswer::Second);
    EXPECT_THAT(ShownButtons(), ElementsAre(kChangeTable, kContinue));
}

TEST_F(BetweenHands, APlayerWhoIsRefusedIsNeverLeftWithoutAWayOn) {
    settings->setPlayerOnlineMoney(kMe, 30001);
    TapButton(kStart);
    // No button is shown while the box is open, so turning its offer down has to bring the start
    // button back.
    AnswerBox(kBoxTooRichToStart, BoxAnswer::Second);
    EXPECT_THAT(ShownButtons(), ElementsAre(kStart));

    settings->setPlayerOnlineMoney(kMe, 999);
    TapButton(kStart);
    // This time the box stays unanswered: the back key alone has to tell the server and lead out
    // of the table.
    PressBack();
    EXPECT_THAT(Sent(), ElementsAre(kLeaves));
    EXPECT_EQ(SceneTagAfterTheSlide(), kSelectRoomSceneTag);
}

TEST_F(BetweenHands, MatchingFailsAfter90Seconds) {
    TapButton(kStart);
    // 89 seconds and then 2 more make 91, so the two checks lie on either side of the limit of 90.
    StepSeconds(89);
    EXPECT_THAT(ShownButtons(), IsEmpty());
    StepSeconds(2);
    EXPECT_THAT(ShownButtons(), ElementsAre(kStart));

    TapButton(kStart);
    // The deal has to stop the matching clock. If it ran on, the start button would come back in
    // the middle of the hand, within the 91 seconds stepped next.
    StartDeal();
    StepSeconds(91);
    EXPECT_THAT(ShownButtons(), IsEmpty());
}

TEST_F(BetweenHands, TheTableIsClearedAfterWaiting200Seconds) {
    EndAHand();
    // EndAHand() has already used 15 seconds, so this makes 199 of the 200, and the 2 seconds
    // below make 201.
    StepSeconds(184);
    EXPECT_THAT(ShownButtons(), ElementsAre(kChangeTable, kContinue));
    EXPECT_NE(FacesIn(kFirstHand), "");
    StepSeconds(2);
    EXPECT_THAT(ShownButtons(), ElementsAre(kStart));
    EXPECT_EQ(FacesIn(kFirstHand), "");
}

TEST_F(BetweenHands, APlayerWhoLeavesEndsTheDealAndClearsTheTable) {
    settings->setVibrateEnable(true);
    StartDeal();
    StepSeconds(1);
    // Clears the count of vibrations along with the sounds, so that the 2 expected at the end both
    // come from the leaving player.
    ForgetSounds();
    PlayerLeaves(kTop);
    // A whole deal takes less than three seconds, so one that had not been stopped would have
    // filled the hand by now.
    StepSeconds(3);
    EXPECT_EQ(FacesIn(kFirstHand), "");
    EXPECT_EQ(TableUICtrl::getNodeByTag(kDealContainer)->ChildCount(), 0);
    EXPECT_THAT(ShownButtons(), ElementsAre(kStart));
    EXPECT_EQ(scene->m_byTableState, TableState::Idle);
    EXPECT_EQ(VibrationCount(), 2);  // The scene's, and the sound manager's for the end of the game.
}

TEST_F(BetweenHands, BackLeavesAtOnceWhileMatching) {
    TapButton(kStart);
    // Drops the request for a table, so that the leave message stands alone in the check below.
    Sent();
    PressBack();
    EXPECT_THAT(Sent(), ElementsAre(kLeaves));
    EXPECT_EQ(SceneTagAfterTheSlide(), kSelectRoomSceneTag);
}

TEST_F(BetweenHands, LeavingARunningHandNeedsConfirming) {
    StartDeal();
    PressBack();
    AnswerBox(kBoxLeaveWhilePlaying, BoxAnswer::Second);
    EXPECT_THAT(Sent(), IsEmpty());

    PressBack();
    AnswerBox(kBoxLeaveWhilePlaying, BoxAnswer::First);
    EXPECT_EQ(SceneTagAfterTheSlide(), kSelectRoomSceneTag);
    // One leave message for two presses of the back key: the one that was turned down added
    // nothing.
    EXPECT_THAT(Sent(), ElementsAre(kLeaves));
}

TEST_F(BetweenHands, AFailedConnectionLeadsBackToTheLogin) {
    StartDeal();
    scene->OnConnectFailed();
    EXPECT_EQ(scene->m_byTableState, TableState::Idle);
    // The leave message goes out as soon as the connection fails, before the box is answered. The
    // answer then changes the scene without sending a second one.
    EXPECT_THAT(Sent(), ElementsAre(kLeaves));
    AnswerBox(kBoxNoNetwork, BoxAnswer::First);
    EXPECT_THAT(Sent(), IsEmpty());
    EXPECT_EQ(SceneTagAfterTheSlide(), kLoginSceneTag);
}

TEST_F(BetweenHands, AHandGoesOnWhileTheSceneSlidesInAndAfterItIsGone) {
    Show();
    // The assignment inside the call points the fixture at the new scene before the slide starts,
    // so the helpers below act on a scene that is still coming in.
    engine::Director::Shared().SlideToScene(scene = PlayGameScene::create(), engine::SlideFrom::Right, 5);
    StepFrames();
    StartDoubling(kLeft);
    EXPECT_THAT(ShownButtons(), ElementsAre(kNoRise, kRise));
    scene->OnLayerEvent(LayerEvent::MultipleTapped, 0);
    scene->OnLayerEvent(LayerEvent::ChatPressed, 0);
    FinishHand(kLeft);
    PlayerLeaves(kTop);

    scene = nullptr;
    Show();
    StepFrames();
    StartDeal();
    Deliver(practice::message::Snapshot(hand, kLocalChair));
    // The messages above arrived with no table on show. A null node proves that they built none of
    // its cards.
    EXPECT_EQ(TableUICtrl::getNodeByTag(kFirstHand), nullptr);
}

}  // namespace
