/*
 * Drives the turn clock directly and through table messages. The fixture is also the clock's
 * callback, and its notes go to the same log as the bus events, so one list shows the order of
 * both. A separate deal controller is handed its two end signals directly.
 */
#include <functional>

#include "tests/game/round/table_test.h"

namespace test {
namespace {

constexpr ENM_CLOCK_EVENTID kPlay = ENM_CLOCK_EVENTID::GiveCard;

class Clock : public TableTest, public IClockCallBack {
protected:
    bool Start(ViewChair view, ENM_CLOCK_EVENTID event = kPlay) { return clock.Start(view, event, this, -1, 2, true); }
    void OnTimeAlert(ViewChair view, ENM_CLOCK_EVENTID) override { bus.Note("callback alert", view); }
    void OnTimeOut(ViewChair view, ENM_CLOCK_EVENTID) override { bus.Note("callback out", view); }

    CClock& clock = *Logic().GetClock();
};

TEST_F(Clock, RunsOnceForASeatAndTellsTheBusBeforeItsOwner) {
    EXPECT_FALSE(Start(4));
    EXPECT_FALSE(Start(2, ENM_CLOCK_EVENTID{6}));
    EXPECT_TRUE(Start(2));
    // Seat 2's clock is running, so a second start is refused even for another event, and Stop
    // needs the event the clock was started with.
    EXPECT_FALSE(Start(2, ENM_CLOCK_EVENTID::Call));
    EXPECT_FALSE(clock.Stop(2, ENM_CLOCK_EVENTID::Call));
    EXPECT_EQ(ui.Ring(), "2 5 15");

    ui.Alert();
    ui.RunOutClock();
    EXPECT_THAT(bus.Take(), ElementsAre("TimeAlert 2 5", "callback alert 2", "TimeOut 2 5", "callback out 2"));
    EXPECT_FALSE(clock.Stop(2, kPlay));
}

TEST_F(Clock, IsForgottenWheneverItsRingGoes) {
    const std::pair<const char*, std::function<void()>> kEndings[] = {
        {"another seat's start", [&] { Start(1); }},
        {"a snapshot", [&] { Receive(54, 0, Snapshot(1, 255, 255, 255).Zeros(36)); }},
        {"the exit request", [&] { Logic().RequestExitGame(); }},
        {"leaving the room", [&] { Hall().OnLeaveRoom(); }},
        {"leaving the table", [&] { Command(LxGame::GameCommand::PlayerExit, UinAt(kMe)); }},
    };
    ASSERT_TRUE(Start(2));
    // Start(2) returns false while that seat's clock runs, so true proves that the ending dropped
    // it. It also arms the clock for the next ending.
    for (const auto& [name, end] : kEndings) {
        end();
        EXPECT_TRUE(Start(2)) << name;
    }
}

TEST_F(Clock, TogetherWithTheAnimationEndsTheDeal) {
    CLogicCtrlDeal deal;
    deal.InitModule(Logic());
    // Seat 2's timeout does not count; the finish needs both the animation and the timeout of view
    // chair 0.
    deal.OnTimeOut(2, ENM_CLOCK_EVENTID::Deal);
    deal.OnAnimationFinish(ENM_ANIMATION::Deal, 0);
    EXPECT_THAT(bus.Take(), IsEmpty());
    deal.OnTimeOut(0, ENM_CLOCK_EVENTID::Deal);
    EXPECT_THAT(bus.Take(), ElementsAre("DealFinish"));
    deal.FinalizeModule();
}

}  // namespace
}  // namespace test
