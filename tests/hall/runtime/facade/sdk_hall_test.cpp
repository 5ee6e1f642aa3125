/*
 * Drives the hall facade from both ends and checks what passes between them, and in which order.
 * The fixture is the login strategy and the game's event sink at once, while a RecordingCore
 * stands below the hall; all of them write to one event log, so a single list shows the order
 * across the parties. A fake timer manager moves time by hand, and the hall's pump runs only when
 * a test advances it. Tests begin with Start, or with InitializeWith where the start is meant to
 * fail, and compare what the log collected since the last Take.
 */
#include "hall/runtime/facade/sdk_hall.h"

#include "hall/api/login/account_info.h"
#include "hall/runtime/login/lumo_self_info.h"
#include "hall/runtime/login/remembered_accounts.h"
#include "tests/hall/runtime/facade/recording_core.h"
#include "tests/support/clocks/fake_timer_manager.h"
#include "tests/support/files/scoped_settings.h"
#include "tests/support/hall/hall_services.h"

namespace LxGame {
namespace {

using namespace std::chrono_literals;
using test::Lines;

// Plays both the login strategy and the game.
class SdkHallTest : public test::HallServicesTest,
                    public test::GameModules,
                    public IVSLogin,
                    public TEventImpl<ISDKHallEvent> {
protected:
    SdkHallTest() {
        // The proxy needs its timers before a test starts the hall, which arms its pump through
        // them.
        FindGameModule<ITimerManagerProxy>()->Initialize(&timers);
        hall.Subscribe<ISDKHallEvent>(this);
    }
    // Finalises while the core, the timers and the account are still alive; as members they are
    // destroyed only after this body has run.
    ~SdkHallTest() override { hall.Finalize(); }

    // Takes the core's first line out of the log, so that tests begin with an empty one.
    void Start() {
        ASSERT_TRUE(hall.InitializeWith(242, this, &core));
        EXPECT_EQ(events.Take(), Lines{"core initialize 242"});
    }

    void SetAuthEventHandler(IAuthEventHandler* handler) override { authHandler = handler; }
    // Refuses an empty account, which gives tests a login that never begins.
    bool Login(const char* account, const char*, uint32_t) override { return *account != '\0'; }
    void CancelLogin() override {}
    void Logout() override { events.Note("strategy logout"); }
    void CheckState() override { events.Note("check state"); }
    void AuthWithAccount() override {}
    void SendVerifyCode(const char*) override {}
    void RefreshVerifyCode() override {}
    ILumoSelfInfo* GetLumoSelfInfo() override { return &self; }

    void AuthSuccess() override { events.Note("game auth success"); }
    void AuthFailure(bool, const char* text) override { events.Note(text); }
    void OnEndReconnecting(bool ok) override { events.Note("reconnected", ok); }

    test::FakeTimerManager timers;
    RecordingCore core{events};
    CLumoSelfInfoImp self;
    IAuthEventHandler* authHandler = nullptr;
    CSDKHall& hall = *static_cast<CSDKHall*>(FindGameModule<ISDKHall>());
};

TEST_F(SdkHallTest, PumpsStrategyAndCoreEveryFiftyMillisecondsUntilFinalised) {
    Start();
    EXPECT_EQ(core.timers, &timers);
    EXPECT_EQ(core.account, &self);
    FindGameModule<ITimerManagerProxy>()->AddTimer(1, 10);
    // The pump is due at 50 and 100 ms, so 99 ms hold one round. The unrelated 10 ms timer fires
    // several times meanwhile and must not cause further rounds.
    timers.Advance(99ms);
    EXPECT_EQ(events.Take(), (Lines{"check state", "core update"}));

    hall.Finalize();
    // A second call must change nothing: the log shows one "core unitialize".
    hall.Finalize();
    EXPECT_FALSE(timers.IsActiveTimer(100000));
    EXPECT_EQ(events.Take(), Lines{"core unitialize"});
}

// Calls InitializeWith itself because Start asserts success. Despite the false result the core has
// its owner and the timer is armed, so 50 ms later both are pumped.
TEST_F(SdkHallTest, ACoreThatCannotStartFailsTheStartButIsStillPumped) {
    core.starts = false;
    EXPECT_FALSE(hall.InitializeWith(242, this, &core));
    EXPECT_EQ(core.owner, &hall);
    timers.Advance(50ms);
    EXPECT_EQ(events.Take(), (Lines{"core initialize 242", "check state", "core update"}));
}

TEST_F(SdkHallTest, TellsTheGameOfALoginsOutcomeBeforeTheCore) {
    Start();
    // The strategy refuses this one, so the core hears nothing of it: the list has one "core auth
    // begin", from the second login.
    hall.Login("", "refused", 0);
    hall.Login("10001", "accepted", 0);
    authHandler->AuthFailure(false, "wrong", false);
    authHandler->AuthSuccess(true);
    EXPECT_EQ(events.Take(),
              (Lines{"core auth begin", "wrong", "core auth failure 0", "game auth success", "core auth success 1"}));
}

TEST_F(SdkHallTest, ALogoutEndsTheCoresSessionToo) {
    Start();
    hall.Logout();
    EXPECT_EQ(events.Take(), (Lines{"strategy logout", "core cancel login"}));
}

TEST_F(SdkHallTest, CarriesEventsBetweenTheCoreAndTheGameSide) {
    Start();
    core.owner->OnReconnectFailed();
    core.owner->OnReconnectSuccess();
    process->Initialize(enmAuthType::Embedded);
    TableMessage(5, 1);
    TableMessage(6, 1, {0, 0});
    EXPECT_EQ(events.Take(), (Lines{"reconnected 0", "reconnected 1", "core start game", "core end game"}));
}

TEST_F(SdkHallTest, AnswersWithDefaultsWithoutACore) {
    // Without a core no timer is armed. The answers below are the hall's own, since a
    // RecordingCore would give zero and null instead of 'N', -1 and an empty text.
    EXPECT_FALSE(hall.InitializeWith(242, this, nullptr));
    EXPECT_EQ(timers.ActiveCount(), 0u);
    EXPECT_EQ(hall.GetLumoGender(), 'N');
    EXPECT_EQ(hall.GetFaceID(), -1);
    EXPECT_STREQ(hall.GetLumoNickName(), "");
    EXPECT_FALSE(hall.EnterGame(1242));
}

TEST_F(SdkHallTest, BuildsTheSupportAddressFromTheRememberedSessionId) {
    const test::ScopedSettings settings({.supportHost = "help.test"});
    Start();
    hall.GetAuthRemeberUserInfo()->Initialize();
    self.SetUIN(10001);
    // Still empty because nothing is remembered for 10001 yet.
    EXPECT_STREQ(hall.GetSupportUrl(3), "");
    // Fifty bytes are stored, but the address carries only the first 40.
    RememberLogin(10001, 0, {}, common::Bytes(50, 's'));
    EXPECT_EQ(hall.GetSupportUrl(3),
              "http://help.test/g/s?aid=wapsupport&fid=3&sid=" + std::string(40, 's') + "&g_ut=2");
}

TEST_F(SdkHallTest, StoresAsMuchOfTheEncryptKeyAsFits) {
    EXPECT_FALSE(hall.SetUserAccoutEncryptKey("key", 0));
    EXPECT_TRUE(hall.SetUserAccoutEncryptKey(std::string(200, 'k').c_str(), 200));
    const CDUserAccountInfo& account = *CDUserAccountInfo::GetInstance();
    // The length field holds the 200 that was passed in, while the text found in the field has 127
    // characters. Do not use it as the count of stored characters.
    EXPECT_EQ(account.m_encryptKeyLength, 200);
    EXPECT_EQ(common::FieldText(account.m_encryptKey), std::string(127, 'k'));
}

}  // namespace
}  // namespace LxGame
