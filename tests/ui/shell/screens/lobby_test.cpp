// The game and room choosers and the bars around them, by taps, against the practice servers.
#include <gmock/gmock.h>

#include <algorithm>
#include <vector>

#include "tests/support/practice/app_fixture.h"
#include "ui/base/loading_ani.h"
#include "ui/shell/lobby/room_card.h"
#include "ui/shell/lobby/select_game_scene.h"
#include "ui/shell/shell_screens.h"

namespace {

using practice::Command;

// Each bound picks its own unit and is cut, not rounded to the nearest: 9999 becomes 9千, 999
// becomes 0千, and 30000 becomes 3万 beside a lower bound of 1千. An upper bound of 199999999 is
// still written out as 19999万, while 200000000 stands for no upper bound. Two zeros mean that the
// room has no limit.
TEST(BeanRange, IsRoundedDownToThousandsOrTenThousands) {
    EXPECT_EQ(BeanRangeText(1000, 30000), "1千-3万豆");
    EXPECT_EQ(BeanRangeText(999, 9999), "0千-9千豆");
    EXPECT_EQ(BeanRangeText(10000, 199999999), "1万-19999万豆");
    EXPECT_EQ(BeanRangeText(50000, 200000000), "5万以上豆");
    EXPECT_EQ(BeanRangeText(0, 0), "畅朗豆:不限");
}

class LobbyTest : public test::AppTest {
protected:
    // Counts what the bars ask of the pop-ups.
    struct Listener : BaseLayer {
        // Each handler appends its word and a space, so that one comparison of the string checks
        // the order of the events and their repeats as well.
        void OnPlayerInfoEvent(ViewChair view) override { heard += "player" + std::to_string(view) + " "; }
        void OnBuyPropsEvent() override { heard += "shop "; }
        void OnSettingClickEvent() override { heard += "settings "; }
        void OnHelpEvent() override { heard += "help "; }
        std::string heard;
    };

    // Changes the count on the server between the login and the room chooser, then waits until the
    // client holds it, so that the next tap on a room is judged by this number. An ASSERT here
    // leaves only this helper, so callers wrap it in ASSERT_NO_FATAL_FAILURE.
    void ChooseGameWith(int64_t beans) {
        ASSERT_TRUE(LogIn());
        rig.Account().beans = beans;
        ASSERT_TRUE(ChooseGame());
        ASSERT_TRUE(stage.StepUntil([&] { return settings->getPlayerOnlineMoney(0) == beans; }));
    }
    // What the proxy was asked, not what the screen shows: a refusal by the client itself leaves
    // this at 0.
    long EntryRequests() { return std::ranges::count(rig.proxyCommands, static_cast<int>(Command::QuickGame)); }
    bool IsLoading() { return stage.FindByTag(LoadingAni::kTag) != nullptr; }

    // Puts the versions in place first and then builds the chooser anew, as the new scene is what
    // offers the update. By the tests below, a newest version of 1.0.1 offers nothing, 1.0.2
    // brings the optional box, and 1.0.2 as the lowest version brings the forced one.
    void RevisitWithVersions(const char* lowest, const char* newest) {
        settings->getUpdateInfo() = {{"MiniVersion", lowest}, {"CurrVersion", newest}};
        engine::Director::Shared().ReplaceScene(SelectGameScene::create());
        stage.StepSeconds(0.2);
    }
};

TEST_F(LobbyTest, TheFirstTileOpensTheRoomsAndBackLeadsAllTheWayOut) {
    ASSERT_TRUE(LogIn());
    EXPECT_TRUE(IsShown("select_game_title"));
    EXPECT_TRUE(IsShown("hall_btn"));
    EXPECT_EQ(IsShown("default_man"), rig.Account().male);
    // Compared with the same flag as the line before, so exactly one of the two portraits may be
    // shown.
    EXPECT_NE(IsShown("default_woman"), rig.Account().male);
    Screenshot("games");

    TapWidget("Game1");
    stage.StepSeconds(0.4);
    Screenshot("games_opening");
    ASSERT_TRUE(AwaitScene(kSelectRoomSceneTag));
    EXPECT_TRUE(IsShown("select_scene_title"));
    for (const char* range : {"1千-3万豆", "8千-20万豆", "5万以上豆"}) EXPECT_TRUE(stage.FindText(range)) << range;
    EXPECT_EQ(stage.FindByName<engine::BitmapLabel>("senior_mult_num")->Text(),
              std::to_string(practice::kRooms[2].multiple));
    Screenshot("rooms");

    // The key leaves the rooms and the bar's button leaves the games, so both ways back are used
    // once.
    stage.PressBack();
    ASSERT_TRUE(AwaitScene(kSelectGameSceneTag));
    TapWidget("back");
    EXPECT_TRUE(AwaitScene(kLoginSceneTag));
}

// Whatever the number's width, it lies as close to its sign as any other, and the two lie in the middle of their plate.
TEST_F(LobbyTest, EachRoomsMultipleSitsBesideItsSignInTheMiddleOfItsPlate) {
    ASSERT_TRUE(ChooseGame());
    std::vector<float> gaps;
    for (const std::string room : {"junior", "addvance", "senior"}) {
        const engine::Rect number = stage.FindByName<engine::BitmapLabel>(room + "_mult_num")->WorldBox();
        const engine::Rect sign = stage.FindByName<engine::Sprite>(room + "_mult")->WorldBox();
        const engine::Rect plate = stage.FindByName<engine::Sprite>(room + "_label_bg")->WorldBox();
        // The number stands to the left of its sign. With a number from 100 to 130 and a sign from
        // 134 to 150, the middle of the pair is (100 + 150) / 2 = 125, and the gap is 134 - 130 =
        // 4.
        EXPECT_NEAR((number.x + sign.Right()) / 2, plate.Center().x, 0.5) << room;
        gaps.push_back(sign.x - number.Right());
    }
    EXPECT_THAT(gaps, testing::Each(gaps.front()));
}

TEST_F(LobbyTest, TheSecondTileAndAnEarlyTapOnTheFirstOnlyHighlight) {
    ASSERT_TRUE(ReachLogin());
    SubmitLogin(kAccount, kPassword);
    // Goes on as soon as the chooser is the scene, so that the first tile is touched early.
    ASSERT_TRUE(AwaitScene(kSelectGameSceneTag));
    for (const std::string tile : {"Game1", "Game2"}) {
        const engine::Point center = stage.FindByName(tile)->WorldBox().Center();
        // No frame is stepped between touch and release: the highlight has to follow the finger at
        // once.
        stage.TouchDown(center);
        EXPECT_TRUE(IsShown(tile + "BottomHighlight"));
        stage.TouchUp(center);
        EXPECT_FALSE(IsShown(tile + "BottomHighlight"));
        EXPECT_FALSE(AwaitScene(kSelectRoomSceneTag, 2));
    }
}

TEST_F(LobbyTest, TheBarsAskForThePopUps) {
    ASSERT_TRUE(LogIn());
    // The scene's own layers go, so that Listener is the BaseLayer left among its children to hear
    // the bars.
    for (const auto& child : stage.RunningScene()->Children()) {
        if (dynamic_cast<BaseLayer*>(child.Get())) child->RemoveFromParent();
    }
    const auto* listener = stage.RunningScene()->AddNew<Listener>();
    for (const char* widget : {"person", "joyalbean", "buy_joyalbean", "setting", "help"}) TapWidget(widget);
    // The bean count itself can be tapped as well and asks for the shop, which is the third "shop"
    // below; the menu key adds the last "settings".
    engine::Node* beans = stage.FindText("10000");
    stage.Tap(beans);
    stage.PressMenu();
    EXPECT_EQ(listener->heard, "player0 shop shop settings help shop settings ");
    // The buy button follows the width of the count: it starts 8 to the right of the text's edge,
    // cut to a whole number.
    EXPECT_EQ(BaseScene::Running()->getBuyButtonX(), static_cast<int>(beans->WorldBox().Right()) + 8);
}

TEST_F(LobbyTest, TheMenuKeyOpensNoSettingsBeneathABoxOrAPage) {
    ASSERT_TRUE(LogIn());
    // Looks only for the page's picture, so it also returns true if the settings were open
    // already. The waits let a page finish coming or going on both sides of the key press.
    const auto opensSettings = [&] {
        stage.StepSeconds(0.5);
        stage.PressMenu();
        stage.StepSeconds(0.5);
        return stage.FindPicture("setting_background_half.png") != nullptr;
    };
    VADMessageBox::Show(MessageType::Ok, kBoxNotice, "你好");
    EXPECT_FALSE(opensSettings());
    AnswerBox(kBoxNotice);
    TapWidget("help");
    EXPECT_FALSE(opensSettings());
    stage.PressBack();
    // With the box and the help page gone the same key works, so the refusals above were due to
    // them.
    ASSERT_TRUE(opensSettings());
    Screenshot("settings");

    // The tip leads on from the settings to a page of its own. The settings' picture must be gone
    // by then, and the key must not bring it back.
    stage.Tap(stage.FindPicture("setting_card_exchange_tip.png"));
    EXPECT_FALSE(opensSettings());
}

TEST_F(LobbyTest, APoorPlayerIsRefusedByAllButTheJuniorRoom) {
    ASSERT_NO_FATAL_FAILURE(ChooseGameWith(500));
    TapRoom(Room::Advanced);
    // The refusal is still there after 1.8 seconds and gone at 2.1, when the room's button is back
    // in its place.
    stage.StepSeconds(1.8);
    EXPECT_TRUE(IsShown("addvance_joyalbean_less"));
    EXPECT_FALSE(IsShown("addvance_ok"));
    Screenshot("rooms_refusal");
    stage.StepSeconds(0.3);
    EXPECT_FALSE(IsShown("addvance_ng"));
    EXPECT_TRUE(IsShown("addvance_ok"));
    EXPECT_EQ(EntryRequests(), 0);

    // The junior room's range starts at 1千, yet 500 beans are let in: here only too many beans are
    // refused.
    TapRoom(Room::Junior);
    EXPECT_TRUE(IsLoading());
    EXPECT_TRUE(stage.StepUntil([&] { return EntryRequests() == 1; }));
}

TEST_F(LobbyTest, ARichPlayerIsRefusedByTheJuniorRoomAndEntersAnother) {
    // One bean above the junior room's 30000, below the senior room's 50000 and within the
    // advanced room's 8千 to 20万, so the three rooms answer in three ways.
    ASSERT_NO_FATAL_FAILURE(ChooseGameWith(30001));
    TapRoom(Room::Junior);
    EXPECT_TRUE(IsShown("junior_joyalbean_more"));
    TapRoom(Room::Senior);
    EXPECT_TRUE(IsShown("senior_joyalbean_less"));
    ASSERT_TRUE(EnterRoom(Room::Advanced));
    EXPECT_EQ(settings->getCurGameSceneID(), kAdvancedSceneId);
}

TEST_F(LobbyTest, ARoomTappedBeforeTheBeansAreKnownIsJudgedByTheFreshCount) {
    ASSERT_TRUE(LogIn());
    rig.Proxy().Ignore(Command::Beans);
    ASSERT_TRUE(ChooseGame());
    stage.StepSeconds(1);
    rig.Proxy().Serve(Command::Beans);
    // Just the senior room's lower bound, and set only after the chooser has opened without an
    // answer: the tap gets in only if the room asks again and waits for the new count.
    rig.Account().beans = 50000;
    EXPECT_TRUE(EnterRoom(Room::Senior));
}

TEST_F(LobbyTest, ARoomThatTimedOutIsNotEnteredByALaterRefresh) {
    ASSERT_TRUE(LogIn());
    rig.Proxy().Ignore(Command::Beans);
    ASSERT_TRUE(ChooseGame());
    TapRoom(Room::Junior);
    // No box for 29.5 seconds and then one within the next second: the limit is about 30 seconds.
    EXPECT_FALSE(AwaitBox(kBoxEnterRoomFailed, 29.5));
    EXPECT_TRUE(IsLoading());
    ASSERT_TRUE(AwaitBox(kBoxEnterRoomFailed, 1));
    EXPECT_FALSE(IsLoading());
    AnswerBox(kBoxEnterRoomFailed);

    // The answer that the tap was waiting for now arrives late. The room must have been forgotten
    // with the timeout, or this refresh would send the player in after he was told that it failed.
    rig.Proxy().Serve(Command::Beans);
    shell::RequestOwnBeans();
    stage.StepSeconds(1);
    EXPECT_EQ(EntryRequests(), 0);
    EXPECT_TRUE(EnterRoom());
}

TEST_F(LobbyTest, AFailedEntryCanBeTriedAgain) {
    ASSERT_NO_FATAL_FAILURE(ChooseGameWith(9000));
    // The proxy still does its part and the room server is the one to refuse, so the failure comes
    // later in the entry than in the timeout above.
    rig.Rooms().Fail(Command::EnterRoom, 1);
    TapRoom(Room::Junior);
    ASSERT_TRUE(AwaitBox(kBoxEnterRoomFailed));
    AnswerBox(kBoxEnterRoomFailed);
    rig.Rooms().Serve(Command::EnterRoom);
    EXPECT_TRUE(EnterRoom());
}

TEST_F(LobbyTest, AnOptionalUpdateIsOfferedEveryThreeDays) {
    ASSERT_TRUE(LogIn());
    RevisitWithVersions("1.0.0", "1.0.1");
    EXPECT_FALSE(Box(kBoxOptionalUpdate));
    RevisitWithVersions("1.0.0", "1.0.2");
    AnswerBox(kBoxOptionalUpdate, BoxAnswer::Second);

    // Three days are 259'200 seconds. Moving the stored time back by 259'000 leaves 200 to go, so
    // nothing is offered; the further 201 below make it 259'201, just past the limit.
    settings->SetUpdateTime(settings->GetUpdateTime() - 259'000);
    RevisitWithVersions("1.0.0", "1.0.2");
    EXPECT_FALSE(Box(kBoxOptionalUpdate));
    settings->SetUpdateTime(settings->GetUpdateTime() - 201);
    RevisitWithVersions("1.0.0", "1.0.2");
    EXPECT_TRUE(Box(kBoxOptionalUpdate));
}

TEST_F(LobbyTest, RefusingAForcedUpdateEndsTheGame) {
    ASSERT_TRUE(LogIn());
    RevisitWithVersions("1.0.2", "1.0.2");
    // Leaving the box by the back key counts as refusing.
    AnswerBox(kBoxForcedUpdate, BoxAnswer::BackKey);
    EXPECT_TRUE(engine::Director::Shared().IsEnding());
}

}  // namespace
