#include <gtest/gtest.h>

#include "common/clock.h"
#include "service/transport/threads/timer.h"
#include "tests/support/clocks/eventually.h"

namespace {

using namespace std::chrono_literals;
using test::Eventually;
using VThread::ThreadState;

struct Worker : VThread::CThreadBase {
    explicit Worker(std::function<void(Worker&)> step) : step(std::move(step)) {}
    ~Worker() override { Stop(); }

    void OnThreadProc() override {
        ++steps;
        step(*this);
    }
    void OnThreadExit() override { ++exits; }

    std::function<void(Worker&)> step;
    std::atomic<int> steps = 0;
    std::atomic<int> exits = 0;
};

TEST(Thread, StoppedUnstartedItExitsOnceAndNeverRuns) {
    Worker worker([](Worker&) {});
    EXPECT_EQ(worker.GetState(), ThreadState::Created);
    worker.Stop();
    EXPECT_EQ(worker.exits, 1);
    worker.Start();
    worker.Stop();
    EXPECT_EQ(worker.GetState(), ThreadState::Ended);
    EXPECT_EQ(worker.exits, 1);
    EXPECT_EQ(worker.steps, 0);
}

TEST(Thread, APausedOneGoesOnWhenWoken) {
    Worker worker([](Worker& self) { self.Pause(); });
    worker.Start();
    ASSERT_TRUE(Eventually([&] { return worker.GetState() == ThreadState::Paused; }));
    EXPECT_EQ(worker.steps, 1);
    worker.Start();
    EXPECT_TRUE(Eventually([&] { return worker.steps == 2; }));
}

TEST(Thread, StartLeavesItRunningAndStopCutsItsSleepShort) {
    bool sleptWhole = true;
    Worker worker([&](Worker& self) { sleptWhole = self.Sleep(60'000); });
    worker.Start();
    EXPECT_EQ(worker.GetState(), ThreadState::Running);
    ASSERT_TRUE(Eventually([&] { return worker.steps == 1; }));
    worker.Stop();
    EXPECT_FALSE(sleptWhole);
}

TEST(Timer, FiresByTheClockOnceOrRepeatedly) {
    common::SteppedClock clock;
    std::atomic<int> repeating = 0, once = 0, endless = 0, stopped = 0, checks = 0;
    MTimer::CTimer timers;
    timers.StartTimer(1000, true, [&] { ++repeating; });
    timers.StartTimer(1000, false, [&] { ++once; });
    timers.StartTimer(MTimer::kEndlessInterval, true, [&] { ++endless; });
    timers.StopTimer(timers.StartTimer(1000, true, [&] { ++stopped; }));
    timers.StartTimer(0, true, [&] { ++checks; });

    clock.Advance(999ms);
    ASSERT_TRUE(Eventually([&] { return checks >= 2; }));
    EXPECT_EQ(repeating + once, 0);

    clock.Advance(1ms);
    ASSERT_TRUE(Eventually([&] { return repeating == 1 && once == 1; }));
    clock.Advance(24h * 100);
    const int checksBefore = checks;
    ASSERT_TRUE(Eventually([&] { return repeating == 2 && checks >= checksBefore + 2; }));
    timers.StopAllThread();
    EXPECT_EQ(once, 1);
    EXPECT_EQ(endless + stopped, 0);
}

}  // namespace
