#include "service/engine/zep_engine_interface.h"

#include "service/transport/global_data.h"
#include "tests/service/engine/engine_fixture.h"
#include "tests/support/hex.h"

namespace {

using namespace test;
using namespace std::chrono_literals;

struct FacadeTest : EngineFixture {
    FacadeTest() { Init(); }
    ~FacadeTest() override { CGlobalData::getInstance()->setNetType(CGlobalData::kNetWifi); }

    void Init() {
        facade.Init(kAppId, false, "device", "46001", dir.Path(), &socket, &time);
        facade.RegisterObserver(&reports);
    }
    int32_t LogIn() { return facade.AuthLogin(known::kNumber, known::PasswordHash(), kTimeOut); }
    int32_t Answer(const _tagVerifyCode& code) {
        return facade.SendVerifyCode(known::kNumber, "login.auth", code.seq, code.requestId, code.pictureId,
                                     code.verifyValue, known::kPictureCode, kTimeOut);
    }

    CZepEngineInterface facade;
};

TEST_F(FacadeTest, ALoginsDataOutlastsTheEngineAndBuysSignatures) {
    EXPECT_FALSE(CGlobalData::getInstance()->isWifi());
    EXPECT_FALSE(facade.CheckSig(known::kNumber));
    LogIn();
    ASSERT_EQ(reports.Next().result, 0);
    facade.UnInit();
    Init();

    ZepAuthData data;
    ZepUserSimpleInfo user;
    EXPECT_TRUE(facade.GetAuthData(known::kNumber, data) && facade.GetUserSimpleInfo(known::kNumber, user));
    EXPECT_FALSE(facade.GetAuthData("other", data) || facade.GetUserSimpleInfo("other", user));
    EXPECT_EQ(std::tie(data.a2, data.sessionId), std::tie(known::kInnerTicket, known::kListTicket));
    EXPECT_EQ(user.faceId, known::kFaceId);

    const int32_t seq = facade.GetSigs(7, known::kNumber, kTimeOut);
    const HostReport report = reports.Next();
    EXPECT_EQ(std::tie(report.seq, report.result, report.serviceCmd), std::tuple(seq, 0, "login.chgTok"));
    const AccessRequest request = server.Requests("login.chgTok").at(0);
    EXPECT_EQ(request.attributes.at("AppidList").type, "Security.AppidList");
    EXPECT_EQ(request.attributes.at("AppidList").encoded, Hex("0A 0C 19 00 02 02 07 00 01 01 02 00 20 24 01 0B"));
    EXPECT_EQ(request["RequestCustomSig"][0].number, 1032);
    EXPECT_EQ(server.Requests("ConfigService.ClientReq").size(), 2u);
}

TEST_F(FacadeTest, ACodeThatComesWhileItIsStillBeingAskedForFindsItsChain) {
    server.Script([](AccessScript& script) { script.pictureAtExchange = true; });
    reports.afterReport = [] { std::this_thread::sleep_for(50ms); };
    const int32_t login = LogIn();
    const HostReport asked = reports.Next();
    EXPECT_EQ(asked.seq, login);
    EXPECT_EQ(asked.verifyCode.seq, login - 1);

    EXPECT_EQ(Answer(asked.verifyCode), login);
    const HostReport done = reports.Next();
    EXPECT_EQ(std::tie(done.seq, done.result), std::tuple(login, 0));
    EXPECT_EQ(Answer(asked.verifyCode), kZepNobodyWaits);
}

TEST_F(FacadeTest, UnInitInTheMiddleOfRequestsReportsNothing) {
    server.Script([](AccessScript& script) {
        script.amend = [](const AccessRequest&, AccessReply& reply) { reply.silent = true; };
    });
    for (int i = 0; i < 10; ++i) LogIn();
    ASSERT_FALSE(server.AwaitRequests("login.auth").empty());
    EXPECT_TRUE(facade.IsConnectEnd() && facade.IsNetworkOK());
    facade.UnInit();
}

}  // namespace
