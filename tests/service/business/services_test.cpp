#include "service/business/account/register_and_search.h"
#include "service/business/config/gray_check.h"
#include "service/business/config/server_list.h"
#include "service/business/custom_message.h"
#include "tests/service/business/online_fixture.h"
#include "tests/support/hex.h"

namespace test {
namespace {

using namespace Business;

const _tagLumoUin kNobody{AccountKind::Framework, " "};
const _tagLumoUin kDigits{AccountKind::Framework, "12345"};

class ServicesTest : public OnlineFixture {
protected:
    ~ServicesTest() override { CGlobalData::getInstance()->setNetType(CGlobalData::kNetWifi); }

    std::string StoredList() { return store.config.getConfig("__loginSdk_ssolist"); }
};

TEST_F(ServicesTest, ServerListIsReportedAndStoredWithTheOwnNetworkFirst) {
    server.Script([](AccessScript& script) {
        script.mobileServers = {{"m", 1, 2, 5}, {"evil;socket", 9}, {"two words", 9}};
        script.wifiServers = {{"w", 2, 0}};
    });
    auto business = Run<CBusinessGetServerList>(kNobody);
    EXPECT_EQ(reports.Expect(business, kResultOk).Data<MNetwork::EndpointList>(),
              (MNetwork::EndpointList{{.host = "w", .port = 2}, {.host = "m", .port = 1}}));
    ASSERT_TRUE(Ends(business));
    EXPECT_EQ(StoredList(), "http w 2 00000 1 0;socket m 1 11111 1 5;");
    AccessRequest request = LastRequest("ConfigService.ClientReq");
    EXPECT_EQ(request.servant + "/" + request.function, "KLumo.ConfigService.ConfigServantObj/ClientReq");
    EXPECT_EQ(request.attributes["GetServerListReq"].encoded, Hex("0A 190001 060120 2C 3001 4605 3436303032 5064 0B"));

    CGlobalData::getInstance()->setNetType(CGlobalData::kNetMobile);
    business = Run<CBusinessGetServerList>(kNobody);
    reports.Expect(business, kResultOk);
    ASSERT_TRUE(Ends(business));
    EXPECT_EQ(StoredList(), "socket m 1 11111 1 5;http w 2 00000 1 0;");
    request = LastRequest("ConfigService.ClientReq");
    EXPECT_EQ(request["GetServerListReq"][2].number, 7);
    EXPECT_EQ(request["GetServerListReq"][5].number, 1);
}

TEST_F(ServicesTest, ReplyWithoutAUsableListChangesNothing) {
    store.config.setConfig("__loginSdk_ssolist", "old");
    server.Script([](AccessScript& script) { script.wifiServers = {{"w", 2}}; });
    const std::function<void(AccessReply&)> changes[] = {
        [](AccessReply& reply) { reply.attributes.erase("iCmdType"); },
        [](AccessReply& reply) { reply.Field("GetServerListResV2", 1) = WireValue::Number(0); },
        [](AccessReply& reply) { reply.Field("GetServerListResV2", 3).items.clear(); },
        [](AccessReply& reply) { reply.Field("GetServerListResV2", 3).items[0].fields[1].bytes = "a b"; },
    };
    for (const auto& change : changes) {
        Amend(change);
        ASSERT_TRUE(Ends(Run<CBusinessGetServerList>(kNobody)));
        EXPECT_EQ(StoredList(), "old");
    }
}

TEST_F(ServicesTest, GrayCheckReportsTheAnswerAsItsCode) {
    for (const int answer : {0, 1, -1}) {
        server.Script([answer](AccessScript& script) { script.grayResult = answer; });
        reports.Expect(Run<CBusinessGrayUinCheck>(kDigits, 100), answer);
    }
    AccessRequest request = LastRequest("GrayUinPro.Check");
    EXPECT_EQ(request.servant + "/" + request.function, "KLumoConfig/GrayUinCheckReq");
    EXPECT_EQ(request.attributes["req"].encoded, Hex("0A 1064 2605 3132333435 0B"));
}

TEST_F(ServicesTest, RegistrationSendsThePasswordEnciphered) {
    const auto business = Run<CBusinessRegisterZepAccount>(kDigits, "secret");
    const auto result = reports.Expect(business, kResultOk).Data<_tagRegAccountResult>();
    EXPECT_EQ(result.account, (_tagAccountEntry{"12345", "second", "third", 1}));
    EXPECT_EQ(result.lastText, "secret");

    AccessRequest request = LastRequest("account.reg");
    EXPECT_EQ(request.servant + "/" + request.function, "AccountServer/ReqAccount");
    const std::string id = EncodeFields({{2, WireValue::Number(business->GetBusinessId())}});
    EXPECT_EQ(request.attributes["RequestHeader"].encoded,
              Hex("0A 0001 1003") + id + Hex("3C 4605 3132333435 5064 6600 760131 8600 0B"));
    const std::string cipher = request["RequestRegAccount"][3].bytes;
    EXPECT_EQ(request.attributes["RequestRegAccount"].encoded,
              Hex("0A 0001 1001 2C 3D000010") + cipher + Hex("4D000010") + cipher + Hex("5D000001 30 0B"));
}

TEST_F(ServicesTest, SearchListsTheAccountsFound) {
    const auto business = Run<CBusinessSearchZepAccount>(kNobody, "ab", -1, 20u);
    const auto result = reports.Expect(business, kResultOk).Data<_tagSearchAccountResult>();
    EXPECT_EQ(std::tie(result.firstNumber, result.secondNumber), std::tuple(-1, 20));
    EXPECT_EQ(result.entries,
              (std::vector<_tagAccountEntry>{{"ab1", "second", "third", 1}, {"ab2", "second", "third", 2}}));
    AccessRequest request = LastRequest("account.search");
    EXPECT_EQ(request.HeaderCommand(), 8);
    EXPECT_EQ(request.attributes["RequestSearchAccount"].encoded, Hex("0A 0300000000FFFFFFFF 1014 26026162 0B"));
}

TEST_F(ServicesTest, AccountServerFailuresEndTheBusiness) {
    const auto expectBoth = [this](int32_t code) {
        reports.Expect(Run<CBusinessRegisterZepAccount>(kDigits, "secret"), code);
        const auto search = Run<CBusinessSearchZepAccount>(kNobody, "ab", 0, 0u);
        EXPECT_FALSE(reports.Expect(search, code).data.has_value());
        EXPECT_TRUE(Ends(search));
    };
    AnswerWith(-1);
    expectBoth(-1);
    AnswerWith(kResultVerifyCode);
    expectBoth(kErrorAccountVerifyCode);
    Amend([](AccessReply& reply) { reply.attributes.erase("RespondHeader"); });
    expectBoth(kErrorNoReplyHeader);
}

TEST_F(ServicesTest, CustomMessagePassesBytesThroughUnderTheAccountsKey) {
    manager.AddSsoKeyInfo(known::kNumber, {"inner", "outer", known::kBodyKey, "cookie"});
    const std::string body = Hex("00000002 00 FF");
    const auto business = Run<CBusinessCustomMessage>(known::kNumber, "my.command", body);
    EXPECT_EQ(reports.Expect(business, kResultOk).Data<std::string>(), "echo:" + body);
    const AccessRequest request = LastRequest("my.command");
    EXPECT_EQ(std::tie(request.cipher, request.innerTicket, request.outerTicket, request.cookie, request.deviceId),
              std::tuple(kAccountKeyBody, "inner", "outer", "cookie", "device"));
}

}  // namespace
}  // namespace test
