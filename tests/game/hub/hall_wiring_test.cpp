/*
 * Exercises the hub's start and shutdown around its module registry, and the entry by which an
 * embedding program hands over messages. A creator registered ahead of the library's own can be
 * told to yield nothing, which makes one start fail; the start after it has to work. Another test
 * takes a real hall through two lives, with its pump timer run by the scheduler. The last feeds
 * the same bytes in under two auth types.
 */
#include "game/hub/timers/timer_manager.h"
#include "hall/runtime/users/user_manager.h"
#include "tests/support/game/hub_test.h"

namespace test {
namespace {

bool g_withoutUserManager = false;

// The registry uses the first creator of an id, and keeps it for the life of the process. The priority puts this one
// before the library's own.
[[gnu::constructor(101)]] void AddCreatorFirst() {
    using Creator = LxGame::CUserManager::_Creator;
    // The flag is read on each creation, not at registration, so this one creator serves both the
    // failing start and the normal ones.
    const auto create = []() -> LxGame::IGameObject* {
        return g_withoutUserManager ? nullptr : Creator::CreateModule();
    };
    LxGame::AddCreator(LxGame::kUserManagerModuleId, create, Creator::ReleaseModule, Creator::InitializeModule,
                       Creator::FinalizeModule);
}

using FailedStart = HubTest;

TEST_F(FailedStart, UndoesEverythingAndAllowsAnotherStart) {
    Logic().Finalize();
    g_withoutUserManager = true;  // the seat records need one
    Logic().Initialize();
    g_withoutUserManager = false;

    EXPECT_EQ(LxGame::GetGameApplication(), nullptr);
    EXPECT_EQ(appay->observer, nullptr);
    EXPECT_EQ(Logic().GetSoundMgr()->PlayGameSound(sound::kClick, false), CSoundMgr::kNotPlayed);

    Logic().Initialize();
    Forget();
    Receive(100, 1);
    EXPECT_THAT(bus.Take(), ElementsAre("DealFinish"));
}

TEST(HallWiring, TheRealHallIsPumpedByTheEnginesSchedulerUntilShutdown) {
    Stage stage;
    HallServices services;
    LocalSettings settings;
    RecordingUI ui;
    Appay::Substitute([](AppayObserver*) { return engine::Ref<Appay>(new ScriptedAppay); });
    const LxGame::ITimerManager& timers = *LxGame::CModuleFactory::GetTimerManager();

    for (int start = 0; start < 2; ++start) {
        VADNetManager::sharedNetManager()->Initialize();
        const auto* hall = LxGame::FindGameModule<LxGame::ISDKHall>();
        EXPECT_EQ(hall->GetGameID(), 242);
        EXPECT_EQ(hall->GetChannelID(), 2005);
        EXPECT_TRUE(timers.IsActiveTimer(LxGame::CSDKHall::kPumpTimerId));
        stage.StepSeconds(0.2);

        VADNetManager::purgeSharedNetManager();
        EXPECT_FALSE(timers.IsActiveTimer(LxGame::CSDKHall::kPumpTimerId));
        EXPECT_EQ(LxGame::GetGameApplication(), nullptr);
        // Stepping on after the purge would run a pump left in the scheduler against a hall that
        // has ended.
        stage.StepSeconds(0.2);
    }
    // The substitute is set through a static call and would outlast this test, so an empty
    // function replaces it.
    Appay::Substitute({});
}

using Exchange = HubTest;

TEST_F(Exchange, PassesMessagesOnOnlyForAnEmbeddedHall) {
    const uint8_t dealEnd[] = {100, 1, 6, 0, 0, 0};
    CNoxExchange exchange;
    exchange.SetMsgChannel(LxGame::FindGameModule<LxGame::IMsgChannel>());
    for (const auto type : {LxGame::enmAuthType::Lobby, LxGame::enmAuthType::Embedded}) {
        exchange.SetAuthType(type);
        exchange.OnGameMsg(sizeof dealEnd, dealEnd);
    }
    EXPECT_THAT(bus.Take(), ElementsAre("DealFinish"));
}

}  // namespace
}  // namespace test
