#include "service/engine/zep_engine.h"

#include "service/transport/network/traffic_counters.h"
#include "tests/service/engine/engine_fixture.h"
#include "tests/support/files/fresh_config.h"
#include "tests/support/hex.h"
#include "tests/support/net/scripted_socket.h"

namespace {

using namespace test;
using namespace Business;
using Texts = std::vector<std::string>;
using Counts = std::vector<int64_t>;

constexpr const char* kServerList = "ConfigService.ClientReq";
constexpr const char* kGrayCheck = "GrayUinPro.Check";

// An engine whose socket reaches nobody, and shows whom it tries.
struct EndpointTest : testing::Test, FreshConfig {
    void Initialize() {
        socket.reachable = false;
        MNetwork::g_bMsgConnectEnd = false;
        engine.Initialize(1, CGlobalData::kDefaultImei, "", dir.Path());
        ASSERT_TRUE(Eventually([] { return MNetwork::g_bMsgConnectEnd.load(); }));
        engine.StopAllThread();
    }
    Texts Attempts() {
        socket.TakeAttempts();
        engine.OnNetOpen();
        return socket.TakeAttempts();
    }

    ScopedSettings settings{{.accessHosts = {"d1", "d2", "d3", "d4", "d5"}}};
    FakeHostTime time;
    ScriptedSocket socket;
    CZepEngine engine{"test", &socket};
};

TEST_F(EndpointTest, TheDefaultsAreTriedInOrderAndTheLastOnceMore) {
    Initialize();
    EXPECT_EQ(Attempts(), (Texts{"d1:14000", "d2:14000", "d3:14000", "d4:8080", "d5:8080", "d5:8080"}));
}

TEST_F(EndpointTest, NewEndpointsGoInFrontAndKnownOnesKeepTheirRank) {
    config.setConfig(MNetwork::kSsoListKey,
                     "socket h1 1 0 0 0;;http web 2 0 1 0;socket d5 8080 0 0 0;socket d1 3 0 0 0;");
    Initialize();
    engine.SetSso({{.host = "n1", .port = 4}, {.host = "n2", .port = 5, .firstFlag = 0}});
    EXPECT_EQ(Attempts(), (Texts{"n1:4", "n2:5", "h1:1", "d1:3", "d1:14000", "d2:14000", "d3:14000", "d4:8080",
                                 "d5:8080", "n1:4"}));

    socket.reachable = true;
    engine.OnNetOpen();
    engine.SetTestSso({});
    EXPECT_TRUE(engine.IsNetworkOK());
    engine.SetTestSso({{.host = "only", .port = 6}});
    EXPECT_EQ(Attempts(), Texts{"only:6"});
}

TEST_F(EndpointTest, TheStoredTrafficCountsComeBackInTheirOddOrder) {
    MNetwork::CTrafficCounters::Instance().Current();  // the date of this test's clock
    config.setConfig("__loginSdk_sendreaddatacount", "10;11;12;13;14;15;16;17");
    Initialize();
    Counts counts;
    engine.GetCurrentDataCount(false, counts);
    engine.GetCurrentDataCount(true, counts);
    engine.ResetDataCount(false);
    engine.GetCurrentDataCount(true, counts);
    EXPECT_EQ(counts, (Counts{10, 11, 14, 16, 12, 13, 15, 17, 0, 0, 15, 17}));
}

struct EngineTest : EngineFixture {
    EngineTest() {
        engine.RegisterObserver(&reports);
        engine.Initialize(kAppId, "device", "46001", dir.Path());
    }

    int32_t Echo(const std::string& account, bool gated = true) {
        const int32_t seq = engine.SendCustomMessage(account, "echo", "abc", kTimeOut, gated);
        if (seq > 0) reports.Next();
        return seq;
    }

    const _tagLumoUin name{.text = known::kName};
    const _tagLumoUin number{.text = known::kNumber};
    CZepEngine engine{"test", &socket};
};

TEST_F(EngineTest, AReceivedServerListIsUsedForTheNextConnection) {
    AccessServer second;
    server.Script([&](AccessScript& script) { script.wifiServers = {{"second", second.Port()}}; });
    engine.CheckSso();
    ASSERT_TRUE(Eventually([&] { return !engine.GetConfig(MNetwork::kSsoListKey).empty(); }));
    engine.OnNetClose();
    engine.OnNetOpen();
    EXPECT_TRUE(Eventually([&] { return second.AcceptedConnections() > 0; }));
    engine.StopAllThread();
}

TEST_F(EndpointTest, TheServerListIsAskedForAgainAfterTwelveHoursOrWhenTheClockGoesBack) {
    Initialize();
    for (const auto& [step, asks] : {std::pair{43200, false}, {1, true}, {-1, true}}) {
        time.now += step;
        engine.SendCustomMessage("a", "echo", "", 0, false);
        EXPECT_EQ(engine.GetConfig("__loginSdk_checkssotime") == std::to_string(time.now), asks) << step;
    }
}

TEST_F(EngineTest, EveryLoginChainStoresTheAccountUnderItsNumber) {
    const std::string hash = known::PasswordHash();
    const std::tuple<int, std::function<int32_t()>, std::string> chains[] = {
        {13, [&] { return engine.AuthLogin(name, hash, kTimeOut); }, known::kExchangeData},
        {8, [&] { return engine.QuilletLogin(name, hash, kTimeOut); }, ""},
        {19, [&] { return engine.LoginWithZepAccount(known::kName, hash, kTimeOut); }, known::kExchangeData},
    };
    for (const auto& [command, start, exchangeData] : chains) {
        SCOPED_TRACE(command);
        engine.SetUinMap(known::kNumber, "stale");
        const int32_t seq = start();
        const HostReport report = reports.Next();
        EXPECT_EQ(std::tie(report.seq, report.result, report.account, report.text),
                  std::tie(seq, kResultOk, number, known::kListTicket));

        const std::vector<AccessRequest> requests = server.Requests("login.auth");
        EXPECT_EQ(requests.rbegin()[1].HeaderCommand(), command);
        EXPECT_EQ(requests.rbegin()[1].accountKind, command == 19 ? 2 : 0);
        EXPECT_EQ(requests.back()["RequestAuthZylogin"][5].bytes, exchangeData);
        std::string mapped;
        engine.GetUinMap(known::kNumber, mapped);
        EXPECT_EQ(mapped, known::kName);
        EXPECT_EQ(engine.GetSimpleAccountList()[known::kNumber],
                  (_tagSimpleAccount{known::kNumber, known::kListTicket, known::kMiniA2, true, time.now, known::kFaceId,
                                     known::kGender, known::kAge, known::kNickname, known::kMainAccountValue,
                                     known::kMainAccountText}));
        engine.DelUser(number);
        EXPECT_FALSE(engine.IsUinLogined(known::kNumber) || !engine.GetSimpleAccountList().empty());
    }
}

TEST_F(EngineTest, AnExchangeThatFailsOrGivesNoNumberEndsTheChainOnceAsTheLogin) {
    const auto expectEnd = [&](int32_t seq, int32_t result) {
        const HostReport report = reports.Next();
        EXPECT_EQ(std::tie(report.seq, report.result), std::tie(seq, result));
    };
    expectEnd(engine.AuthLogin({.text = "nobody"}, "", kTimeOut), known::kUnknownAccount);
    server.Script([](AccessScript& script) {
        script.amend = [](const AccessRequest& request, AccessReply& reply) {
            if (request.command == "login.auth") reply.Field("RespondHeader", 3) = WireValue::Text("");
        };
    });
    expectEnd(engine.AuthLogin(name, "", kTimeOut), kErrorEmptyExchange);
    expectEnd(engine.QuilletLogin(name, "", kTimeOut), kErrorEmptyExchange);
    Echo("a");
    EXPECT_EQ(server.Requests("login.auth").size(), 3u);
}

TEST_F(EngineTest, HandsOutTicketsEnciphered) {
    std::string cipher;
    EXPECT_FALSE(engine.GetHA3(number, cipher));
    engine.AuthLogin(number, known::PasswordHash(), kTimeOut);
    reports.Next();
    EXPECT_TRUE(engine.GetHA3(number, cipher));
    EXPECT_EQ(Decipher(cipher, known::kBodyKey), Hex("00000008") + known::kNumber + known::kOuterTicket);
    EXPECT_TRUE(engine.GetEncryptedA2(number, "0123456789abcdef and more", cipher));
    EXPECT_EQ(Decipher(cipher, "0123456789abcdef"), known::kInnerTicket);
}

TEST_F(EngineTest, TheGateChecksAnAccountNumberOnceAndOnlyARefusalShutsIt) {
    server.Script([](AccessScript& script) { script.grayResult = 7; });
    for (const char* account : {"1234", "1234x", "54321", "54321", "54321"}) EXPECT_GT(Echo(account), 0);
    ASSERT_EQ(server.Requests(kGrayCheck).size(), 1u);

    server.Script([](AccessScript& script) { script.grayResult = 1; });
    EXPECT_GT(Echo("12345"), 0);
    ASSERT_TRUE(Eventually([&] { return !engine.CheckGrayUin("12345"); }));
    EXPECT_EQ(Echo("12345"), kZepGrayRefused);
    EXPECT_GT(Echo("12345", false), 0);
    engine.SetUinIntoWhiteListOfGrayUin("12345");
    EXPECT_GT(Echo("12345"), 0);
    engine.UnsetUinOutOfWhiteListOfGrayUin("12345");
    Echo("12345");
    EXPECT_EQ(server.Requests(kGrayCheck).size(), 3u);
}

TEST_F(EngineTest, TheOtherStartersReportTheirResults) {
    engine.SendCustomMessage("a", "echo", "abc", kTimeOut, true);
    const HostReport echo = reports.Next();
    EXPECT_EQ(echo.replyBody, "echo:abc");
    EXPECT_TRUE(std::holds_alternative<std::monostate>(echo.data));

    engine.RegisterZepAccount("new", "secret");
    EXPECT_TRUE(std::holds_alternative<const _tagRegAccountResult*>(reports.Next().data));

    engine.SearchZepAccount("x", 5, 6);
    EXPECT_TRUE(std::holds_alternative<const _tagSearchAccountResult*>(reports.Next().data));
    const AccessRequest search = server.Requests("account.search").at(0);
    EXPECT_EQ(search["RequestSearchAccount"][0].number, 6);
    EXPECT_EQ(search["RequestSearchAccount"][1].number, 5);
    EXPECT_EQ(server.Requests(kServerList).size(), 1u);
}

TEST_F(EngineTest, AnObserverIsListedOnceAndMayRemoveAnother) {
    HostObserver second;
    engine.RegisterObserver(&reports);
    engine.RegisterObserver(&second);
    engine.NotifyEngineObserver({.seq = 1});
    reports.afterReport = [&] { engine.UnregisterObserver(&second); };
    engine.NotifyEngineObserver({.seq = 2});
    for (const int seq : {1, 2}) EXPECT_EQ(reports.Next().seq, seq);
    EXPECT_EQ(second.Next().seq, 1);
    EXPECT_TRUE(second.Empty());
}

}  // namespace
