/*
 * Checks the bottom bar's bean count and room task, and the corner menu that swings open as a fan.
 * Most bar checks change the player's settings and then ask the UI to refresh before they read the
 * labels. The menu tests tap the trigger, step past the swing and look at the state of the
 * buttons, the messages sent or the box that opens.
 */
#include "game/hub/screens/ui_ctrl.h"
#include "tests/support/table/table_fixture.h"
#include "ui/table/backdrop/fan_view.h"
#include "ui/table/bar/bar_sprites.h"

namespace {

using namespace table_tag;

using Bar = test::TableFixture;

TEST_F(Bar, BeansAreShownInFullAndAddUpFromTheFirstCount) {
    // The bar starts from 12000 beans, so 5 more must read 12005.
    FindByTag<JoyalBeanSprite>(kBeanPanel)->addJoyalBeanCount(5);
    EXPECT_TRUE(FindText("12005"));

    const int buyButtonX = scene->getBuyButtonX();
    settings->setPlayerOnlineMoney(kMe, 5'000'000'000);
    UI().UpdateJoyalBean(0);
    EXPECT_TRUE(FindText("5000000000"));
    EXPECT_GT(scene->getBuyButtonX(), buyButtonX);
}

TEST_F(Bar, TheFirstOpenTaskOfTheRoomIsShown) {
    EXPECT_TRUE(FindText("0:0"));
    GameProgressTask& tasks = settings->GetGameProgressTask();
    tasks.count = 2;
    tasks.tasks[0] = {kJuniorSceneId, 5, 0, 71, ""};
    tasks.tasks[1] = {kJuniorSceneId, 10, 0, 72, ""};
    // Task 71 is complete, so the bar passes over it to 72, at 3 of 10. Once 72 is done as well,
    // no task is left open and the bar shows completion instead.
    settings->RefreshMissionProgressData({.missionId = 71, .status = kMissionComplete, .progress = 5}, 0);
    settings->RefreshMissionProgressData({.missionId = 72, .progress = 3}, 1);
    UI().UpdateMissionStatus();
    EXPECT_TRUE(FindText("3:10"));

    settings->RefreshMissionProgressData({.missionId = 72, .status = kMissionComplete, .progress = 10}, 1);
    UI().UpdateMissionStatus();
    EXPECT_FALSE(FindPicture("BottomBar_Text_Mission.png"));
    EXPECT_TRUE(FindPicture("BottomBar_Text_MissionComplete.png"));
}

class CornerMenu : public test::TableFixture {
protected:
    engine::Node* Item(int tag) const { return FindByTag(tag); }
    bool IsOpen() const { return FindPicture("configure_fan_unfold_pendant_normal.png") != nullptr; }
    void TapTrigger() { Tap(FindPicture("configure_fan_fold_pendant_normal.png")); }
    void Open() {
        TapTrigger();
        StepSeconds(0.4);
    }
};

TEST_F(CornerMenu, ItSwingsOnceForTwoQuickTapsAndFoldsWhenTheHandEnds) {
    StartPlay(kRight);
    const float folded = Item(FanView::kBodyTag)->Rotation();
    // The second tap follows with no time stepped in between; had it swung the fan again, the body
    // would not stand exactly 120 degrees from where it was folded.
    TapTrigger();
    Open();
    EXPECT_TRUE(IsOpen());
    EXPECT_FLOAT_EQ(Item(FanView::kBodyTag)->Rotation(), folded - 120);
    EXPECT_TRUE(Item(FanView::kChatTag)->IsEnabled());

    FinishHand(kRight);
    StepSeconds(0.4);
    EXPECT_FALSE(IsOpen());
    EXPECT_FLOAT_EQ(Item(FanView::kBodyTag)->Rotation(), folded);
    EXPECT_FALSE(Item(FanView::kChatTag)->IsEnabled());
}

TEST_F(CornerMenu, TheTrusteeButtonTogglesOnceTheCardsAreDealt) {
    Open();
    // Before the deal the tap sends nothing; afterwards each tap flips the state, read here from
    // whether the cancel button is visible.
    Tap(Item(FanView::kTrusteeTag));
    EXPECT_EQ(Sent(), test::Lines{});

    StartPlay(kRight);
    for (const bool on : {true, false, true}) {
        Tap(Item(FanView::kTrusteeTag));
        EXPECT_EQ(Button(kCancelTrustee)->IsVisible(), on);
    }
}

TEST_F(CornerMenu, LeavingInTheMiddleOfAHandAsksFirst) {
    StartPlay(kRight);
    Open();
    Tap(Item(FanView::kExitTag));
    EXPECT_TRUE(MessageBox(kBoxLeaveWhilePlaying));
    // The question stands whole on one line, not with its last word alone on a second.
    const auto* question = dynamic_cast<engine::Label*>(FindText(" 现在离开会加倍扣分，你确定要离开吗？ "));
    ASSERT_NE(question, nullptr);
    EXPECT_EQ(question->LineCount(), 1);
}

}  // namespace
