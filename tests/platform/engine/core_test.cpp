/*
 * Checks object lifetime, typed dictionary lookups, notifications and timers, mostly by the events
 * that callbacks leave in the fixture's list. Stepping the stage ends a frame, which destroys
 * objects that nothing holds and fires the timers that are due. Several tests change the list of
 * observers or timers from inside a callback.
 */
#include "tests/platform/engine/engine_fixture.h"

namespace engine {
namespace {

using CoreTest = EngineTest;

// Reports its own destruction. init must have stored a handler by then, since calling an empty
// std::function throws; it does so before returning false as well, so a failed object reports too.
struct Mortal : Object {
    ~Mortal() override { onDeath(); }
    bool init(std::function<void()> handler, bool succeed) {
        onDeath = std::move(handler);
        return succeed;
    }
    std::function<void()> onDeath;
};

TEST_F(CoreTest, AnObjectLivesToTheEndOfTheFrameAndThenAsLongAsItIsHeld) {
    Create<Mortal>(Note("loose"), true);
    Ref<Array> holder = Make<Array>();
    holder->Add(Create<Mortal>(Note("held"), true));
    EXPECT_EQ(m_events, Events{});
    m_stage.StepFrames();
    EXPECT_EQ(TakeEvents(), Events{"loose"});
    // The array held the last reference, so the object dies at once, without waiting for a frame
    // to end.
    holder = nullptr;
    EXPECT_EQ(TakeEvents(), Events{"held"});

    EXPECT_EQ(Create<Mortal>(Note("failed"), false), nullptr);
    m_stage.StepFrames();
    EXPECT_EQ(TakeEvents(), Events{"failed"});
}

TEST_F(CoreTest, ADictionaryAnswersOnlyWithTheTypeAskedFor) {
    auto* values = Make<Dictionary>();
    values->SetString("text", "42 beans");
    values->SetInteger("number", 7);
    // Text is read as a number up to the first character that does not fit; a number is not turned
    // into text.
    EXPECT_EQ(values->GetInt("text"), 42);
    EXPECT_EQ(values->GetInt("number"), 7);
    EXPECT_EQ(values->GetInt("absent", -1), -1);
    EXPECT_EQ(values->GetString("number"), "");
    EXPECT_EQ(values->Find<Array>("text"), nullptr);
}

TEST_F(CoreTest, ANotificationSkipsObserversThatWereRemovedOrDestroyed) {
    auto& center = NotificationCenter::Shared();
    // Only the addresses of these two serve, as the observers' identities.
    const int first = 0;
    const int second = 0;
    center.Observe(Make<Node>(), "news", [&](Object*) { m_events.emplace_back("dead node"); });
    center.Observe(&first, "news", [&](Object* payload) {
        m_events.push_back(static_cast<String*>(payload)->Text());
        // The handler removes itself while it runs, and also the observer whose turn would come
        // next in this same post.
        center.RemoveAll(&first);
        center.Remove(&second, "news");
    });
    center.Observe(&second, "news", [&](Object*) { m_events.emplace_back("second"); });
    center.Observe(&second, "other", [&](Object*) { m_events.emplace_back("other"); });
    m_stage.StepFrames();
    center.Post("news", Make<String>("hello"));
    // Without a payload the first handler would read text through a null pointer, so it must be
    // gone by now.
    center.Post("news");
    center.Post("other");
    EXPECT_EQ(m_events, (Events{"hello", "other"}));
}

TEST_F(CoreTest, ATimerFiresOnItsFrameAndSchedulingAgainRestartsIt) {
    Scheduler::Shared().Once(this, "once", 0.5F, Note("replaced"));
    m_stage.StepFrames(20);
    // The same owner and name replace the waiting timer. The old one would have fired 10 frames
    // from here; the new one needs its full 30.
    Scheduler::Shared().Once(this, "once", 0.5F, Note("once"));
    m_stage.StepFrames(29);
    EXPECT_EQ(m_events, Events{});
    m_stage.StepFrames(1);
    EXPECT_EQ(m_events, Events{"once"});
    EXPECT_FALSE(Scheduler::Shared().IsScheduled(this, "once"));
}

TEST_F(CoreTest, ARepeatingTimerNeitherDriftsNorCatchesUp) {
    Scheduler::Shared().Repeat(this, "tick", 0.04F, Note("tick"));
    m_stage.StepSeconds(10);
    // 0.04 seconds are 2.4 frames. Counting anew from each firing would round that up to 3 frames
    // and give 200 ticks, not 250.
    EXPECT_EQ(TakeEvents().size(), 250U);
    // The long frame spans 125 periods but may fire only once.
    Director::Shared().Tick(5);
    m_stage.StepFrames();
    EXPECT_EQ(TakeEvents().size(), 1U);
}

TEST_F(CoreTest, ACallbackMayCancelItselfAndOthersAndScheduleAnew) {
    auto& scheduler = Scheduler::Shared();
    // The captured string must outlive CancelAll, which cancels the very callback that reads it
    // afterwards.
    scheduler.EveryFrame(this, "first", [&, name = std::string(100, 'x')] {
        scheduler.CancelAll(this);
        scheduler.Once(this, "first", 0, Note("again"));
        m_events.push_back(name.substr(99));
    });
    scheduler.EveryFrame(this, "second", Note("second"));
    m_stage.StepFrames();
    EXPECT_EQ(TakeEvents(), Events{"x"});
    m_stage.StepFrames(3);
    EXPECT_EQ(TakeEvents(), Events{"again"});
}

}  // namespace
}  // namespace engine
