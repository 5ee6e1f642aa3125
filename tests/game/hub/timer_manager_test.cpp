/*
 * Steps the shared scheduler by hand and records which timer ids fire, with the fixture itself as
 * the handler and a hook for acting inside the callback.
 */
#include "game/hub/timers/timer_manager.h"

#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

#include "platform/engine/core/scheduler.h"

namespace LxGame {
namespace {

struct TimerManager : testing::Test, ITimerEventHandler {
    void OnTimer(uint32_t id) override {
        fired.push_back(id);
        if (onTimer) onTimer(id);
    }
    // The ids that fire in so many steps of 125 ms.
    std::vector<uint32_t> Step(int steps) {
        for (int i = 0; i < steps; ++i) scheduler.Tick(0.125);
        return std::exchange(fired, {});
    }

    engine::Scheduler& scheduler = engine::Scheduler::Shared();
    CSchedulerTimerManagerImpl timers{scheduler};
    std::vector<uint32_t> fired;
    std::function<void(uint32_t)> onTimer;
};

TEST_F(TimerManager, RepeatsUntilRemovedAndRestartsAnActiveId) {
    EXPECT_FALSE(timers.AddTimer(1, 250, nullptr));
    EXPECT_TRUE(timers.AddTimer(1, 250, this));
    EXPECT_EQ(Step(5).size(), 2u);

    // False means the id was already active, yet the new interval holds and counts from zero. Had
    // the 125 ms left over from the five steps been kept, the third step (125 + 375 = 500) would
    // have fired.
    EXPECT_FALSE(timers.AddTimer(1, 500, this));
    EXPECT_TRUE(Step(3).empty());
    EXPECT_EQ(Step(1).size(), 1u);

    timers.RemoveAllTimer();
    EXPECT_FALSE(timers.IsActiveTimer(1));
    EXPECT_FALSE(scheduler.SecondsUntilNextTimer());
}

TEST_F(TimerManager, AHandlerMayDeleteItsOwnTimerAndAddAnother) {
    // Timer 0 deletes itself and adds 7 during the tick that runs it; 7 then deletes itself too,
    // so five steps give one call each.
    onTimer = [this](uint32_t id) {
        timers.DeleteTimer(id);
        if (id == 0) timers.AddTimer(7, 125, this);
    };
    timers.AddTimer(0, 125, this);
    EXPECT_EQ(Step(5), (std::vector<uint32_t>{0, 7}));
}

}  // namespace
}  // namespace LxGame
