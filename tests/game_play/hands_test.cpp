// Seeded hands through the whole stack, played by taps, with the referee looking on at every turn and every balance.
#include <filesystem>

#include "tests/game_play/whole_game.h"
#include "tests/support/files/temp_dir.h"
#include "ui/table/play_game_scene.h"
#include "ui/table/table_tags.h"
#include "ui/table/table_ui_ctrl.h"

namespace test {
namespace {

using namespace table_tag;
using practice::Phase;

// Hands are played by taps through the whole stack, and what the screen shows is compared with the
// referee's state. Each test first takes a seat and starts a hand, then lets the player act by his
// habits until a wanted moment or the balance. There it disturbs something, such as a purse, a
// chair, the trustee or the picture files. Checks use the live hand, the commands noted by the rig
// and the boxes and buttons on the stage. Several tests finish with one more hand, which shows
// that nothing of the disturbance is left over.
class Hands : public WholeGame {
protected:
    using WholeGame::WholeGame;

    // A failed ASSERT here returns from this helper alone, so callers wrap it in
    // ASSERT_NO_FATAL_FAILURE to stop as well.
    void PlayUpToMyTurn() {
        ASSERT_TRUE(SitDown());
        ASSERT_TRUE(player.StartHand());
        ASSERT_TRUE(player.PlayUntil([&] { return IsMyPlay(); }));
    }
};

// The parameter goes to the base as the seed, so each value is a run of its own: three seeds of
// nine hands make 27 hands.
class SeededHands : public Hands, public testing::WithParamInterface<uint32_t> {
protected:
    SeededHands() : Hands(GetParam()) {}
};

TEST_P(SeededHands, AgreeWithTheReferee) {
    constexpr int kHands = 9;
    constexpr Habits kMoods[] = {
        {.calls = 100, .robs = 100, .showsLater = 50}, {.calls = 0, .robs = 30}, {.showsInDeal = 30}};
    ASSERT_TRUE(SitDown());
    // HasFailure ends the loop after the first hand that disagrees, as later hands would only
    // repeat the trouble.
    for (int hand = 0; hand < kHands && !HasFailure(); ++hand) {
        SCOPED_TRACE("hand " + std::to_string(hand + 1));
        // The three moods take turns: hands 1, 4 and 7 use the first, hands 2, 5 and 8 the second,
        // the rest the third.
        player.habits = kMoods[hand % std::size(kMoods)];
        // Indices 3 and 7, the fourth and eighth hands, begin with a change of table; the others
        // stay.
        ASSERT_TRUE(player.StartHand(hand % 4 == 3 ? kChangeTable : kContinue));
        PlayAndCompare();
    }
    EXPECT_EQ(rig.Noted("refused"), 0U);
    EXPECT_EQ(rig.Noted("balance"), kHands);
    // One seat at the start and one for each change of table: 1 + 9 / 4 = 3 in whole numbers.
    EXPECT_EQ(rig.Noted("sit-down"), 1 + kHands / 4);
}

INSTANTIATE_TEST_SUITE_P(, SeededHands, testing::Values(1, 2, 3));

TEST_F(Hands, ShortPursesPayWhatTheyHoldAndTheBalanceShowsWhatWasPaid) {
    constexpr int64_t kRobotsPurse = 7;  // Less than any stake.
    ASSERT_TRUE(SitDown());
    int robotsEmptied = 0;
    for (int hand = 0; hand < 3; ++hand) {
        SCOPED_TRACE("hand " + std::to_string(hand + 1));
        ASSERT_TRUE(player.StartHand());
        for (const Chair chair : kAllSeats) {
            // Set anew in every hand, since the balance before it has changed the purses.
            if (chair != MyChair()) AccountAt(chair).beans = kRobotsPurse;
        }
        ASSERT_NO_FATAL_FAILURE(PlayAndCompare());
        // The comparison adds 0 or 1, so a robot counts once for each hand that leaves it with
        // nothing.
        for (const Chair chair : kAllSeats) robotsEmptied += chair != MyChair() && AccountAt(chair).beans == 0;
    }
    EXPECT_GT(robotsEmptied, 0);
}

TEST_F(Hands, APlayerBelowTheRoomsLimitIsToldThatHeMayNotDouble) {
    ASSERT_TRUE(SitDown());
    ASSERT_TRUE(player.AskForHand());
    // There is no table until the seat is given, and the next line dereferences it.
    ASSERT_TRUE(stage.StepUntil([&] { return rig.Table(); }));
    const practice::TableSetup& setup = rig.Table()->Setup();
    // With a limit of 1000 and a ticket of 100 he holds 1099, and 999 once the ticket is paid: one
    // bean short.
    rig.Account().beans = setup.lowerLimit + setup.ticket - 1;  // Taken at the start of the hand.

    // He would double whenever he could, so it is not his habits that keep him from it.
    player.habits = {.calls = 0, .robs = 0, .doubles = 100};
    ASSERT_TRUE(player.PlayUntil([&] { return player.Button(kNoRise) && player.Button(kNoRise)->IsShown(); }));
    EXPECT_FALSE(player.Offers(kRise));
    EXPECT_TRUE(stage.FindText(":" + std::to_string(setup.lowerLimit) + ";"));
    PlayAndCompare();
    EXPECT_EQ(Hand().seats[MyChair()].doubling, practice::DoubleAct::NoChoice);
}

// In the first hand of this deal a robot is the landlord, and goes out with the bomb that the task names.
class TaskMet : public Hands {
protected:
    TaskMet() : Hands(7) {}
    bool BreakdownIsOpen() const { return stage.FindText("玩家倍数") != nullptr; }
};

// The player keeps the breakdown open whenever it is not his turn, so that it is open when the hand ends.
TEST_F(TaskMet, TheBarAndTheBreakdownShowTheTaskThatIsPaid) {
    ASSERT_TRUE(SitDown());
    ASSERT_TRUE(player.StartHand());
    for (;;) {
        // The hand can also end on a robot's play, so the wait has to accept the balance as well
        // as his turn.
        ASSERT_TRUE(player.PlayUntil([&] { return IsMyPlay() || IsOver(); }, 120));
        if (IsOver()) break;
        // In the first round nothing has been opened yet; later the breakdown is still open from
        // the turn before.
        if (BreakdownIsOpen()) stage.PressBack();
        ExpectTheRefereesMultiple();
        player.Act();
        stage.StepFrames(2);
        TapMultiple();
        ASSERT_TRUE(stage.StepUntil([&] { return BreakdownIsOpen(); }));
        ExpectTheRefereesBreakdown();
    }
    // Without a met task and a robot as landlord, the checks below would not test the case meant
    // here.
    ASSERT_TRUE(Hand().IsTaskMet());
    ASSERT_NE(Hand().landlord, MyChair());
    ExpectTheRefereesBreakdown();
    EXPECT_TRUE(stage.FindText("x 2")) << "the task's line";
    ExpectTheRefereesMultiple();
    stage.PressBack();
    ExpectTheRefereesBalance();
}

TEST_F(Hands, CardsShownInTheDealOrAfterItRaiseTheMultiple) {
    ASSERT_TRUE(SitDown());
    player.habits = {.showsInDeal = 100};
    PlayAnotherHand();
    EXPECT_EQ(Hand().shown, practice::Shown::InDeal);
    EXPECT_EQ(Hand().landlord, MyChair());
    EXPECT_EQ(rig.Noted("call") + rig.Noted("rob"), 0U) << "the bidding is skipped";
    player.habits = {.calls = 100, .robs = 100, .showsLater = 100};
    // Both must hold in the same hand: cards shown after the deal, and he the landlord.
    while (Hand().shown != practice::Shown::Later || Hand().landlord != MyChair()) {
        // The hand above is already counted, so at most five more are played before the search
        // fails.
        ASSERT_LT(rig.Noted("balance"), 6U);
        ASSERT_NO_FATAL_FAILURE(PlayAnotherHand());
    }
}

TEST_F(Hands, TheTrusteePlaysUntilHeIsCalledOffOrTheHandEnds) {
    ASSERT_NO_FATAL_FAILURE(PlayUpToMyTurn());
    player.TapCornerMenu(FanView::kTrusteeTag);
    // The wait is meant to run out: being asked during it would mean that the trustee is not
    // playing for him.
    EXPECT_FALSE(stage.StepUntil([&] { return player.IsAsked(); }, 0.6));
    player.TapButton(kCancelTrustee);
    ASSERT_TRUE(stage.StepUntil([&] { return IsMyPlay(); }));
    ExpectTheRefereesCards();

    // This time the trustee is left on, and must bring the hand to its balance without him.
    player.TapCornerMenu(FanView::kTrusteeTag);
    ASSERT_TRUE(stage.StepUntil([&] { return IsOver(); }, 60));
    ExpectTheRefereesBalance();
    PlayAnotherHand();
}

TEST_F(Hands, APlayerWhoNeverTapsIsCarriedThroughTheHandByHisClock) {
    ASSERT_TRUE(SitDown());
    ASSERT_TRUE(player.StartHand());
    ASSERT_TRUE(stage.StepUntil([&] { return IsOver(); }, 200));
    EXPECT_EQ(rig.Noted("trustee person"), 2U);
    ExpectTheRefereesBalance();
    PlayAnotherHand();
}

TEST_F(Hands, ALeaverEndsTheHandInAnyPhaseAndTheNextOneIsSound) {
    ASSERT_TRUE(SitDown());
    for (const Phase phase : {Phase::Dealing, Phase::Calling, Phase::Robbing, Phase::Doubling, Phase::Playing}) {
        SCOPED_TRACE("phase " + std::to_string(static_cast<int>(phase)));
        player.habits = {.calls = 100};
        ASSERT_TRUE(player.StartHand());
        ASSERT_TRUE(player.PlayUntil([&] { return Hand().phase == phase; }));
        stage.StepFrames(2);
        rig.Table()->Leave(practice::NextChair(MyChair()));
        ASSERT_TRUE(AwaitBox(kBoxPlayerEscaped));
        AnswerBox(kBoxPlayerEscaped);
        // Taken once the box is answered, so that only commands arriving later are counted.
        const size_t heard = rig.roomCommands.size();
        // One second longer than a turn, so that a turn clock still running for the broken hand
        // would run out and be noticed.
        stage.StepSeconds(practice::kTurnTime.count() + 1);
        EXPECT_EQ(std::count(rig.roomCommands.begin() + heard, rig.roomCommands.end(),
                             static_cast<int>(practice::Command::GameMessage)),
                  0);
        EXPECT_EQ(player.ShownButtons(), std::vector{kStart});
        EXPECT_EQ(player.FacesIn(kFirstHand), "");
        EXPECT_EQ(settings->getPlayerOnlineMoney(kLocalView), rig.Account().beans);
    }
    PlayAnotherHand();
}

// On a change of table it is the player himself who leaves: nobody is said to have left, and only his ready mark shows
// until the next table deals, with no start button under it.
TEST_F(Hands, AChangeOfTableIsNoOtherPlayersLeaving) {
    ASSERT_TRUE(SitDown());
    ASSERT_TRUE(player.StartHand());
    ASSERT_TRUE(player.PlayToBalance());
    ASSERT_TRUE(player.AskForHand(kChangeTable));
    bool toldOfLeaving = false;
    bool offeredStart = false;
    // The condition is evaluated again and again while waiting, and the flags keep what it saw, so
    // a notice that is gone by the deal still counts.
    ASSERT_TRUE(stage.StepUntil([&] {
        toldOfLeaving |= TableUICtrl::GetCtrlVisiable(kPlayerLeftNotice);
        offeredStart |= player.Offers(kStart);
        return player.Offers(kShowCardsInDeal);
    }));
    EXPECT_FALSE(toldOfLeaving);
    EXPECT_FALSE(offeredStart);
    EXPECT_EQ(rig.Noted("sit-down"), 2U);
    PlayAndCompare();
}

TEST_F(Hands, WhoLeavesAHandAndEntersTheRoomAgainPlaysItOn) {
    ASSERT_NO_FATAL_FAILURE(PlayUpToMyTurn());
    player.TapCornerMenu(FanView::kExitTag);
    AnswerBox(kBoxLeaveWhilePlaying);
    ASSERT_TRUE(AwaitScene(kSelectRoomSceneTag));
    ASSERT_TRUE(SitDown());
    // He was given back the hand he had left, not dealt a new one.
    EXPECT_EQ(rig.Noted("resume"), 1U);
    PlayAndCompare();
}

// Without its pictures the table says that the files are damaged, but not in the middle of the hand that it comes back
// to: the clock carries the player through it, and the box comes at its end.
TEST_F(Hands, ATableWithoutItsPicturesSaysSoOnlyOnceTheHandItCameBackToIsOver) {
    ASSERT_NO_FATAL_FAILURE(PlayUpToMyTurn());
    player.TapCornerMenu(FanView::kExitTag);
    AnswerBox(kBoxLeaveWhilePlaying);
    ASSERT_TRUE(AwaitScene(kSelectRoomSceneTag));
    const TempDir damaged;
    for (const auto& entry : std::filesystem::directory_iterator(KESTR_ASSET_DIR)) {
        if (entry.path().filename() != kTableSheetPicture) {
            // The target is made absolute because a relative one would be looked up from the
            // link's own directory.
            std::filesystem::create_symlink(std::filesystem::absolute(entry.path()),
                                            damaged.File(entry.path().filename().string()));
        }
    }
    // A file of its own, not a link, so the write does not touch the real asset.
    damaged.Write(kTableSheetPicture, "cut");
    engine::FilePaths::Shared().SetResourceRoot(damaged.Path());
    // A sheet still held in memory would hide the damaged file. This comes after the table is
    // left, as only unused pictures are dropped.
    engine::Pictures::Shared().DropUnusedImages();

    ASSERT_TRUE(SitDown());
    bool toldInTheHand = false;
    ASSERT_TRUE(stage.StepUntil(
        [&] {
            // Null while another scene is running, which then counts as not playing.
            const auto* table = dynamic_cast<const PlayGameScene*>(stage.RunningScene());
            const bool playing = table && table->m_byTableState == TableState::Playing;
            toldInTheHand = toldInTheHand || (playing && Box(kBoxDamagedFiles));
            return rig.Noted("balance") == 1 && Box(kBoxDamagedFiles);
        },
        200));
    EXPECT_EQ(rig.Noted("resume"), 1U);
    EXPECT_FALSE(toldInTheHand);
    // The list must match exactly, so one damaged sheet gives one error and no other is logged.
    EXPECT_EQ(log.TakeErrors(),
              std::vector<std::string>{std::string("engine: missing or damaged picture: ") + kTableSheetPicture});
}

}  // namespace
}  // namespace test
