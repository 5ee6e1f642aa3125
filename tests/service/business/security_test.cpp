#include "service/business/hex_text.h"
#include "service/business/security/account_exchanges.h"
#include "service/business/security/password_login.h"
#include "service/business/security/token_exchange.h"
#include "service/business/security/verify_code.h"
#include "tests/service/business/online_fixture.h"
#include "tests/support/hex.h"

namespace test {
namespace {

using namespace Business;
using Login = std::shared_ptr<CBusinessAuthorizeW>;

class SecurityTest : public OnlineFixture {
protected:
    SecurityTest() { CBusinessAuthorizeW::m_time_diff = 0; }

    Login RunLogin() { return Run<CBusinessAuthorizeW>(kAccount, known::PasswordHash()); }

    // An exchange of the account, with a login behind it.
    template <class Exchange>
    std::pair<std::shared_ptr<Exchange>, Login> RunChain(const std::string& account = known::kName) {
        auto exchange = reports.Make<Exchange>(_tagLumoUin{AccountKind::Framework, account});
        Login login = reports.Make<CBusinessAuthorizeW>(kAccount, known::PasswordHash());
        exchange->SetNext(login);
        manager.AddBusiness(exchange);
        return {exchange, login};
    }

    // The call for a code is reported just before its business is back in the running map.
    BusinessPtr TakeWaiting(int32_t seq) {
        BusinessPtr waiting;
        EXPECT_TRUE(Eventually([&] { return (waiting = manager.PopupRunningBusiness(seq)) != nullptr; }));
        return waiting;
    }

    BusinessPtr SendCode(const _tagVerifyCode& asked, const std::string& typed) {
        auto answer = reports.Make<CBusinessSendVerifyCode>(kAccount, asked.pictureId, typed, asked.seq,
                                                            asked.verifyValue, asked.requestId, kLoginCommand);
        answer->SetResponseBusiness(TakeWaiting(asked.seq));
        manager.AddBusiness(answer);
        return answer;
    }

    BusinessPtr Refresh(const _tagVerifyCode& asked) {
        auto answer = reports.Make<CBusinessRefreshVerifyPic>(kAccount, asked.seq, asked.verifyValue, asked.requestId,
                                                              kLoginCommand);
        answer->SetRealBusiness(TakeWaiting(asked.seq));
        manager.AddBusiness(answer);
        return answer;
    }

    _tagVerifyCode ExpectPicture(const BusinessPtr& business) {
        return reports.Expect(business, kResultVerifyCode).Data<_tagVerifyCode>();
    }

    void AskForPictures(bool AccessScript::*at) {
        server.Script([at](AccessScript& script) { script.*at = true; });
    }
};

TEST_F(SecurityTest, LoginYieldsTicketsSignaturesAndProfile) {
    const Login login = reports.Make<CBusinessAuthorizeW>(kAccount, known::PasswordHash());
    login->SetExchangeData("xd");
    manager.AddBusiness(login);
    EXPECT_FALSE(reports.Expect(login, kResultOk).data.has_value());

    const _tagAUTH_DATA& auth = login->GetAuthData();
    EXPECT_EQ(auth.account, known::kNumber);
    EXPECT_EQ(auth.KeyInfo(), (_tagKeyInfo{known::kInnerTicket, known::kOuterTicket, known::kBodyKey, ""}));
    EXPECT_EQ(auth.accountTicket, known::kListTicket);
    EXPECT_TRUE(Decipher(auth.keyBlock, auth.s2));
    EXPECT_EQ(login->GetMiniA2(), known::kMiniA2);
    const LoginProfile& profile = login->GetProfile();
    EXPECT_EQ(std::tie(profile.faceId, profile.gender, profile.age, profile.nickname, profile.mainAccountValue,
                       profile.mainAccountText),
              std::tie(known::kFaceId, known::kGender, known::kAge, known::kNickname, known::kMainAccountValue,
                       known::kMainAccountText));

    const AccessRequest request = LastRequest(kLoginCommand);
    EXPECT_EQ(request.servant + "." + request.function, "test.cmdstr");
    EXPECT_EQ(request["RequestHeader"][5].number, kAppId);
    const AccessAttribute& sent = request.attributes.at("RequestAuthZylogin");
    EXPECT_EQ(sent.type, "Security.RequestAuthZylogin");
    EXPECT_EQ(sent.encoded, Hex("0A 0D000050") + sent.value[0].bytes + Hex("1001 2001 3D000C 4C 5D000002 7864 0B"));
    EXPECT_TRUE(Ends(login));
}

TEST_F(SecurityTest, SecondSuccessCodeLeavesTheAccountTicketOut) {
    AnswerWith(kResultAlsoOk);
    const Login login = RunLogin();
    reports.Expect(login, kResultOk);
    EXPECT_EQ(login->GetAuthData().outerTicket, known::kOuterTicket);
    EXPECT_EQ(login->GetAuthData().accountTicket, "");
}

TEST_F(SecurityTest, RefusalCarriesTheServersText) {
    for (const std::string& hash : {known::PasswordHash("wrong"), std::string()}) {
        const Login login = Run<CBusinessAuthorizeW>(kAccount, hash);
        EXPECT_EQ(reports.Expect(login, known::kWrongPassword).Data<std::string>(), "wrong password");
    }
}

TEST_F(SecurityTest, BrokenLoginRepliesAreErrors) {
    const std::string zeroKey(16, '\0');
    const auto blocks = [](const std::string& tickets, const std::string& keys) {
        return [=](AccessReply& reply) {
            reply.Field("RespondHeader", 6) = WireValue::Blob(tickets);
            reply.Field("RespondHeader", 7) = WireValue::Blob(keys);
        };
    };
    const std::pair<std::function<void(AccessReply&)>, int32_t> cases[] = {
        {blocks(Encipher(Hex("00000005 01 02030405"), zeroKey), ""), kResultOk},
        {blocks(Encipher(Hex("00000005 01 020304"), zeroKey), ""), kErrorBadTickets},
        {blocks(Encipher(Hex("00000004 02030405"), zeroKey), ""), kErrorBadTickets},
        {blocks(Encipher(Hex("FFFFFFFF 01 02030405"), zeroKey), ""), kErrorBadTickets},
        {blocks(Encipher(Hex("00000005 01 02030405"), zeroKey), Encipher(zeroKey, zeroKey)), kErrorBadTickets},
        {blocks("", ""), kErrorBadTickets},
        {[](AccessReply& reply) { reply.attributes.erase("RespondHeader"); }, kErrorNoReplyHeader},
        {[](AccessReply& reply) { reply.payload = "ab"; }, kErrorNoReplyHeader},
    };
    for (const auto& [change, code] : cases) {
        Amend(change);
        reports.Expect(RunLogin(), code);
    }
}

TEST_F(SecurityTest, LoginCorrectsItsClockSilentlyAndKeepsItsChain) {
    server.Script([](AccessScript& script) { script.clockAheadSeconds = 5000; });
    const Login login = reports.Make<CBusinessAuthorizeW>(kAccount, known::PasswordHash());
    const Login next = reports.Make<CBusinessAuthorizeW>(kAccount, known::PasswordHash());
    login->SetNext(next);
    manager.AddBusiness(login);
    reports.Expect(login, kResultOk);
    reports.Expect(next, kResultOk);

    const std::vector<AccessRequest> sent = server.Requests(kLoginCommand);
    ASSERT_EQ(sent.size(), 3u);
    EXPECT_EQ(sent[0]["RequestGetServerTime"][0].number, time.now);
    EXPECT_NEAR(sent[1]["RequestGetServerTime"][0].number, time.now + 5000, 30);
    EXPECT_EQ(sent[1]["RequestHeader"][2].number, sent[0]["RequestHeader"][2].number + 1);
    EXPECT_EQ(sent[1].seq, sent[0].seq);
}

TEST_F(SecurityTest, SecondClockCorrectionKeepsTheChainToo) {
    server.Script([](AccessScript& script) { script.clockAheadSeconds = 5000; });
    Amend([first = true](AccessReply& reply) mutable {
        if (std::exchange(first, false)) reply.attributes.erase("RespondGetServerTime");
    });
    const Login login = reports.Make<CBusinessAuthorizeW>(kAccount, known::PasswordHash());
    const Login next = reports.Make<CBusinessAuthorizeW>(kAccount, known::PasswordHash());
    login->SetNext(next);
    manager.AddBusiness(login);
    reports.Expect(login, kResultOk);
    reports.Expect(next, kResultOk);
    EXPECT_EQ(login->GetSendCount(), 3);
}

TEST_F(SecurityTest, LoginWaitsThroughNewPicturesUntilTheCodeIsRight) {
    AskForPictures(&AccessScript::pictureAtLogin);
    const Login login = RunLogin();
    const _tagVerifyCode first = ExpectPicture(login);
    EXPECT_EQ(std::tie(first.firstText, first.pictureId, first.picture, first.seq),
              std::tuple(known::kPictureHint, known::PictureId(1), known::Picture(1), login->GetSeq()));

    time.now += 20;
    EXPECT_TRUE(Ends(Refresh(first)));
    const _tagVerifyCode second = ExpectPicture(login);
    EXPECT_EQ(std::tie(second.firstText, second.picture, second.seq),
              std::tuple(known::kPictureHint, known::Picture(2), login->GetSeq()));
    EXPECT_EQ(LastRequest(kLoginCommand).attributes["RequestRefreshVPic"].encoded, Hex("0A 0001 1001 0B"));

    // Each picture has restarted the login's deadline.
    time.now += 20;
    manager.OnTimerProc();
    SendCode(second, "nope");
    const _tagVerifyCode third = ExpectPicture(login);
    EXPECT_EQ(std::tie(third.firstText, third.picture), std::tuple("", known::Picture(3)));

    SendCode(third, known::kPictureCode);
    reports.Expect(login, kResultOk);
    EXPECT_EQ(login->GetAuthData().bodyKey, known::kBodyKey);
    EXPECT_TRUE(Ends(login));
}

TEST_F(SecurityTest, AnyOtherEndOfAnAnswerEndsTheWaitingLogin) {
    AskForPictures(&AccessScript::pictureAtLogin);
    Login logins[3];
    std::vector<_tagVerifyCode> asked;
    for (Login& login : logins) {
        login = RunLogin();
        asked.push_back(ExpectPicture(login));
    }

    AnswerWith(kResultAlsoOk);
    SendCode(asked[0], known::kPictureCode);
    reports.Expect(logins[0], kResultAlsoOk);

    AnswerWith(kResultOk);
    reports.Expect(Refresh(asked[1]), kResultOk);

    Amend([](AccessReply& reply) { reply.silent = true; });
    SendCode(asked[2], known::kPictureCode);
    server.AwaitRequests(kLoginCommand, 6);
    time.now += 30;
    manager.OnTimerProc();
    reports.Expect(logins[2], kErrorExpired);
    for (const Login& login : logins) EXPECT_TRUE(Ends(login));
}

TEST_F(SecurityTest, AnswersToAPictureCarryTheRepliesRequestIdEvenWhenItIsMinusOne) {
    constexpr int32_t kUnsetId = -1;
    constexpr int32_t kBadRequest = 255;  // the server's, for an answer to a picture that it did not show
    AskForPictures(&AccessScript::pictureAtLogin);
    Amend([](AccessReply& reply) { reply.Field("RespondHeader", 2) = WireValue::Number(kUnsetId); });
    const std::function<void(const _tagVerifyCode&)> answers[] = {
        [this](const _tagVerifyCode& asked) { Refresh(asked); },
        [this](const _tagVerifyCode& asked) { SendCode(asked, known::kPictureCode); },
    };
    for (const auto& answer : answers) {
        const Login login = RunLogin();
        const _tagVerifyCode asked = ExpectPicture(login);
        ASSERT_EQ(asked.requestId, kUnsetId);
        answer(asked);
        reports.Expect(login, kBadRequest);
        const AccessRequest sent = LastRequest(kLoginCommand);
        EXPECT_EQ(sent["RequestHeader"][2].number, kUnsetId);
        EXPECT_EQ(sent["RequestHeader"][3].number, asked.verifyValue);
    }
}

TEST_F(SecurityTest, NameExchangeReportsTheNumberAndThenTheLoginRuns) {
    const auto [exchange, login] = RunChain<CBusinessNameExchangeUin>();
    EXPECT_EQ(reports.Expect(exchange, kResultOk).Data<std::string>(), known::kNumber + ";" + known::kExchangeData);
    reports.Expect(login, kResultOk);

    AccessRequest request = server.Requests(kLoginCommand).at(0);
    EXPECT_EQ(request.HeaderCommand(), 13);
    EXPECT_EQ(request.accountKind, 2);
    EXPECT_EQ(request.attributes["RequestNameExchangeUin"].encoded, Hex("0A 0001 1001 2D000C 0B"));
}

TEST_F(SecurityTest, AcceptedCodeWithBrokenTicketsFailsOnceAndEndsTheChain) {
    AskForPictures(&AccessScript::pictureAtLogin);
    const Login login = reports.Make<CBusinessAuthorizeW>(kAccount, known::PasswordHash());
    const Login next = reports.Make<CBusinessAuthorizeW>(kAccount, known::PasswordHash());
    login->SetNext(next);
    manager.AddBusiness(login);
    const _tagVerifyCode asked = ExpectPicture(next);

    Amend([](AccessReply& reply) { reply.Field("RespondHeader", 6) = WireValue::Blob("broken"); });
    EXPECT_TRUE(Ends(SendCode(asked, known::kPictureCode)));
    reports.Expect(next, kErrorBadTickets);
    EXPECT_EQ(next->GetSendCount(), 0);
}

TEST_F(SecurityTest, FailedExchangeIsReportedOnceByTheLoginWhichIsNotSent) {
    const auto [exchange, login] = RunChain<CBusinessNameExchangeUin>("stranger");
    reports.Expect(login, known::kUnknownAccount);
    EXPECT_EQ(exchange->GetExchangedAccount(), known::kNumber);
    EXPECT_TRUE(Ends(exchange));
    EXPECT_EQ(login->GetSendCount(), 0);
}

TEST_F(SecurityTest, AcceptedCodeLetsTheExchangesChainGoOn) {
    AskForPictures(&AccessScript::pictureAtExchange);
    const auto [exchange, login] = RunChain<CBusinessNameExchangeUin>();
    const _tagVerifyCode asked = ExpectPicture(login);
    EXPECT_EQ(asked.seq, exchange->GetSeq());
    SendCode(asked, known::kPictureCode);
    reports.Expect(exchange, kResultOk);
    reports.Expect(login, kResultOk);
}

TEST_F(SecurityTest, ObserverCanEndTheChainFromTheExchangesSuccess) {
    reports.onReport = [this](CBusinessBase& business, const _tagBusinessInfo& info) {
        if (info.code == kResultOk) manager.NotifyAsync(business.shared_from_this(), kErrorEmptyExchange);
    };
    for (const bool afterPicture : {false, true}) {
        if (afterPicture) AskForPictures(&AccessScript::pictureAtExchange);
        const auto [exchange, login] = RunChain<CBusinessNameExchangeUin>();
        if (afterPicture) SendCode(ExpectPicture(login), known::kPictureCode);
        reports.Expect(exchange, kResultOk);
        reports.Expect(login, kErrorEmptyExchange);
        EXPECT_TRUE(Ends(login));
        EXPECT_EQ(login->GetSendCount(), 0);
    }
}

TEST_F(SecurityTest, QuilletExchangeByResult) {
    auto [exchange, login] = RunChain<CBusinessQuilletExchangeUin>();
    EXPECT_EQ(reports.Expect(exchange, kResultOk).Data<std::string>(), known::kNumber);
    reports.Expect(login, kResultOk);
    EXPECT_EQ(server.Requests(kLoginCommand).at(0).attributes["QlExchangeUinPara"].encoded, Hex("0A 0C 0B"));

    AnswerWith(kResultAlsoOk);
    reports.Expect(RunChain<CBusinessQuilletExchangeUin>().second, kResultOk);

    AnswerWith(kResultVerifyCode);
    std::tie(exchange, login) = RunChain<CBusinessQuilletExchangeUin>();
    EXPECT_EQ(ExpectPicture(login).seq, exchange->GetSeq());
    EXPECT_FALSE(reports.Expect(login, kResultVerifyCode).data.has_value());
    EXPECT_EQ(TakeWaiting(exchange->GetSeq()), exchange);
}

TEST_F(SecurityTest, FrameworkExchangeStartsTheLoginDespiteAPictureAndLaterExpiresAlone) {
    AskForPictures(&AccessScript::pictureAtExchange);
    const auto [exchange, login] = RunChain<CBusinessZepExchangeUin>();
    EXPECT_EQ(ExpectPicture(login).picture, "");
    EXPECT_EQ(reports.Expect(exchange, kResultOk).Data<_tagZepExchangeResult>().account, known::kNumber);
    reports.Expect(login, kResultOk);

    manager.MoveToRunningQueue(TakeWaiting(exchange->GetSeq()));
    time.now += 30;
    manager.OnTimerProc();
    reports.Expect(exchange, kErrorExpired);
}

TEST_F(SecurityTest, FrameworkExchangeYieldsExchangeDataOnlyOnResultZero) {
    const auto exchange = Run<CBusinessZepExchangeUin>(kAccount);
    EXPECT_EQ(reports.Expect(exchange, kResultOk).Data<_tagZepExchangeResult>().exchangeData, known::kExchangeData);
    EXPECT_EQ(LastRequest(kLoginCommand).attributes["RequestZepAccountExchangeUin"].encoded,
              Hex("0A 0001 1001 2D000C 0B"));

    AnswerWith(kResultAlsoOk);
    const Login login = RunChain<CBusinessZepExchangeUin>().second;
    const auto failure = reports.Expect(login, kResultAlsoOk).Data<_tagZepExchangeResult>();
    EXPECT_EQ(failure.account + failure.exchangeData, "");
}

TEST_F(SecurityTest, TokenExchangeUsesTheStoredKeysAndKeepsTheCallersAttributes) {
    const _tagAUTH_DATA stored{.account = known::kNumber,
                               .innerTicket = known::kInnerTicket,
                               .outerTicket = known::kOuterTicket,
                               .bodyKey = known::kBodyKey};
    manager.LoadSsoKeyInfo({{"any key", stored}});
    kel::UniPacket packet;
    packet.put("extra", int32_t{5});
    PutRecord(packet, Security::RequestCustomSig{.firstNumber = 1});
    const auto exchange = reports.Make<CBusinessExchangeToken>(kAccount, _tagCustomSigReqInfo{INT32_MIN});
    exchange->SetRequestPacket(packet);
    manager.AddBusiness(exchange);

    const auto info = reports.Expect(exchange, kResultOk).Data<_tagCustomSignatureInfo>();
    EXPECT_EQ(std::tie(info.value1, info.value2, info.data), std::tuple(11, 12, "reserve"));
    ASSERT_EQ(info.signatures.size(), 1u);
    EXPECT_EQ(std::tie(info.signatures[0].type, info.signatures[0].signature), std::tuple(3, known::kA8));
    AccessRequest request = LastRequest(kExchangeTokenCommand);
    EXPECT_EQ(request.HeaderCommand(), 9);
    EXPECT_EQ(request["extra"].number, 5);
    EXPECT_EQ(request.attributes["RequestCustomSig"].encoded, Hex("0A 030000000080000000 1C 2D000C 0B"));

    AnswerWith(kResultAlsoOk);
    reports.Expect(Run<CBusinessExchangeToken>(kAccount, _tagCustomSigReqInfo{}), kResultOk);

    AnswerWith(kResultVerifyCode);
    const auto held = Run<CBusinessExchangeToken>(kAccount, _tagCustomSigReqInfo{});
    EXPECT_EQ(ExpectPicture(held).seq, held->GetSeq());
    EXPECT_FALSE(reports.Expect(held, kResultVerifyCode).data.has_value());
    EXPECT_EQ(TakeWaiting(held->GetSeq()), held);
}

TEST(HexTextTest, ConvertsBothWays) {
    common::Bytes bytes{0};
    EXPECT_FALSE(StrToBuf2("abc", bytes));
    EXPECT_TRUE(StrToBuf2("0aFf", bytes));
    EXPECT_EQ(BufToHexStr(bytes), "000aff");
}

}  // namespace
}  // namespace test
