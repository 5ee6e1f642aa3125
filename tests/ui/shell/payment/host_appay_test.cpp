/*
 * Runs the payment bridge against a web peer that plays the order server and a Java host that
 * plays the payment screen. The fixture is itself the bridge's observer: its callbacks turn each
 * answer into one line of text, which the tests await and compare. An order is requested, its raw
 * request taken, an answer or a closed connection returned, and the stage stepped until news is
 * heard. News must arrive on the thread that built the fixture.
 */
#include "ui/shell/payment/host_appay.h"

#include <gmock/gmock.h>

#include <thread>

#include "common/strings.h"
#include "platform/java/host_calls.h"
#include "tests/support/files/scoped_settings.h"
#include "tests/support/jvm/account_sdk.h"
#include "tests/support/jvm/jvm.h"
#include "tests/support/log_capture.h"
#include "tests/support/net/web_peer.h"
#include "tests/support/practice/practice_rig.h"
#include "tests/support/stage/stage.h"

namespace {

using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

class Payment : public test::JvmTest, public AppayObserver {
protected:
    // Detaches the observer while the fixture can still be called; its members go after this.
    ~Payment() override { bridge->setObserver(nullptr); }

    void NotifyOrderUrlReqEvent(OrderStatus status, int code, const _DownloadOrderURLResponse& reply) override {
        Hear(common::Format("%d/%d result=%d url=%s text=%s token=%s uin=%u", static_cast<int>(status), code,
                            reply.result, reply.url.c_str(), reply.resultstr.c_str(), reply.tokenid.c_str(),
                            reply.uin));
    }
    void PayGameNeedLogin() override { Hear("need login"); }
    void PayGameServiceCallBack(int result, const std::string& text, int extra) override {
        Hear(common::Format("%d %s %d", result, text.c_str(), extra));
    }
    // Holds one piece of news at a time; a later one replaces it.
    void Hear(std::string news) {
        EXPECT_EQ(std::this_thread::get_id(), mainThread);
        heard = std::move(news);
    }

    std::string AwaitNews() {
        stage.WaitUntil([&] { return !heard.empty(); });
        // Empties the slot as it returns, so the next wait cannot be met by old news. If nothing
        // came, the result is an empty string.
        return std::exchange(heard, {});
    }
    std::string Order(int accountType = 1) {
        // The space, hyphen and asterisk are there to show how values are encoded in the query.
        bridge->RequestPayGoodsOrderUrl({"10001", "secret", 242003, "20 05", 1, "pc-2*1", accountType});
        return web.TakeRequest();
    }
    std::string OrderAnsweredWith(const std::string& body, int status = 200) {
        // The request itself is of no interest here, but it has to be taken before the peer can
        // answer.
        Order();
        web.Answer(status, body);
        return AwaitNews();
    }

    const std::thread::id mainThread = std::this_thread::get_id();
    std::string heard;
    test::LogCapture log;
    test::WebPeer web;
    test::ScopedSettings settings{{.refererHost = "hall.test", .orderHost = web.Host()}};
    test::Stage stage;
    // Declared last because it needs what stands above it: the settings that name the peer as the
    // order host, and the stage.
    engine::Ref<Appay> bridge = CreateHostAppay(this);
};

TEST_F(Payment, TheOrderCarriesItsQueryAndHeadersAndIsNeverLogged) {
    const std::string request = Order();
    // The encoding turns the space into %20, the hyphen into %2D and the asterisk into %2A.
    EXPECT_THAT(request, StartsWith("GET /cgi-bin/TalvikJoyalVAD/Mobile_StartBuyReq?openid=10001&openkey=secret"
                                    "&goodsindex=242003&channel=20%2005&pfkey=1&pf=pc%2D2%2A1 HTTP"));
    EXPECT_THAT(request, HasSubstr("\r\nreferer:http://hall.test/client/242/64/0\r\n"
                                   "Cookie:accesstoken=;accounttype=0;appid=;channelid=;clientip=;clienttype=64;"
                                   "gameid=242;openid=10001;skey=;systemversion=;uin=\r\n"));
    // A lost connection is reported as status 1 with code 10000. The failed order must not put the
    // key in the log either.
    web.Close();
    EXPECT_THAT(AwaitNews(), StartsWith("1/10000"));
    EXPECT_THAT(log.Lines(), Not(testing::Contains(HasSubstr("secret"))));

    // With account type 2, the key is sent empty although one was given.
    EXPECT_THAT(Order(2), HasSubstr("&openkey=&goodsindex="));
}

TEST_F(Payment, AReplyKeepsTheFieldsThatItLacksButNeverTheAddress) {
    EXPECT_EQ(OrderAnsweredWith(R"({"result":0, /* fine */ "resultstr":"ok","url":"a","tokenid":7,"uin":4000000000})"),
              "3/0 result=0 url=a text=ok token=7 uin=4000000000");
    // The token is missing, the text is an array and the uin is negative, so all three keep their
    // earlier values.
    EXPECT_EQ(OrderAnsweredWith(R"({"result":0,"url":"b","resultstr":[],"uin":-1})"),
              "3/0 result=0 url=b text=ok token=7 uin=4000000000");
    // The body of a 503 is not read: the address is still b, not c.
    EXPECT_THAT(OrderAnsweredWith(R"({"result":0,"url":"c"})", 503), StartsWith("2/503 result=0 url=b "));
    // An accepted reply without an address clears the old one, so an earlier order's address
    // cannot be used for this one.
    EXPECT_THAT(OrderAnsweredWith(R"({"result":0})"), StartsWith("3/0 result=0 url= "));
}

TEST_F(Payment, AReplyWithoutAResultIsAFailure) {
    const std::string replies[] = {
        "", "<html>", "[0]", "{}", R"({"result":"0"})", R"({"result":1e30})", std::string(2000, '[')};
    for (const std::string& reply : replies) {
        // Stores an address first, so that the empty one below shows that the bad reply cleared
        // it.
        OrderAnsweredWith(R"({"result":0,"url":"earlier"})");
        EXPECT_THAT(OrderAnsweredWith(reply), StartsWith("3/0 result=-1 url= ")) << reply.substr(0, 20);
    }
}

TEST_F(Payment, TheHostAnswersLaterAndOnTheMainThread) {
    const std::pair<PaymentRequest, const char*> cases[] = {
        {{.openkey = "key", .url = "%2Forder", .goodsIndex = 242001, .accountType = 1}, "0 支付成功 242001"},
        {{.openkey = "key", .goodsIndex = 242002}, "-1 订单无效 242002"},
        {{.openkey = "key", .url = "%2Forder", .accountType = 2}, "need login"},
    };
    for (const auto& [payment, answer] : cases) {
        bridge->LaunchSaveGoodsView(payment);
        // Nothing may be heard inside the call itself; the answer comes only once the stage is
        // stepped.
        EXPECT_EQ(heard, "");
        EXPECT_EQ(AwaitNews(), answer);
    }
}

TEST_F(Payment, TheSessionKeyTextComesWithALogin) {
    const test::TempDir saves;
    ASSERT_TRUE(test::PracticeRig::StartAccountService(saves.Path()));
    EXPECT_EQ(host::GetSkey(), "");

    jni::Class::Find("com/vistro/LxLoginAdapter/LxLoginManager")
        .Call<jni::Object>("GetInstance", "()Lcom/vistro/LxLoginAdapter/LxLoginManager;")
        ->Call("Login", "(JILjava/lang/String;Ljava/lang/String;)V", int64_t{1}, 0, std::string("10001"),
               std::string("password"));
    // The login is finished by the SDK on its own time, so the key is read only after this wait.
    test::AwaitSdk();
    EXPECT_THAT(host::GetSkey(), testing::MatchesRegex("[0-9a-f]{32}"));
}

}  // namespace
