// The registry, the application, the event producer and the three proxies.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "hall/api/modules/audio_engine_proxy.h"
#include "hall/api/modules/input_system_proxy.h"
#include "hall/api/modules/module_impl.h"
#include "hall/api/modules/timer_manager_proxy.h"
#include "tests/support/clocks/fake_timer_manager.h"
#include "tests/support/game/game_modules.h"

namespace LxGame {
namespace {

using namespace std::chrono_literals;
using test::Lines;

// GoogleTest builds a new fixture for each test, so the modules start afresh and end with it;
// subscriptions and events from one test do not reach the next.
class ModuleFrameworkTest : public testing::Test, public test::GameModules {};

// A module with no behaviour of its own. Constructing one is enough to register it under its id,
// and destroying it takes the id out again.
struct Hub : TEventProducerImpl<TModuleImplNoInit<ICardsGameLogic, Hub>> {};

// Notes its name and the timer's id, then runs `then`. That lets a test change the subscriptions
// in the middle of a firing.
struct TimerListener : TEventImpl<ITimerManagerProxyEvent> {
    TimerListener(test::EventLog& log, std::string name) : log(log), name(std::move(name)) {}
    void OnTimer(uint32_t id) override {
        log.Note(name, id);
        if (then) then();
    }
    // Held by reference, so the log must outlive the listener; the fixture's own log does.
    test::EventLog& log;
    std::string name;
    // Empty unless a test sets it, hence the check before the call.
    std::function<void()> then;
};

TEST(ModuleRegistryTest, AnIdWithoutACreatorMakesNothingAndQueriesNeedAnApplication) {
    // This proxy can be made before any application exists. The caller owns what CreateModule
    // returns, so it is put straight into a unique_ptr.
    const std::unique_ptr<IGameObject> availableFromLoad(CreateModule(kTimerManagerProxyModuleId));
    EXPECT_NE(availableFromLoad, nullptr);
    EXPECT_EQ(CreateModule(kCardsGameLogicModuleId), nullptr);
    EXPECT_FALSE(InitializeModule(nullptr, kGameExtensionModuleId));
    { test::GameModules startedAndEnded; }
    EXPECT_EQ(GetGameFactory(), nullptr);
    EXPECT_EQ(FindGameModule<IMsgChannel>(), nullptr);
}

TEST_F(ModuleFrameworkTest, FindsStartModulesAndCreatesLoadOnUseModulesOnce) {
    EXPECT_TRUE(channel && process && users && FindGameModule<IInputSystemProxy>());
    auto* audio = FindGameModule<IAudioEngineProxy>();
    ASSERT_NE(audio, nullptr);
    // The first lookup created the module; the second must return the same object, or subscribers
    // and callers would end up on different proxies.
    EXPECT_EQ(FindGameModule<IAudioEngineProxy>(), audio);
    // This test hands the proxy no engine, and the call still returns a defined value.
    EXPECT_EQ(audio->PlayEffect("tap", 0), IAudioEngine::kNoEffect);
    // A lookup can give null even while the application runs, so its result needs a check.
    EXPECT_EQ(FindGameModule<IUser>(), nullptr);
}

TEST_F(ModuleFrameworkTest, AnIdKeepsItsFirstModuleUntilAnyOfItsModulesGoes) {
    EXPECT_EQ(FindGameModule<ICardsGameLogic>(), nullptr);
    Hub first;
    {
        Hub second;
        // Both modules carry the same id. The second does not displace the first.
        EXPECT_EQ(FindGameModule<ICardsGameLogic>(), &first);
    }
    // The end of the second module cleared the id, although the first is still alive and was the
    // one being found.
    EXPECT_EQ(FindGameModule<ICardsGameLogic>(), nullptr);
}

TEST_F(ModuleFrameworkTest, TakesTheHideFlagOnlyFromARecordThatHoldsIt) {
    // The two commands differ only in the last number: with 15 the flag stays 0, with 16 the 1 is
    // taken over.
    Command(GameCommand::RoomHideInfo, 0, common::BytesOf(1), 15);
    EXPECT_EQ(GetGameApplication()->GetRoomHideInfoFlag(), 0);
    Command(GameCommand::RoomHideInfo, 0, common::BytesOf(1), 16);
    EXPECT_EQ(GetGameApplication()->GetRoomHideInfoFlag(), 1);
}

// Positive priorities come first, then zero, then negative. Within a group the order of
// subscription counts, not the size of the number, so 1 is called before 7 here.
TEST_F(ModuleFrameworkTest, CallsListenersByTheSignOfTheirPriorityThenInOrder) {
    auto* proxy = FindGameModule<ITimerManagerProxy>();
    TimerListener late(events, "late"), plain(events, "plain"), one(events, "one"), seven(events, "seven");
    proxy->Subscribe<ITimerManagerProxyEvent>(&late, -1);
    // The 9 in this record does not lift the listener into the positive group: it is called after
    // "seven" and before "late".
    proxy->AddEventHandler({.marker = kTimerManagerProxyEventId, .sink = &plain, .priority = 9});
    proxy->Subscribe<ITimerManagerProxyEvent>(&one, 1);
    proxy->Subscribe<ITimerManagerProxyEvent>(&seven, 7);
    proxy->OnTimer(5);
    EXPECT_EQ(events.Take(), (Lines{"one 5", "seven 5", "plain 5", "late 5"}));
}

TEST_F(ModuleFrameworkTest, RemovalTakesOneRegistrationFromEachGroupAndSparesTheFiringUnderWay) {
    auto* proxy = FindGameModule<ITimerManagerProxy>();
    TimerListener remover(events, "remover"), removed(events, "removed");
    proxy->Subscribe<ITimerManagerProxyEvent>(&remover, 1);
    // With the remover, this makes two registrations in the positive group and two in the zero
    // group. The remover subscribed first, so it runs before any of the others.
    for (int priority : {3, 0, 0}) proxy->Subscribe<ITimerManagerProxyEvent>(&removed, priority);
    remover.then = [&] { proxy->Unsubscribe<ITimerManagerProxyEvent>(&removed); };

    proxy->OnTimer(1);
    // The removal happens in the first call, yet all three calls of the removed listener still
    // follow, because a firing keeps the registrations it began with.
    EXPECT_EQ(events.Take(), (Lines{"remover 1", "removed 1", "removed 1", "removed 1"}));
    proxy->OnTimer(2);
    // One registration went from the positive group and one from the zero group, so 3 - 2 = 1 is
    // left. The remover takes that one too during this firing, which again still delivers it.
    EXPECT_EQ(events.Take(), (Lines{"remover 2", "removed 2"}));
}

TEST_F(ModuleFrameworkTest, TheTimerProxyTicksOnlyOnceItHasAManager) {
    test::FakeTimerManager timers;
    auto* proxy = FindGameModule<ITimerManagerProxy>();
    TimerListener listener(events, "tick");
    proxy->Subscribe<ITimerManagerProxyEvent>(&listener);
    // Without a manager the timer is refused, and it is not kept for later either: no "tick 1"
    // appears below.
    EXPECT_FALSE(proxy->AddTimer(1, 10));

    proxy->Initialize(&timers);
    EXPECT_TRUE(proxy->AddTimer(2, 20));
    proxy->AddTimer(3, 30);
    // Timer 2 fires at 20 and 40 ms and timer 3 at 30 ms, which gives the ticks 2, 3, 2.
    timers.Advance(40ms);
    proxy->DeleteTimer(2);
    // Time is now 60 ms. Timer 3 fires again; timer 2 would be due as well but has been deleted.
    timers.Advance(20ms);
    EXPECT_EQ(events.Take(), (Lines{"tick 2", "tick 3", "tick 2", "tick 3"}));
}

struct AudioListener : TEventImpl<IAudioEngineProxyEvent> {
    void OnEffectPlayEnd(int effect) override { log.Note("effect", effect); }
    void OnBGMPlayEnd() override { log.Note("music"); }

    test::EventLog log;
};

TEST_F(ModuleFrameworkTest, TheAudioProxyTurnsTheEnginesCallbacksIntoEvents) {
    auto* proxy = FindGameModule<IAudioEngineProxy>();
    AudioListener listener;
    proxy->Subscribe<IAudioEngineProxyEvent>(&listener);
    // The test calls the handler that an engine would be given, so no engine is needed to raise
    // the events.
    proxy->GetAudioEngineEventHandler()->OnEffectPlayEnd(7);
    proxy->GetAudioEngineEventHandler()->OnBGMPlayEnd();
    EXPECT_EQ(listener.log.Take(), (Lines{"effect 7", "music"}));
}

// Plays both ends: the input system under the proxy and a subscriber above it. A simulated event
// goes to the handler the proxy registered and comes back as OnInputEvent.
struct EchoingInput : IInputSystem, TEventImpl<IInputSystemProxyEvent> {
    bool Initialize() override { return starts; }
    void Unitialize() override { log.Note("ended"); }
    bool AddInputEventHandler(IInputEvent* added) override { return (handler = added) != nullptr; }
    void RemoveInputEventHandler(IInputEvent*) override { handler = nullptr; }
    void AddSimulatorEvent(const _tagInputEventInfo& info) override {
        // With no handler registered the event is dropped, which is how the log shows whether the
        // proxy is listening.
        if (handler) handler->OnEvent(info);
    }
    void Update() override { log.Note("update"); }
    void OnInputEvent(_tagInputEventInfo info) override { log.Note("input", info.words[3]); }

    bool starts = false;
    IInputEvent* handler = nullptr;
    test::EventLog log;
};

TEST_F(ModuleFrameworkTest, TheInputProxyKeepsASystemThatFailsButListensOnlyToOneThatStarts) {
    auto* proxy = FindGameModule<IInputSystemProxy>();
    EchoingInput input;
    proxy->Subscribe<IInputSystemProxyEvent>(&input);
    EXPECT_FALSE(proxy->Initialize(&input));
    // The failed start does not detach the system: the update still reaches it. Event 1 on the
    // next line finds no handler and leaves no trace.
    proxy->Update();
    proxy->AddSimulatorEvent({{0, 0, 0, 1}});

    input.starts = true;
    EXPECT_TRUE(proxy->Initialize(&input));
    proxy->AddSimulatorEvent({{0, 0, 0, 2}});
    proxy->Unitialize();
    // Comes after the end, so event 3 must not be noted.
    proxy->AddSimulatorEvent({{0, 0, 0, 3}});
    EXPECT_EQ(input.log.Take(), (Lines{"update", "input 2", "ended"}));
}

}  // namespace
}  // namespace LxGame
