// The strategy from its exported creator, through the whole service stack, against the access server.
#include "hall/runtime/login/engine/engine_login.h"

#include "common/clock.h"
#include "hall/api/login/account_info.h"
#include "hall/runtime/login/engine/zep_tickets.h"
#include "service/business/security/password_login.h"
#include "service/transport/network/network_base.h"
#include "tests/support/access/access_server.h"
#include "tests/support/access/access_settings.h"
#include "tests/support/clocks/eventually.h"
#include "tests/support/hall/hall_services.h"
#include "tests/support/net/loopback_peer.h"

namespace {

using namespace LxGame;
using namespace test;
using namespace std::chrono_literals;
using ornith::ZepLogin;
using Commands = std::vector<int64_t>;

enum SecurityCommand { kSendCode = 1, kRefresh = 2, kExchange = 13, kLogin = 14 };
constexpr int kResultTag = 5;
const std::string kFailed = "failure: 登录失败";

class EngineLoginTest : public HallServicesTest, public IAuthEventHandler {
protected:
    EngineLoginTest() {
        *CDUserAccountInfo::GetInstance() = {};
        Business::CBusinessAuthorizeW::m_time_diff = 0;
        Restart();
    }
    ~EngineLoginTest() override { ReleaseVistroHallLogin(); }

    void Restart() {
        ReleaseVistroHallLogin();
        Create();
    }
    void Create() {
        strategy = VistroHallLoginCreator();
        strategy->SetAuthEventHandler(this);
    }

    void Begin(const std::string& password = known::kPassword, uint32_t flags = 0) {
        EXPECT_TRUE(strategy->Login(known::kNumber.c_str(), password.c_str(), flags));
    }
    std::string LogIn(const std::string& password = known::kPassword, uint32_t flags = 0) {
        Begin(password, flags);
        return NextEvent();
    }

    // Polls as the hall does.
    std::string NextEvent() {
        const bool came = Eventually([&] {
            strategy->CheckState();
            return !events.empty();
        });
        EXPECT_LE(events.size(), 1u);
        return came ? std::exchange(events, {}).front() : "nothing";
    }

    Commands AuthCommands() const {
        Commands commands;
        for (const AccessRequest& request : server.Requests("login.auth")) commands.push_back(request.HeaderCommand());
        return commands;
    }

    void Amend(const std::string& service, std::function<void(const AccessRequest&, AccessReply&)> amend) {
        server.Script([&](AccessScript& script) {
            script.amend = [=](const AccessRequest& request, AccessReply& reply) {
                if (request.command == service) amend(request, reply);
            };
        });
    }
    void Silence(const std::string& service) {
        Amend(service, [](auto&, AccessReply& reply) { reply.silent = true; });
    }
    void AnswerWith(SecurityCommand command, int result) {
        Amend("login.auth", [=](const AccessRequest& request, AccessReply& reply) {
            if (request.HeaderCommand() == command)
                reply.Field("RespondHeader", kResultTag) = WireValue::Number(result);
        });
    }
    void AskForPictures() {
        server.Script([](AccessScript& script) { script.pictureAtLogin = true; });
    }

    void ConnectRet(bool) override {}
    void AuthSuccess(bool verifyShown) override { events.push_back(verifyShown ? "success after picture" : "success"); }
    void AuthFailure(bool, const char* text, bool) override {
        events.push_back(std::string("failure: ") + text);
        if (retriesAtOnce-- > 0) Begin();
    }
    void AuthVerifyCode(const VerifyCodeData* data) override {
        events.emplace_back(data->picture, data->picture + data->length);
    }

    common::SteppedClock clock;
    AccessServer server;
    ScopedSettings settings{AccessSettings(server.Port())};
    IVSLogin* strategy = nullptr;
    std::vector<std::string> events;
    int retriesAtOnce = 0;
};

TEST_F(EngineLoginTest, APlainLoginLeavesTheGameTicketForTheHall) {
    ASSERT_EQ(LogIn(known::kPassword, kLoginRememberPassword), "success");
    EXPECT_EQ(AuthCommands(), (Commands{kExchange, kLogin}));
    EXPECT_EQ(server.Requests("login.chgTok").at(0).deviceId, device.imei);
    EXPECT_EQ(device.hallLogins, 1);

    ILumoSelfInfo& self = *strategy->GetLumoSelfInfo();
    std::array<uint8_t, 256> buffer;
    const auto filled = [&](int length) { return std::string(buffer.begin(), buffer.begin() + length); };
    EXPECT_EQ(filled(self.GetSignature(buffer.data(), buffer.size())), known::AppTicket(2106369));
    EXPECT_EQ(filled(self.GetCryptKey(buffer.data(), buffer.size())), known::AppTicketKey(2106369));
    EXPECT_EQ(std::to_string(self.GetUIN()), known::kNumber);
    EXPECT_EQ(self.GetAppID(), 1321551);
    EXPECT_EQ(CDUserAccountInfo::GetInstance()->m_rememberPassword, kLoginRememberPassword);

    EXPECT_EQ(ZepLogin::GetSID(), known::kListTicket);
    const std::string gameData = Decipher(ZepLogin::GetGameCryptData(1), known::AppTicketKey(117440769)).value_or("");
    EXPECT_NE(gameData.find("\x01\x2C\x01\x1C\x04\xB5\xC6\xC1\xFD"), std::string::npos) << "the profile, in GBK";
    EXPECT_TRUE(ZepLogin::IsHasLogin(self.GetUIN()) && ZepLogin::IsHasLoginObj());
    strategy->Logout();
    EXPECT_FALSE(ZepLogin::IsHasLogin(self.GetUIN()) || ZepLogin::IsHasLoginObj());
}

TEST_F(EngineLoginTest, WithoutArgumentsItTakesTheHostsAccount) {
    device.account = known::kNumber;
    EXPECT_FALSE(strategy->Login(nullptr, nullptr, 0));
    device.passwordDigest = known::PasswordHash();
    EXPECT_TRUE(strategy->Login(nullptr, nullptr, 0));
    EXPECT_EQ(NextEvent(), "success");
}

TEST_F(EngineLoginTest, APictureCodeCanBeRefreshedMistypedAndTyped) {
    AskForPictures();
    ASSERT_EQ(LogIn(), known::Picture(1));
    strategy->RefreshVerifyCode();
    ASSERT_EQ(NextEvent(), known::Picture(2));
    strategy->SendVerifyCode("oops");
    ASSERT_EQ(NextEvent(), known::Picture(3));
    for (int tap = 0; tap < 2; ++tap) strategy->SendVerifyCode(known::kPictureCode.c_str());
    EXPECT_EQ(NextEvent(), "success after picture");
    EXPECT_EQ(AuthCommands(), (Commands{kExchange, kLogin, kRefresh, kSendCode, kSendCode}));
}

TEST_F(EngineLoginTest, APictureCodeAtTheNameExchangeLetsTheLoginFollow) {
    server.Script([](AccessScript& script) { script.pictureAtExchange = true; });
    ASSERT_EQ(LogIn(), known::Picture(1));
    strategy->SendVerifyCode(known::kPictureCode.c_str());
    EXPECT_EQ(NextEvent(), "success after picture");
    EXPECT_EQ(AuthCommands(), (Commands{kExchange, kSendCode, kLogin}));
}

TEST_F(EngineLoginTest, AWrongClockIsPutRightUnseen) {
    server.Script([](AccessScript& script) { script.clockAheadSeconds = 3600; });
    EXPECT_EQ(LogIn(), "success");
    EXPECT_EQ(AuthCommands(), (Commands{kExchange, kLogin, kLogin}));
}

TEST_F(EngineLoginTest, ARefusalIsToldAndTheNextTryMaySucceed) {
    EXPECT_EQ(LogIn("wrong"), "failure: 密码错误");
    EXPECT_TRUE(server.Requests("login.chgTok").empty());
    EXPECT_EQ(LogIn(), "success");
}

TEST_F(EngineLoginTest, ASilentServerEndsTheLoginAfterFifteenSeconds) {
    for (const char* service : {"login.auth", "login.chgTok"}) {
        Silence(service);
        Begin();
        ASSERT_FALSE(server.AwaitRequests(service).empty());
        clock.Advance(15s);
        EXPECT_EQ(NextEvent(), kFailed) << service;
    }
}

TEST_F(EngineLoginTest, ALoginThatExpiresAfterARefreshEndsToo) {
    AskForPictures();
    LogIn();
    strategy->RefreshVerifyCode();
    ASSERT_EQ(NextEvent(), known::Picture(2));
    clock.Advance(15s);
    EXPECT_EQ(NextEvent(), kFailed);
}

TEST_F(EngineLoginTest, AnUnreachableServerFailsTheLoginOnce) {
    ReleaseVistroHallLogin();
    const LoopbackPeer nobody;
    const ScopedSettings elsewhere(AccessSettings(nobody.Port()));
    Create();
    Begin();
    const auto expiry = common::MonotonicTime() + 14s;
    // The request for the server list is ahead in the queue, and may be waiting to be sent again.
    EXPECT_TRUE(Eventually([&] {
        clock.Advance(5ms);
        strategy->CheckState();
        return !events.empty();
    }));
    EXPECT_LT(common::MonotonicTime(), expiry);
    MNetwork::g_bMsgConnectEnd = true;
    strategy->CheckState();
    EXPECT_EQ(events, std::vector{kFailed});
    ReleaseVistroHallLogin();
}

TEST_F(EngineLoginTest, AfterARestartStoredTicketsStandInForAPasswordThatWasNotTypedAnew) {
    ASSERT_EQ(LogIn(), "success");
    Restart();
    EXPECT_EQ(LogIn(""), "success");
    EXPECT_EQ(AuthCommands(), (Commands{kExchange, kLogin}));
    EXPECT_EQ(LogIn("wrong", kLoginPasswordTyped), "failure: 密码错误");
}

TEST_F(EngineLoginTest, RejectedTicketsFallBackToThePasswordNowAndNextTime) {
    ASSERT_EQ(LogIn(), "success");
    server.Script([](AccessScript& script) { script.ticketsRevoked = true; });
    EXPECT_EQ(LogIn("wrong"), "failure: 密码错误");
    EXPECT_EQ(server.Requests("login.chgTok").size(), 2u);

    Restart();
    EXPECT_EQ(LogIn(), "success");
    EXPECT_EQ(server.Requests("login.chgTok").size(), 3u);
}

TEST_F(EngineLoginTest, OnlyTheLoginsOwnSuccessFetchesTickets) {
    ASSERT_EQ(LogIn(), "success");
    AskForPictures();

    AnswerWith(kRefresh, 0);
    ASSERT_EQ(LogIn(known::kPassword, kLoginPasswordTyped), known::Picture(1));
    strategy->RefreshVerifyCode();
    EXPECT_EQ(NextEvent(), kFailed);

    AnswerWith(kSendCode, 10);
    ASSERT_EQ(LogIn(known::kPassword, kLoginPasswordTyped), known::Picture(3));
    strategy->SendVerifyCode("oops");
    EXPECT_TRUE(NextEvent().starts_with(kFailed));
    EXPECT_EQ(server.Requests("login.chgTok").size(), 1u);
}

TEST_F(EngineLoginTest, AnAccountOutsideTheGrayReleaseFailsEveryTime) {
    server.Script([](AccessScript& script) { script.grayResult = 1; });
    Silence("login.chgTok");
    Begin();
    ASSERT_FALSE(server.AwaitRequests("login.chgTok").empty());
    // Once the verdict is in, the engine refuses the request at once; the clock stands, so this is no expiry.
    EXPECT_TRUE(Eventually([&] {
        Begin();
        strategy->CheckState();
        return !events.empty();
    }));
    EXPECT_EQ(std::exchange(events, {}), std::vector{kFailed});

    retriesAtOnce = 10;
    Begin();
    strategy->CheckState();
    EXPECT_EQ(events, std::vector{kFailed}) << "a handler that keeps trying must not hold up the tick";
}

TEST_F(EngineLoginTest, TwoFailuresWithinOneTickAreToldAsOne) {
    Silence("login.chgTok");
    Begin();
    const int32_t seq = server.AwaitRequests("login.chgTok").at(0).seq;
    for (const int32_t result : {203, 206}) ZepLogin::ZepNotify().OnEngineNotify({.seq = seq, .result = result});
    for (int tick = 0; tick < 2; ++tick) strategy->CheckState();
    EXPECT_EQ(events, std::vector<std::string>{"failure: 密码错误"});
}

TEST_F(EngineLoginTest, TheDriverTakesAnAccountAndAPasswordAsTexts) {
    ZepLogin::SendLoginToZep(known::kNumber, known::kPassword, false);
    EXPECT_EQ(NextEvent(), "success");
}

TEST_F(EngineLoginTest, ACancelledOrReplacedLoginIsNotHeardOf) {
    Begin();
    ASSERT_TRUE(Eventually(ZepLogin::IsHasLoginObj));
    strategy->CancelLogin();
    strategy->CheckState();
    EXPECT_TRUE(events.empty());

    // The tickets of the first come back before the second is refused.
    Begin();
    EXPECT_EQ(LogIn("wrong", kLoginPasswordTyped), "failure: 密码错误");
    EXPECT_EQ(ZepLogin::GetSt(kZepGameAppId), "");
}

TEST_F(EngineLoginTest, ItCanBeReleasedAtAnyMomentOfALogin) {
    for (auto moment = 0ms; moment < 600ms; moment += 60ms) {
        Begin(known::kPassword, kLoginPasswordTyped);
        std::this_thread::sleep_for(moment);
        Restart();
    }
    AskForPictures();
    EXPECT_TRUE(LogIn(known::kPassword, kLoginPasswordTyped).starts_with("picture"));
    Restart();
    server.Script([](AccessScript& script) { script.pictureAtLogin = false; });
    EXPECT_EQ(LogIn(), "success");
}

}  // namespace
