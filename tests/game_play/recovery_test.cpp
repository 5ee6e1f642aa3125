// What a lost link may cost. Whatever the servers do, the player ends with the hand back, the table or the rooms
// ready to use, or one box, within the reconnection's bound; the servers are dialled at a pace; and once the box is
// up nothing more is dialled.
#include <functional>
#include <ostream>
#include <vector>

#include "tests/game_play/whole_game.h"

namespace test {
namespace {

using namespace std::chrono_literals;
using namespace table_tag;
using practice::Phase;

constexpr auto kLongFrame = 250ms;
// The table's guard over a reconnection, and one protocol time-out for the box to come.
constexpr std::chrono::seconds kRecoveryBound = 90s + 20s;
constexpr std::chrono::seconds kQuietAfterTheBox = 150s;

class Recovery : public WholeGame {
protected:
    Recovery() : WholeGame(1, 200ms) { player.habits = {.calls = 100}; }

    bool IsHandRunning() { return rig.Table() && rig.Table()->IsHandRunning(); }

    void ReachHisPlay() {
        ASSERT_TRUE(SitDown());
        ASSERT_TRUE(player.StartHand());
        ASSERT_TRUE(player.PlayUntil([&] { return Hand().phase == Phase::Playing && player.IsAsked(); }, 90));
        stage.StepFrames(5);
    }

    bool IsABoxShown() const { return !ShownBoxes().empty(); }

    // In long frames; `each` is called after every frame with the time passed. Answers the time it took for a box.
    std::optional<std::chrono::milliseconds> WaitForABox(
        std::chrono::milliseconds time, const std::function<void(std::chrono::milliseconds)>& each = {},
        std::chrono::milliseconds frame = kLongFrame) {
        for (auto passed = 0ms; passed < time;) {
            engine::Director::Shared().Tick(std::chrono::duration<double>(frame).count());
            passed += frame;
            if (each) each(passed);
            if (IsABoxShown()) return passed;
        }
        return std::nullopt;
    }

    // The box stays unanswered; meanwhile nobody is dialled, and no second box comes.
    void ExpectQuietBehindTheBox() {
        const std::vector<int> boxes = ShownBoxes();
        const practice::LinkId proxyLinks = rig.Proxy().LinksTaken();
        const practice::LinkId roomLinks = rig.Rooms().LinksTaken();
        const size_t resumed = rig.Noted("resume");
        for (auto passed = 0ms; passed < kQuietAfterTheBox; passed += kLongFrame) {
            engine::Director::Shared().Tick(std::chrono::duration<double>(kLongFrame).count());
        }
        EXPECT_EQ(ShownBoxes(), boxes);
        EXPECT_EQ(rig.Proxy().LinksTaken(), proxyLinks);
        EXPECT_EQ(rig.Rooms().LinksTaken(), roomLinks);
        EXPECT_EQ(rig.Noted("resume"), resumed);
    }

    // The hand is back once the room has given it back since the loss, and the notice of the reconnection is gone.
    bool AwaitTheHandBack(double maxSeconds) {
        const bool back = stage.StepUntil(
            [&] {
                return rig.Noted("resume") > m_resumed && IsHandRunning() && !stage.FindPicture("Tips_ReConnected.png");
            },
            maxSeconds);
        m_resumed = rig.Noted("resume");
        return back;
    }
    // From now on the hand is lost, until it comes back.
    void NoteTheLoss() { m_resumed = rig.Noted("resume"); }

private:
    size_t m_resumed = 0;
};

// A cut at a busy table: the hand comes back on one new link of each server.
TEST_F(Recovery, ALinkCutAtABusyTableIsOneDialOfEachServer) {
    ASSERT_NO_FATAL_FAILURE(ReachHisPlay());
    for (const bool room : {true, false}) {
        SCOPED_TRACE(room ? "the room's link" : "the proxy's link");
        const practice::LinkId roomLinks = rig.Rooms().LinksTaken();
        const practice::LinkId proxyLinks = rig.Proxy().LinksTaken();
        NoteTheLoss();
        room ? rig.Rooms().CutLinks() : rig.Proxy().CutLinks();
        ASSERT_TRUE(AwaitTheHandBack(10));
        stage.StepSeconds(1);
        EXPECT_EQ(rig.Rooms().LinksTaken(), roomLinks + 1);
        EXPECT_EQ(rig.Proxy().LinksTaken(), proxyLinks + 1);
        EXPECT_EQ(ShownBoxes(), std::vector<int>{});
    }
}

// Mid-hand the room's link is lost, and the proxy takes each new link, never answers the quick game of the table's
// entry and drops the link every few seconds: the entry has one bound, which no new link restarts.
TEST_F(Recovery, AnEntryThatTheProxyNeverAnswersEndsWithinItsBound) {
    ASSERT_NO_FATAL_FAILURE(ReachHisPlay());
    rig.Proxy().Ignore(practice::Command::QuickGame);
    rig.Rooms().CutLinks();
    const auto box = WaitForABox(kRecoveryBound + 10s, [&](std::chrono::milliseconds passed) {
        if (passed % 5s == 0ms) rig.Proxy().CutLinks();
    });
    ASSERT_TRUE(box) << "no box";
    EXPECT_LE(*box, kRecoveryBound);
    EXPECT_EQ(ShownBoxes(), std::vector<int>{kBoxConnectionLost});
    ExpectQuietBehindTheBox();
}

// The same from the rooms screen: the tap has its answer, and the entry behind it ends then too, so that the quick game
// answered later seats nobody.
TEST_F(Recovery, AnEntryThatTheProxyNeverAnswersEndsAtItsBoundFromTheTap) {
    ASSERT_TRUE(ChooseGame());
    stage.StepSeconds(1);
    rig.Proxy().Ignore(practice::Command::QuickGame);
    TapRoom(Room::Senior);
    const auto box = WaitForABox(40s, [&](std::chrono::milliseconds passed) {
        if (passed % 5s == 0ms) rig.Proxy().CutLinks();
    });
    ASSERT_TRUE(box) << "no box";
    EXPECT_EQ(ShownBoxes(), std::vector<int>{kBoxEnterRoomFailed});
    rig.Proxy().Serve(practice::Command::QuickGame);
    AnswerBox(kBoxEnterRoomFailed);
    stage.StepSeconds(30);
    EXPECT_EQ(CurrentScene(), kSelectRoomSceneTag);
    EXPECT_EQ(rig.Noted("enter"), 0u);
}

// The rooms screen waits 30 s for an entry, and its box answers the tap. The entry behind it ends with the box: it
// neither fails a second time later, nor, when its room answers after all, takes the player to a table that he was
// told he could not have.
TEST_F(Recovery, TheRoomsScreensWaitEndsTheEntryBehindIt) {
    for (const bool roomAnswersLater : {false, true}) {
        SCOPED_TRACE(roomAnswersLater ? "the room answers after the box" : "the room never answers");
        if (CurrentScene() != kSelectRoomSceneTag) {
            ASSERT_TRUE(ChooseGame());
        }
        stage.StepSeconds(1);
        rig.Rooms().Ignore(practice::Command::Synchronize);
        // The quick game is answered late, on the proxy's next link, so that the room's entry is tried again past
        // the screen's wait.
        if (roomAnswersLater) rig.Proxy().Ignore(practice::Command::QuickGame);
        TapRoom(Room::Senior);
        const auto box = WaitForABox(40s, [&](std::chrono::milliseconds passed) {
            if (!roomAnswersLater || passed != 15s) return;
            rig.Proxy().Serve(practice::Command::QuickGame);
            rig.Proxy().CutLinks();
        });
        ASSERT_TRUE(box) << "no box";
        EXPECT_EQ(ShownBoxes(), std::vector<int>{kBoxEnterRoomFailed});
        rig.Rooms().Serve(practice::Command::Synchronize);
        AnswerBox(kBoxEnterRoomFailed);
        const practice::LinkId roomLinks = rig.Rooms().LinksTaken();
        stage.StepSeconds(40);
        EXPECT_EQ(ShownBoxes(), std::vector<int>{});
        EXPECT_EQ(CurrentScene(), kSelectRoomSceneTag);
        EXPECT_EQ(rig.Rooms().LinksTaken(), roomLinks);
        // The next tap is an entry of its own, and it succeeds.
        ASSERT_TRUE(EnterRoom(Room::Senior));
        ASSERT_NO_FATAL_FAILURE(LeaveTheIdleTable());
    }
}

// In the lobby the proxy hangs up each new link until the hall gives it up: the player is told once, and nothing more
// is dialled. His answer to the box tries again, and once the proxy is back the rooms are there to enter.
TEST_F(Recovery, AProxyGivenUpInTheLobbyIsToldOnceAndTheAnswerTriesAgain) {
    ASSERT_TRUE(LogIn());
    stage.StepSeconds(1);
    rig.Proxy().HangUp(true);
    rig.Proxy().CutLinks();
    ASSERT_TRUE(WaitForABox(20s)) << "no box";
    EXPECT_EQ(ShownBoxes(), std::vector<int>{kBoxNoNetwork});
    ExpectQuietBehindTheBox();

    AnswerBox(kBoxNoNetwork);
    ASSERT_TRUE(WaitForABox(20s)) << "no box for the second try";
    EXPECT_EQ(ShownBoxes(), std::vector<int>{kBoxNoNetwork});

    rig.Proxy().HangUp(false);
    const practice::LinkId proxyLinks = rig.Proxy().LinksTaken();
    AnswerBox(kBoxNoNetwork);
    ASSERT_TRUE(stage.StepUntil([&] { return rig.Proxy().IsConnected(PracticeRig::kUin); }, 5));
    EXPECT_EQ(rig.Proxy().LinksTaken(), proxyLinks + 1);
    EXPECT_TRUE(EnterRoom(Room::Senior));
    EXPECT_EQ(ShownBoxes(), std::vector<int>{});
}

// An entry tapped on the rooms screen fails with a proxy that hangs up each new link: the player is told by the entry's
// box, and his answer makes the link again, so that the rooms can be entered once the proxy is back.
TEST_F(Recovery, AnEntryLostWithTheProxyIsToldOnceAndTheAnswerTriesAgain) {
    ASSERT_TRUE(ChooseGame());
    stage.StepSeconds(1);
    rig.Proxy().HangUp(true);
    rig.Proxy().CutLinks();
    TapRoom(Room::Senior);
    ASSERT_TRUE(WaitForABox(20s)) << "no box";
    stage.StepSeconds(1);
    EXPECT_EQ(ShownBoxes(), std::vector<int>{kBoxEnterRoomFailed});

    rig.Proxy().HangUp(false);
    AnswerBox(kBoxEnterRoomFailed);
    ASSERT_TRUE(stage.StepUntil([&] { return rig.Proxy().IsConnected(PracticeRig::kUin); }, 5));
    EXPECT_TRUE(EnterRoom(Room::Senior));
    EXPECT_EQ(ShownBoxes(), std::vector<int>{});
}

// The proxy refuses mid-hand and the player leaves the table while it enters its room again: on the rooms screen the
// proxy given up is told once.
TEST_F(Recovery, AProxyGivenUpAfterLeavingAReconnectingTableIsOneBox) {
    ASSERT_NO_FATAL_FAILURE(ReachHisPlay());
    rig.Proxy().Refuse(true);
    rig.Proxy().CutLinks();
    stage.StepSeconds(0.5);
    stage.PressBack();
    for (const int question : {kBoxLeaveRoom, kBoxLeaveWhilePlaying}) {
        if (AwaitBox(question, 0.3)) AnswerBox(question);
    }
    ASSERT_TRUE(AwaitScene(kSelectRoomSceneTag));
    ASSERT_EQ(ShownBoxes(), std::vector<int>{}) << "the connect was given up at the table";
    ASSERT_TRUE(WaitForABox(20s)) << "no box";
    stage.StepSeconds(1);
    EXPECT_EQ(ShownBoxes(), std::vector<int>{kBoxNoNetwork});
}

// The proxy's link alone is lost mid-hand: the table leaves the room and enters it again, and the room's new link is
// lost while the hand is asked back. The server has kept the seat, and the next link gives the hand back.
TEST_F(Recovery, ALinkLostWhileTheHandIsAskedBackAfterALostProxyCostsNoHand) {
    ASSERT_NO_FATAL_FAILURE(ReachHisPlay());
    NoteTheLoss();
    rig.Rooms().Hold(practice::Command::Replay);
    const auto replays = std::ranges::count(rig.roomCommands, static_cast<int>(practice::Command::Replay));
    rig.Proxy().CutLinks();
    ASSERT_TRUE(stage.StepUntil(
        [&] { return std::ranges::count(rig.roomCommands, static_cast<int>(practice::Command::Replay)) > replays; }));
    rig.Rooms().Hold(std::nullopt);
    rig.Rooms().CutLinks();
    EXPECT_EQ(WaitForABox(10s), std::nullopt);
    EXPECT_EQ(ShownBoxes(), std::vector<int>{});
    EXPECT_TRUE(AwaitTheHandBack(10));
}

// Box 29 ends the reconnection and logs the player out, and the hall's link to the proxy ends with it: a cut behind the
// box sends nobody dialling, neither the owner nor the table entering its room again, though the proxy would now answer
// the entry.
TEST_F(Recovery, ALinkLostBehindTheBoxOfALostConnectionIsNotMadeAgain) {
    ASSERT_NO_FATAL_FAILURE(ReachHisPlay());
    rig.Proxy().Ignore(practice::Command::QuickGame);
    rig.Rooms().CutLinks();
    ASSERT_TRUE(WaitForABox(kRecoveryBound)) << "no box";
    stage.StepSeconds(5);
    ASSERT_EQ(ShownBoxes(), std::vector<int>{kBoxConnectionLost});
    rig.Proxy().Serve(practice::Command::QuickGame);
    rig.Proxy().CutLinks();
    ExpectQuietBehindTheBox();
}

// While the hand is asked back, the proxy is lost and refuses until the hall gives it up: the table's box leads to the
// login, and the replay that the room gives later, on the link that its own time-out makes again, seats nobody.
TEST_F(Recovery, AProxyGivenUpWhileTheHandIsAskedBackLeavesTheRoomWithTheBox) {
    ASSERT_NO_FATAL_FAILURE(ReachHisPlay());
    rig.Rooms().Ignore(practice::Command::Replay);
    const auto replays = std::ranges::count(rig.roomCommands, static_cast<int>(practice::Command::Replay));
    rig.Rooms().CutLinks();
    ASSERT_TRUE(stage.StepUntil(
        [&] { return std::ranges::count(rig.roomCommands, static_cast<int>(practice::Command::Replay)) > replays; }));
    rig.Proxy().Refuse(true);
    rig.Proxy().CutLinks();
    ASSERT_TRUE(WaitForABox(20s)) << "no box";
    stage.StepSeconds(1);
    EXPECT_EQ(ShownBoxes(), std::vector<int>{kBoxNoNetwork});
    rig.Rooms().Serve(practice::Command::Replay);
    ExpectQuietBehindTheBox();
}

// The player asks to leave mid-hand as the proxy refuses, and the hall gives it up while he is asked: its box comes at
// the table, and he answers the question of leaving beneath it. The rooms screen tells the proxy given up again, and
// its answer makes the link.
TEST_F(Recovery, AProxyGivenUpAsThePlayerLeavesTheTableIsToldOnTheRoomsScreen) {
    ASSERT_NO_FATAL_FAILURE(ReachHisPlay());
    rig.Proxy().Refuse(true);
    rig.Proxy().CutLinks();
    stage.PressBack();
    ASSERT_TRUE(AwaitBox(kBoxLeaveWhilePlaying, 1));
    ASSERT_TRUE(stage.StepUntil([&] { return Box(kBoxNoNetwork) != nullptr; }, 10));
    AnswerBox(kBoxLeaveWhilePlaying);
    ASSERT_TRUE(AwaitScene(kSelectRoomSceneTag));
    stage.StepSeconds(1);
    EXPECT_EQ(ShownBoxes(), std::vector<int>{kBoxNoNetwork});

    rig.Proxy().Refuse(false);
    AnswerBox(kBoxNoNetwork);
    ASSERT_TRUE(stage.StepUntil([&] { return rig.Proxy().IsConnected(PracticeRig::kUin); }, 5));
    EXPECT_TRUE(EnterRoom(Room::Senior));
}

// The room takes each new link and drops it soon after, so that each hand got back is lost on trial, and he asks to
// leave mid-hand meanwhile: the third hand lost gives box 29 while he is asked, which logs him out. The question of
// leaving gives way to the box, as its answer would take him to a rooms screen with no login behind it.
TEST_F(Recovery, TheBoxOfALostConnectionTakesThePlaceOfTheQuestionOfLeaving) {
    ASSERT_TRUE(SitDown());
    ASSERT_TRUE(player.StartHand());
    ASSERT_TRUE(player.PlayUntil([&] { return Hand().phase == Phase::Dealing; }, 30));
    rig.Rooms().DropNewLinks(practice::TcpServer::LinkDrop{.afterFrames = 5, .wait = 600ms});
    const size_t resumed = rig.Noted("resume");
    rig.Rooms().CutLinks();
    ASSERT_TRUE(stage.StepUntil([&] { return rig.Noted("resume") >= resumed + 3; }, 10));
    stage.StepSeconds(0.2);
    stage.PressBack();
    ASSERT_TRUE(AwaitBox(kBoxLeaveWhilePlaying, 1));
    ASSERT_TRUE(stage.StepUntil([&] { return Box(kBoxConnectionLost) != nullptr; }, 10));
    rig.Rooms().DropNewLinks(std::nullopt);
    stage.StepSeconds(1);
    EXPECT_EQ(ShownBoxes(), std::vector<int>{kBoxConnectionLost});
    EXPECT_EQ(CurrentScene(), kPlayGameSceneTag);
    AnswerBox(kBoxConnectionLost);
    ASSERT_TRUE(AwaitScene(kLoginSceneTag));
    EXPECT_TRUE(SitDown());
}

// The table's entry of its room again runs out while the proxy, lost just before, is being dialled again and refuses:
// box 29 logs the player out, and the hall's making of the link ends with it, with no more dials and no second box.
TEST_F(Recovery, TheBoxOfALostConnectionEndsTheProxysMakingAgain) {
    ASSERT_NO_FATAL_FAILURE(ReachHisPlay());
    rig.Proxy().Ignore(practice::Command::QuickGame);
    rig.Rooms().CutLinks();
    stage.StepSeconds(18.5);
    rig.Proxy().Refuse(true);
    rig.Proxy().CutLinks();
    ASSERT_TRUE(WaitForABox(10s)) << "no box";
    ASSERT_EQ(ShownBoxes(), std::vector<int>{kBoxConnectionLost});
    stage.StepSeconds(0.5);
    rig.Proxy().Refuse(false);
    ExpectQuietBehindTheBox();
}

// Between hands, or just matched to a table, the room takes each new link and drops it two seconds later, for good. The
// idle table leaves the reconnects to the hall, and each of them gets the room back: the row ends in one box within
// the bound, and nothing is dialled after it.
TEST_F(Recovery, ARoomThatLosesEachLinkSoonAfterAtAnIdleTableEndsInOneBox) {
    ASSERT_TRUE(SitDown());
    for (const bool matching : {false, true}) {
        SCOPED_TRACE(matching ? "matching" : "between hands");
        if (matching) {
            ASSERT_TRUE(player.AskForHand(kChangeTable));
        }
        const practice::LinkId roomLinks = rig.Rooms().LinksTaken();
        rig.Rooms().DropNewLinks(practice::TcpServer::LinkDrop{.afterFrames = 1, .wait = 2s});
        rig.Rooms().CutLinks();
        const auto box = WaitForABox(kRecoveryBound + 10s);
        ASSERT_TRUE(box) << "no box";
        EXPECT_LE(*box, kRecoveryBound);
        EXPECT_GT(rig.Rooms().LinksTaken(), roomLinks + 3);
        EXPECT_EQ(ShownBoxes(), std::vector<int>{kBoxConnectionLost});
        ExpectQuietBehindTheBox();
        rig.Rooms().DropNewLinks(std::nullopt);
        AnswerBox(kBoxConnectionLost);
        ASSERT_TRUE(AwaitScene(kLoginSceneTag));
        ASSERT_TRUE(SitDown());
    }
}

// A server restarting: its links are cut, and its port refuses for a moment. The tries are paced so that they span it.
struct Restart {
    const char* name;
    bool proxy = false;
    std::chrono::milliseconds refuses;
};

void PrintTo(const Restart& restart, std::ostream* out) {
    *out << restart.name;
}

class ServerRestart : public Recovery, public testing::WithParamInterface<Restart> {};

TEST_P(ServerRestart, CostsNoHand) {
    ASSERT_NO_FATAL_FAILURE(ReachHisPlay());
    NoteTheLoss();
    practice::TcpServer& server = GetParam().proxy ? static_cast<practice::TcpServer&>(rig.Proxy()) : rig.Rooms();
    server.Refuse(true);
    server.CutLinks();
    const auto box = WaitForABox(
        10s, [&](std::chrono::milliseconds passed) { server.Refuse(passed < GetParam().refuses); }, 50ms);
    EXPECT_EQ(box, std::nullopt);
    EXPECT_EQ(ShownBoxes(), std::vector<int>{});
    EXPECT_TRUE(AwaitTheHandBack(10));
}

constexpr Restart kRestarts[] = {
    {"RoomForOneSecond", false, 1s}, {"RoomForTwoSeconds", false, 2s}, {"RoomForThreeSeconds", false, 3s},
    {"ProxyForOneSecond", true, 1s}, {"ProxyForTwoSeconds", true, 2s},
};
INSTANTIATE_TEST_SUITE_P(, ServerRestart, testing::ValuesIn(kRestarts), testing::PrintToStringParamName());

}  // namespace
}  // namespace test
