// The games SDK's results on their way through the relay and into the account state.
#include <thread>

#include "hall/api/login/account_info.h"
#include "hall/runtime/games_sdk/games_sdk_login.h"
#include "hall/runtime/games_sdk/x8_observer.h"
#include "hall/runtime/login/remembered_accounts.h"
#include "platform/java/main_thread_queue.h"
#include "tests/support/clocks/fake_timer_manager.h"
#include "tests/support/game/game_modules.h"
#include "tests/support/hall/hall_services.h"

namespace LxGame {
namespace {

using namespace games_sdk;
using test::Lines;

class GamesSdkLoginTest : public test::HallServicesTest, public IAuthEventHandler {
protected:
    GamesSdkLoginTest() {
        // The account is one instance shared by the process, so whatever an earlier test left in
        // it has to go first.
        account = {};
        RKITLoginCreator()->SetAuthEventHandler(this);
    }
    ~GamesSdkLoginTest() override { ReleaseRKITVSLogin(); }

    static void Notify(const LoginRet& result) { RKITObserverCreator()->OnLoginNotify(result); }
    // Reads back what was stored for a number. The number is the key that goes in with the record,
    // and the lookup fills in the rest.
    static _tagAuthRemeberInfo Stored(uint32_t uin) {
        _tagAuthRemeberInfo record{.uin = uin};
        GetAuthRemeberUserInfoInstance()->Initialize();
        EXPECT_TRUE(GetAuthRemeberUserInfoInstance()->GetUserRemeberInfo(&record));
        return record;
    }

    void ConnectRet(bool) override {}
    void AuthSuccess(bool verifyShown) override { heard.push_back(verifyShown ? "success after a code" : "success"); }
    void AuthFailure(bool, const char* text, bool) override { heard.push_back(std::string("failure ") + text); }
    // Turns the picture's bytes into a line of their own, so the bytes p, n, g are heard as "png".
    void AuthVerifyCode(const VerifyCodeData* data) override {
        heard.emplace_back(data->picture, data->picture + data->length);
    }
    void AuthSuccessFromTK(const char* first, const char* code, const char* token) override {
        heard.push_back(std::string(first) + "/" + code + "/" + token);
    }

    CDUserAccountInfo& account = *CDUserAccountInfo::GetInstance();
    Lines heard;
};

TEST_F(GamesSdkLoginTest, ASuccessFillsTheAccountAndIsStoredUnderItsNumber) {
    Notify({.platform = Platform::Account,
            .uin = 10001,
            .tokens = {{TokenType::Signature, std::string(600, 'f')}, {TokenType::SessionKey, "0aB1c"}}});
    EXPECT_EQ(heard, Lines{"success"});
    EXPECT_EQ(std::tie(account.m_Uin, account.m_appId, account.m_signatureLength), std::tuple(10001u, 1321551, 256));
    EXPECT_EQ(CVSLoginWithRKIT::_BytesToHex(account.m_sessionKey), "0AB1" + std::string(28, '0'));
    EXPECT_EQ(Stored(10001).remember, 0u);
}

TEST_F(GamesSdkLoginTest, RememberingKeepsTheStoredSignatureAndClearsTheSessionId) {
    RememberLogin(10001, kLoginRememberPassword, common::AsBytes("abc"), common::AsBytes("sid"));
    // This result brings no tokens. The stored three-byte signature must survive that, while the
    // old session id is cleared. Note that autoLogin comes back as 4, so compare it with zero and
    // not with one.
    CVSLoginWithRKIT(kLoginRememberPassword | kLoginAutomatically)
        .OnLoginNotify({.platform = Platform::OtherAccount, .uin = 10001});
    const _tagAuthRemeberInfo record = Stored(10001);
    EXPECT_EQ(std::tie(record.remember, record.autoLogin, record.signatureLength), std::tuple(1u, 4u, 3u));
    EXPECT_EQ(record.signature[2], 'c');
    EXPECT_EQ(record.sessionId[0], '\0');
}

TEST_F(GamesSdkLoginTest, EachPlatformAndFlagHasItsCallback) {
    // Leaves no trace: the first thing heard comes from the next call.
    Notify({.platform = Platform{2}});
    Notify({.flag = 7, .description = "no", .platform = Platform::Account});
    Notify({.flag = kNeedVerifyCode, .platform = Platform::Account, .verifyPicture = {'p', 'n', 'g'}});
    // The same result as a plain success, but the picture asked for just before makes it a
    // "success after a code". The order of these calls matters.
    Notify({.platform = Platform::Account, .uin = 10001});
    Notify({.platform = Platform::Talvik,
            .tokens = {{TokenType::TalvikRefreshToken, "refresh"}, {TokenType::TalvikAccessCode, "code"}}});
    // The flag leads to a picture only for Platform::Account; here it is an ordinary failure.
    Notify({.flag = kNeedVerifyCode, .description = "refused", .platform = Platform::Talvik});
    EXPECT_EQ(heard, (Lines{"failure no", "png", "success after a code", "/code/refresh", "failure refused"}));
}

class Viewer : public UxPlatformObserver {
public:
    Viewer(std::string name, Lines& heard) : m_name(std::move(name)), m_heard(heard) {}

    void OnLoginNotify(const LoginRet& result) override { Hear(result.description); }
    void OnShareNotify(const ShareRet& result) override { Hear(result.description); }
    void OnWakeupNotify(const WakeupRet& result) override { Hear(result.description); }

    // Does nothing by default. An empty std::function would throw when Hear calls it.
    std::function<void()> onResult = [] {};

private:
    // Writes the line before running the hook, so whatever the hook changes can affect only the
    // viewers still to come.
    void Hear(const std::string& text) {
        m_heard.push_back(m_name + " " + text);
        onResult();
    }

    std::string m_name;
    Lines& m_heard;
};

class RelayTest : public testing::Test {
protected:
    RelayTest() {
        QueryInterface(proxy);
        proxy->Initialize(&timers);
        // Built here, once the proxy has its timers, and held in an optional so that a test can
        // destroy it early. Being the last member, it also goes before the viewers and timers it
        // uses.
        relay.emplace();
        relay->SetLoginObserver(&login);
        relay->AddViewer(&first);
        relay->AddViewer(&second);
    }

    // Plays one round of the main thread. The queue comes first because draining it is what arms
    // the relay's timer; advancing the clock then lets that timer deliver. The other way round, a
    // result would wait for the next frame.
    Lines Frame() {
        platform::DrainMainThreadQueue();
        timers.Advance(std::chrono::milliseconds(50));
        return std::exchange(heard, {});
    }

    test::FakeTimerManager timers;
    test::GameModules modules;
    ITimerManagerProxy* proxy = nullptr;
    Lines heard;
    Viewer login{"login", heard};
    Viewer first{"first", heard};
    Viewer second{"second", heard};
    std::optional<X8Observer> relay;
};

TEST_F(RelayTest, TheLatestResultOfAnotherThreadIsDeliveredOnceOnTheMainThread) {
    // The right side runs only if the left is false, so this demands that both the duplicate and
    // the null viewer are refused.
    EXPECT_FALSE(relay->AddViewer(&first) || relay->AddViewer(nullptr));
    std::thread([&] {
        relay->OnLoginNotify({.description = "old"});
        relay->OnLoginNotify({.description = "new"});
    }).join();
    // Both results are in, since the thread has been joined, yet no timer may exist until the main
    // thread drains its queue.
    EXPECT_EQ(timers.ActiveCount(), 0u) << "armed on the SDK's thread";
    EXPECT_EQ(Frame(), (Lines{"login new", "first new", "second new"}));
    EXPECT_EQ(timers.ActiveCount(), 0u);

    relay->OnShareNotify({.description = "share"});
    // A share goes to the viewers alone; the login observer hears logins and wakeups.
    EXPECT_EQ(Frame(), (Lines{"first share", "second share"}));
    // Removes the second viewer in the middle of a delivery. It must be skipped in that same
    // round, so only "login wake" and "first wake" are heard.
    first.onResult = [&] { EXPECT_TRUE(relay->RemoveViewer(&second)); };
    relay->OnWakeupNotify({.description = "wake"});
    EXPECT_EQ(Frame(), (Lines{"login wake", "first wake"}));
}

TEST_F(RelayTest, LeavesOtherTimersRunningAndNoneOfItsOwn) {
    constexpr uint32_t kPump = 100000;
    proxy->AddTimer(kPump, 50);
    Frame();
    relay->OnShareNotify({});
    platform::DrainMainThreadQueue();
    // Destroys the relay in two states at once: the share has been drained and has armed the
    // timer, while the login still waits in the queue. Neither may be delivered afterwards, and
    // the foreign pump timer must be the one left running.
    relay->OnLoginNotify({});
    relay.reset();

    EXPECT_EQ(Frame(), Lines{});
    EXPECT_TRUE(timers.IsActiveTimer(kPump));
    EXPECT_EQ(timers.ActiveCount(), 1u);
}

}  // namespace
}  // namespace LxGame
