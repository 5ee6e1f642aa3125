// Every fault of the network at every moment of a hand. The player gets back to the table, or is told that he cannot.
#include <ostream>
#include <vector>

#include "platform/engine/app/application.h"
#include "tests/game_play/whole_game.h"

namespace test {
namespace {

using namespace std::chrono_literals;
using namespace table_tag;
using practice::Phase;

enum Links { kNeither = 0, kRoom = 1, kProxy = 2, kBoth = kRoom | kProxy };
constexpr std::chrono::seconds kForGood{150};
constexpr auto kLongFrame = 250ms;

struct Fault {
    const char* name;
    Links cut = kNeither;
    Links refusing = kNeither;
    Links silent = kNeither;
    Links hangingUp = kNeither;           // takes each link and closes it at once
    bool holdingReplay = false;           // the room's answers on a link stop coming from that of the replay on
    std::chrono::seconds cutsEvery = 0s;  // the room's links are cut again and again while the fault lasts
    bool onlyInAHand = false;             // the box comes only where there is a hand to ask back
    bool inBackground = false;
    std::chrono::seconds lasts = 0s;
    std::optional<int> box = {};  // Without one the player stays at the table.
};

void PrintTo(const Fault& fault, std::ostream* out) {
    *out << fault.name;
}

constexpr Fault kFaults[] = {
    {.name = "RoomLinkCut", .cut = kRoom},
    {.name = "ProxyLinkCut", .cut = kProxy},
    {.name = "RoomSilentAMoment", .silent = kRoom, .lasts = 4s},
    {.name = "BothSilentALongWhile", .silent = kBoth, .lasts = 45s},
    // The proxy's heartbeat expects no answer, and the table needs only the room's link.
    {.name = "ProxySilentForGood", .silent = kProxy, .lasts = kForGood},
    {.name = "ALongWhileInTheBackground", .inBackground = true, .lasts = 70s},
    {.name = "LinksCutInTheBackground", .cut = kBoth, .inBackground = true, .lasts = 2s},
    {.name = "RoomGone", .cut = kRoom, .refusing = kRoom, .lasts = kForGood, .box = kBoxNoNetwork},
    {.name = "ProxyGone", .cut = kProxy, .refusing = kProxy, .lasts = kForGood, .box = kBoxNoNetwork},
    {.name = "BothSilentForGood", .silent = kBoth, .lasts = kForGood, .box = kBoxConnectionLost},
    // The room's port takes each new link and then says nothing, or closes it at once. Within two time-outs (20 s each)
    // of the link's loss the reconnection has given up.
    {.name = "RoomTakesLinksAndIsSilent", .cut = kRoom, .silent = kRoom, .lasts = 45s, .box = kBoxConnectionLost},
    // The room lets a new link get as far as the synchronisation, and the answer to the hand's replay never comes.
    {.name = "RoomHoldsTheReplay",
     .cut = kRoom,
     .holdingReplay = true,
     .onlyInAHand = true,
     .lasts = 45s,
     .box = kBoxConnectionLost},
    // The same, with each new link lost while the replay is awaited: the reconnection gives up once, and dials no more.
    {.name = "RoomDropsTheReplay",
     .cut = kRoom,
     .holdingReplay = true,
     .cutsEvery = 3s,
     .onlyInAHand = true,
     .lasts = 45s,
     .box = kBoxConnectionLost},
    // The same for a moment: a link lost while the replay is awaited does not lose the hand.
    {.name = "RoomDropsTheReplayAMoment", .cut = kRoom, .holdingReplay = true, .cutsEvery = 3s, .lasts = 3s},
    {.name = "RoomHangsUp", .cut = kRoom, .hangingUp = kRoom, .lasts = 45s, .box = kBoxConnectionLost},
    // Its links dropped at once, three in a row, the proxy counts as one that cannot be reached.
    {.name = "ProxyHangsUp", .cut = kProxy, .hangingUp = kProxy, .lasts = 10s, .box = kBoxNoNetwork},
    // For a moment only, the proxy loses no hand and no entry.
    {.name = "ProxyHangsUpAMoment", .cut = kProxy, .hangingUp = kProxy, .lasts = 1s},
    // The room gives the hand back on each new link and loses it again 3 s later, time after time: where the hand does
    // not move on meanwhile, the third hand got back that has not held ends the reconnection.
    {.name = "RoomLosesEachLinkOnceTheHandIsBack",
     .cut = kRoom,
     .cutsEvery = 3s,
     .onlyInAHand = true,
     .lasts = 45s,
     .box = kBoxConnectionLost},
};

struct Moment {
    const char* name;
    Phase phase;
    bool asked = false;
};

constexpr Moment kMoments[] = {
    {"the deal", Phase::Dealing},
    {"his call", Phase::Calling, true},
    {"another's rob", Phase::Robbing},
    {"his doubling", Phase::Doubling, true},
    {"his play", Phase::Playing, true},
    {"another's play", Phase::Playing},
    {"the wait for the deal", Phase::Waiting},
    {"the balance", Phase::Balance},
};

class Faults : public WholeGame, public testing::WithParamInterface<Fault> {
protected:
    Faults() : WholeGame(1, 200ms) { player.habits = {.calls = 100}; }

    bool faultOn = false;  // from SetFault(true) to SetFault(false)

    bool IsHandRunning() { return rig.Table() && rig.Table()->IsHandRunning(); }

    void BreakOffTheHand() {
        rig.Table()->Leave(practice::NextChair(MyChair()));
        ASSERT_TRUE(AwaitBox(kBoxPlayerEscaped));
        AnswerBox(kBoxPlayerEscaped);
    }

    void ReachTheWait() {
        if (IsHandRunning()) BreakOffTheHand();
        const size_t before = rig.Noted("ready");
        ASSERT_TRUE(player.AskForHand(kChangeTable));
        ASSERT_TRUE(stage.StepUntil([&] { return rig.Noted("ready") > before; }));
    }

    // One hand serves for as many moments as it can; one that has got past the moment is broken off.
    void Reach(const Moment& moment) {
        if (moment.phase == Phase::Waiting) return ReachTheWait();
        const auto isThere = [&] { return Hand().phase == moment.phase && player.IsAsked() == moment.asked; };
        for (int handsLeft = 10; handsLeft > 0; --handsLeft) {
            ASSERT_TRUE(IsHandRunning() || player.StartHand());
            ASSERT_TRUE(player.PlayUntil([&] { return isThere() || Hand().phase > moment.phase; }, 90));
            if (isThere()) return stage.StepFrames(5);
            if (IsHandRunning()) BreakOffTheHand();
        }
        FAIL() << "no hand has this moment";
    }

    void SetFault(bool on) {
        const Fault& fault = GetParam();
        const std::pair<Links, practice::TcpServer*> servers[] = {{kRoom, &rig.Rooms()}, {kProxy, &rig.Proxy()}};
        for (const auto& [link, server] : servers) {
            if (fault.refusing & link) server->Refuse(on);
            if (fault.silent & link) server->Stall(on);
            if (fault.hangingUp & link) server->HangUp(on);
            if (on && (fault.cut & link)) server->CutLinks();
        }
        if (fault.holdingReplay) rig.Rooms().Hold(on ? std::optional(practice::Command::Replay) : std::nullopt);
        faultOn = on;
    }

    // In long frames, which are as good for waiting and much cheaper.
    void WaitUnlessABoxComes(std::chrono::seconds time) {
        const std::chrono::milliseconds cutsEvery = GetParam().cutsEvery;
        for (auto passed = 0ms; passed < time && !ShownBox(); passed += kLongFrame) {
            engine::Director::Shared().Tick(std::chrono::duration<double>(kLongFrame).count());
            if (faultOn && cutsEvery > 0ms && (passed + kLongFrame) % cutsEvery == 0ms) rig.Rooms().CutLinks();
        }
    }

    void StayInTheBackground(std::chrono::seconds time) {
        engine::Application::Current()->OnBackground();
        for (auto passed = 0ms; passed < time; passed += kLongFrame) {
            rig.clock.Advance(kLongFrame);
            rig.Poll();
        }
        engine::Application::Current()->OnForeground();
    }

    void EndureTheFault() {
        const Fault& fault = GetParam();
        SetFault(true);
        fault.inBackground ? StayInTheBackground(fault.lasts) : WaitUnlessABoxComes(fault.lasts);
        if (ShownBox()) {
            // Once the box has come, the room is not dialled any more while the fault lasts.
            const size_t entries = rig.Noted("enter");
            LeaveTheBoxUnanswered();
            EXPECT_EQ(rig.Noted("enter"), entries);
        }
        const size_t resumed = rig.Noted("resume");
        SetFault(false);
        stage.StepSeconds(1);
        if (!ShownBox()) return;
        // Answers that were on their way when the box came do not seat him behind it.
        stage.StepSeconds(30);
        EXPECT_EQ(rig.Noted("resume"), resumed);
    }

    // Long enough for any guard of a reconnection that still ran behind the box to give up and raise one more.
    void LeaveTheBoxUnanswered() {
        for (auto passed = 0ms; passed < kForGood; passed += kLongFrame) {
            engine::Director::Shared().Tick(std::chrono::duration<double>(kLongFrame).count());
        }
    }

    std::optional<int> ShownBox() const {
        const std::vector<int> boxes = ShownBoxes();
        return boxes.empty() ? std::nullopt : std::optional(boxes.front());
    }

    void LogInAgainFromTheBox(int box) {
        // A mission met meanwhile may have put its box over this one, and then the first tap closes that.
        for (int taps = 0; taps < 2 && Box(box); ++taps) AnswerBox(box);
        ASSERT_TRUE(AwaitScene(kLoginSceneTag));
        ASSERT_TRUE(SitDown());
        stage.StepSeconds(1);
    }

    // The screen asks him, and the table waits for him: a turn that has just run out is not his any more.
    bool IsHisTurn() {
        return IsHandRunning() && player.IsAsked() && (Hand().phase == Phase::Doubling || Hand().turn == MyChair());
    }

    // With a hand he is asked for an act that the table then takes. Without one he is offered the next, which starts
    // and comes to such an act.
    void ExpectToBeAbleToGoOn() {
        if (player.Offers(kCancelTrustee)) player.TapButton(kCancelTrustee);
        const auto isOffered = [&] { return IsHandRunning() ? IsHisTurn() : IsOver() || player.Offers(kStart); };
        ASSERT_TRUE(stage.StepUntil(isOffered));
        EXPECT_EQ(stage.FindPicture("Tips_ReConnected.png"), nullptr);
        if (!IsHandRunning()) {
            ASSERT_TRUE(player.StartHand());
            ASSERT_TRUE(stage.StepUntil([&] { return IsHisTurn(); }, 60));
        }

        ASSERT_TRUE(stage.StepUntil([&] { return !stage.FindByTag(kDealPile); }));
        ExpectTheRefereesCards();
        if (Hand().phase == Phase::Playing) ExpectTheRefereesMultiple();
        const size_t acts = MyActs();
        player.Act();
        EXPECT_TRUE(stage.StepUntil([&] { return MyActs() > acts; }, 0.5));
    }

    size_t MyActs() const {
        size_t acts = 0;
        for (const std::string act : {"call", "rob", "double", "play", "pass"}) acts += rig.Noted(act + " person");
        return acts;
    }
};

TEST_P(Faults, EndAtTheTableOrAtABox) {
    ASSERT_TRUE(SitDown());
    for (const Moment& moment : kMoments) {
        SCOPED_TRACE(moment.name);
        ASSERT_NO_FATAL_FAILURE(Reach(moment));
        EndureTheFault();
        // At an idle table the screens leave a reconnection to the hall, whose failure has one box. Once "start" is
        // tapped the table guards a reconnection of its own, as in a hand.
        const bool betweenHands = moment.phase == Phase::Waiting || moment.phase == Phase::Balance;
        const std::optional<int> box = GetParam().onlyInAHand && betweenHands ? std::nullopt : GetParam().box;
        const std::optional<int> expected = box && moment.phase == Phase::Balance ? kBoxNoNetwork : box;
        EXPECT_EQ(ShownBoxes(), expected ? std::vector{*expected} : std::vector<int>{});
        if (ShownBox()) LogInAgainFromTheBox(*ShownBox());
        ExpectToBeAbleToGoOn();
        ASSERT_FALSE(HasFailure());
    }

    // No guard of a reconnection is left running, and the hall still knows that it has a room to leave.
    ASSERT_TRUE(player.PlayToBalance());
    WaitUnlessABoxComes(100s);
    ASSERT_EQ(ShownBox(), std::nullopt);
    const size_t before = rig.Noted("leave");
    LeaveTheIdleTable();
    EXPECT_EQ(rig.Noted("leave"), before + 1);
}

INSTANTIATE_TEST_SUITE_P(, Faults, testing::ValuesIn(kFaults), testing::PrintToStringParamName());

}  // namespace
}  // namespace test
