// The core's web services and their clients, against a web host on loopback.
#include <json/value.h>

#include "hall/api/lumo_login_info.h"
#include "hall/core/web/json_reply.h"
#include "hall/transport/monitor/monitor_jni.h"
#include "hall/transport/monitor/monitor_service.h"
#include "tests/hall/core/core_fixture.h"
#include "tests/support/files/scoped_settings.h"
#include "tests/support/jvm/jvm.h"
#include "tests/support/log_capture.h"
#include "tests/support/net/web_peer.h"

namespace LxGame {
namespace {

using test::Lines;

// The closing blank is part of the comparison, because TakeRequest cuts the first line just before
// "HTTP/1.1".
constexpr const char* kTokenPath = "POST /cgi-bin/CommonMobileCGI/Common_Talvik_TransferHttpReq ";
constexpr const char* kRefreshPath = "POST /cgi-bin/CommonMobileCGI/Common_TransferHttpReqForRefrshAccessToken ";
// Both tokens contain SECRET so that a search of the log can find either of them.
constexpr const char* kGoodToken =
    R"({"access_token":"SECRET-A","expires_in":7200,"refresh_token":"SECRET-R","openid":"me","scope":"all"})";

class WebTest : public test::CoreTest {
protected:
    // The web host and the settings that name it are members, so they are ready before Start runs
    // and still exist when the destructor releases the core.
    WebTest() { Start(); }
    ~WebTest() override { ReleaseNoxHall(); }

    // On loopback each pass finds the other side's step done.
    void Pump() {
        // Time moves once, then the core is updated twenty times, enough for connecting, sending
        // and receiving to follow one another without waiting.
        timers.Advance(std::chrono::milliseconds(5));
        for (int pass = 0; pass < 20; ++pass) Hall().Update();
    }
    // The request's first line up to the version, then its body.
    std::string TakeRequest() {
        Pump();
        const std::string request = web.TakeRequest();
        if (request.empty()) return request;
        return request.substr(0, request.find("HTTP/1.1")) + request.substr(request.find("\r\n\r\n") + 4);
    }
    // Plays one full exchange: lets the request arrive, answers it, and pumps again so that the
    // core has handled the answer on return. The request is returned for comparison.
    std::string Serve(const std::string& body, int status = 200) {
        const std::string request = TakeRequest();
        web.Answer(status, body);
        Pump();
        return request;
    }

    // Declared before the settings, whose initial value asks it for its address.
    test::WebPeer web;
    test::ScopedSettings settings{{.webHost = "http://" + web.Host()}};
};

TEST_F(WebTest, TokenRequestsHaveTheirPathsAndBodies) {
    Hall().AccessTKToken("a1", "c2");
    // The answers in this test are unusable in different ways: no JSON, a server error, an array
    // instead of an object, and 5000 nested brackets. They have to be passed over without a crash
    // or an event.
    EXPECT_EQ(Serve("?"), std::string(kTokenPath) +
                              "joyalddztype=0&getparastart&simple_get_token=1&appid=a1&code=c2"
                              "&grant_type=authorization_code&getparaend");
    Hall().RefreshTKToken("a1", "r3");
    EXPECT_EQ(Serve("", 500), std::string(kRefreshPath) +
                                  "joyalddztype=3&getparastart&simple_get_token=1&appid=a1"
                                  "&grant_type=refresh_token&refresh_token=r3&getparaend");
    // The forms with one argument send the given text unchanged as the body, ampersands included.
    Hall().AccessTKToken("x=1&y=2");
    EXPECT_EQ(Serve("[1]"), std::string(kTokenPath) + "x=1&y=2");
    Hall().RefreshTKToken("z=3&w=4");
    EXPECT_EQ(Serve(std::string(5000, '[')), std::string(kRefreshPath) + "z=3&w=4");
    EXPECT_EQ(sink.Take(), Lines{}) << "none of these answers is for the game";
}

TEST_F(WebTest, AValueCannotAddFieldsToAForm) {
    // Each of the four values would add a field x to the form if it were joined in as it stands.
    // The request is refused before a connection is made, so the host sees no caller.
    Hall().AccessTKToken("a&x=1", "c");
    Pump();
    Hall().AccessTKToken("a", "c&x=1");
    Pump();
    Hall().RefreshTKToken("a&x=1", "r");
    Pump();
    Hall().RefreshTKToken("a", "r&x=1");
    Pump();
    EXPECT_FALSE(web.HasCaller());
}

TEST_F(WebTest, ATokenReachesTheGameAndFetchesTheProfileAndThePublicKey) {
    // Turns the logs on. Otherwise the search for SECRET at the end would pass on an empty log.
    OverrideAsset("NSDKConfig/noxhall.xml", "<NOX><Log Errlog='Open' TraceLog='Open'/></NOX>");
    const test::LogCapture log;
    std::string nickname;
    std::string gbk;
    for (int count = 0; count < 30; ++count) {
        nickname += "中";
        gbk += "\xD6\xD0";
    }

    Hall().AccessTKToken("a1", "SECRET-C");
    Serve(kGoodToken);
    EXPECT_EQ(sink.Take(), Lines{"AccessToken 0"});
    // The lifetime is told to the game 200 seconds short, 7000 for 7200. The 691200 for the
    // refresh token is not in the reply.
    EXPECT_EQ(sink.token, "me SECRET-A 7000 SECRET-R 691200");
    EXPECT_EQ(Hall().GetWebAccount().accessToken, "SECRET-A");

    // A good token sets off two requests whose order is left open, so they are told apart by path.
    for (int count = 0; count < 2; ++count) {
        const bool isKey = TakeRequest().find("/safelogin/pubkey.key") != std::string::npos;
        web.Answer(200, isKey ? "the key" : R"({"profilelist":[{"sex":257,"nickname":")" + nickname + "\"},{}]}");
    }
    // The first answer was handled by the pump inside the second TakeRequest; the second answer
    // still needs this one.
    Pump();
    EXPECT_EQ(saveDir.Read("pubkey.key"), "the key");
    // Thirty characters make 60 bytes in GBK. The copies are cut by bytes, to 43 here and to 39 in
    // the account record. The sex 257 comes out as 1, its low byte.
    EXPECT_EQ(Hall().GetLumoNickName(), gbk.substr(0, 43));
    EXPECT_EQ(Hall().GetLumoGender(), 1);
    EXPECT_EQ(Hall().GetWebAccount().nick.data(), gbk.substr(0, 39));
    EXPECT_EQ(Hall().GetWebAccount().nickLength, 39);
    std::string logged;
    for (const std::string& line : log.Lines()) logged += line;
    EXPECT_NE(logged.find("expires_in=7200"), logged.npos) << "traces are on";
    EXPECT_EQ(logged.find("SECRET"), logged.npos) << logged;
}

TEST_F(WebTest, ATokenErrorComesWithTheStoredOpenId) {
    Hall().SetTKOpenID("stored");
    Hall().AccessTKToken("a1", "c2");
    // The openid in an error reply is ignored in favour of the stored one. The missing tokens
    // reach the game as null, and neither the profile nor the key is fetched afterwards.
    Serve(R"({"errcode":40029,"errmsg":"bad code","openid":"other"})");
    EXPECT_EQ(sink.Take(), Lines{"AccessToken 40029"});
    EXPECT_EQ(sink.token, "stored (null) 0 (null) 0");
    EXPECT_FALSE(web.HasCaller());
}

TEST_F(WebTest, SafeLoginPostsItsValuesAndAGoodAnswerGoesOnToTheProxy) {
    // A null value is posted as an empty string, and a quote inside a value is escaped.
    Hall().RequestSafeLoginCgi("one", "t\"wo", nullptr);
    EXPECT_EQ(TakeRequest(),
              "POST /cgi-bin/CommonMobileCGI/Common_Talvik_SafeLogin "
              R"({"a1":"one","a2":"t\"wo","a3":"","plattype":1,"terminaltype":)" +
                  std::to_string(Hall().GetClientType()) + R"(,"clientip":0})");
    const std::string answer = R"({"result":0,"resultstr":"ok","uin":1,"myuin":4000000000})";
    // The header announces the full length but nine bytes of the body follow, so the answer must
    // be held back until the rest arrives.
    web.Send("HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(answer.size()) + "\r\n\r\n" + answer.substr(0, 9));
    Pump();
    EXPECT_EQ(sink.Take(), Lines{}) << "the rest is still to come";
    web.Send(answer.substr(9));
    Pump();

    EXPECT_TRUE(sink.Has("SafeLogin 0"));
    EXPECT_EQ(Hall().GetStatus(), HallStatus::ConnectingToProxy);
    const _RspAccountFromCgi& record = Hall().GetWebAccount();
    // 4000000000 does not fit a signed 32-bit number, so this also checks that the own uin is read
    // as unsigned.
    EXPECT_EQ(std::tie(record.resultText, record.uin, record.ownUin), std::tuple("ok", 1u, 4000000000u));
}

TEST_F(WebTest, AnUnusableSafeLoginAnswerFailsEvenAfterAGoodOne) {
    for (const char* answer : {"", "not json", "{}", R"({"result":"0"})", R"({"result":null})"}) {
        Hall().RequestSafeLoginCgi("a", "b", "c");
        // The good answer leaves a result of 0 behind. If it survived into the next request, the
        // unusable answer would look like a success.
        Serve(R"({"result":0})");
        // The good answer has sent the core on to the proxy, so the login is cancelled and its
        // events are discarded before the second try.
        Hall().CancelLoginProcess();
        sink.Take();
        Hall().RequestSafeLoginCgi("a", "b", "c");
        Serve(answer);
        EXPECT_EQ(sink.Take(), Lines{"SafeLogin 1"}) << answer;
    }
}

TEST_F(WebTest, TheCoreCanEndWithRequestsInFlight) {
    Hall().RequestSafeLoginCgi("a", "b", "c");
    Hall().AccessTKToken("a1", "c2");
    Pump();
    // Ending the core has to drop the open requests along with their timers, or a timer could fire
    // into a core that is gone.
    Hall().Unitialize();
    EXPECT_EQ(timers.ActiveCount(), 0u);
    Hall().AccessTKToken("a1", "c2");  // there is no web host now
    EXPECT_EQ(timers.ActiveCount(), 0u);
}

// Serves as the observer for all three clients and writes each event as one line, so a test can
// compare outcome, code and content in a single list.
class WebClientTest : public WebTest,
                      public DownloadTKAccessTokenObserver,
                      public TKBatchDownloadUserInfoObserver,
                      public DownloadPublicKeyObserver {
protected:
    void NotifyEvent(WebResult result, int code, const _DownloadTKAccessTokenResponse& response) override {
        Hear(result, code, response.access_token + "/" + std::to_string(response.expires_in) + "/" + response.errmsg);
    }
    void NotifyEvent(WebResult result, int code, const _TKBatchDownloadUserInfoResponse& response) override {
        // The code and message come first, then one bracket for each profile with its fields run
        // together. An empty profile reads <0>.
        std::string text = std::to_string(response.errcode) + response.errmsg;
        for (const _TKUserInfo& user : response.profiles) {
            text +=
                " <" + user.openid + std::to_string(user.authorize) + user.province + user.city + user.picture + ">";
        }
        Hear(result, code, text);
    }
    void NotifyPubKeyEvent(WebResult result, int code, const _DownloadPublicKey& key) override {
        Hear(result, code, key.path);
    }
    void Hear(WebResult result, int code, const std::string& text) {
        heard.push_back((result == WebResult::Completed ? "completed " : "failed ") + std::to_string(code) + " " +
                        text);
    }

    Lines heard;
};

TEST_F(WebClientTest, NothingOfATokenReplyOutlastsTheNext) {
    DownloadTKAccessToken client(*this);
    // One client takes three replies in turn. The second has an errcode that is no number and is
    // not reported at all. In the third the lifetime is a string and the token an object, so both
    // read as empty instead of keeping 7200 and SECRET-A.
    for (const char* reply : {kGoodToken, R"({"errcode":"unreadable, so not reported"})",
                              R"({"errcode":5,"errmsg":"no","expires_in":"7","access_token":{}})"}) {
        ASSERT_TRUE(client.AccessToken("body"));
        Serve(reply);
    }
    EXPECT_EQ(heard, (Lines{"completed 0 SECRET-A/7200/", "completed 0 /0/no"}));
}

TEST_F(WebClientTest, ProfilesAreAskedForInOrderAndEachKindOfReplyIsToldApart) {
    TKBatchDownloadUserInfo client(*this);
    // The token goes into the form as it stands, so one with an ampersand is refused at once.
    EXPECT_FALSE(client.CGIRequest({"id"}, "t&x=1"));
    ASSERT_TRUE(client.CGIRequest({"z", "a"}, "t"));
    // The 7 in the list is no object, yet it still counts as a profile, an empty one.
    const std::string request =
        Serve(R"({"profilelist":[{"openid":"z","authorize":1,"province":"P","city":"C","picture":"U"},7]})");
    const std::string head =
        "POST /cgi-bin/TalvikJoyalVAD/TransferHttpReq joyalddztype=1&getparastart&access_token=t&getparaend"
        "&postparastart&";
    // Built by the same JSON writer, so the comparison does not depend on its spacing.
    const auto list = ParseJsonObject(R"({"openidlist":[{"openid":"z"},{"openid":"a"}]})");
    EXPECT_EQ(request, head + list.value().toStyledString() + "&postparaend");

    for (const auto& [reply, status] :
         {std::pair{R"({"errcode":40001,"errmsg":"old"})", 200}, {"<p>", 200}, {"", 404}}) {
        ASSERT_TRUE(client.CGIRequest({"z"}, "t"));
        Serve(reply, status);
    }
    // An error object still completes, with code 1. A body that is not JSON fails with 1, and an
    // HTTP error fails with its own status.
    EXPECT_EQ(heard, (Lines{"completed 0 0 <z1PCU> <0>", "completed 1 40001old", "failed 1 0", "failed 404 0"}));
}

TEST_F(WebClientTest, AFailedKeyDownloadKeepsTheOldKey) {
    DownloadPubKey client(*this);
    // The 404 answer has a body too, which must not overwrite the key saved by the first download.
    for (const auto& [reply, status] : {std::pair{"key", 200}, {"gone", 404}}) {
        ASSERT_TRUE(client.RequestPubKeyCgi());
        Serve(reply, status);
    }
    const std::string path = saveDir.File("pubkey.key");
    EXPECT_EQ(heard, (Lines{"completed 0 " + path, "failed 404 " + path}));
    EXPECT_EQ(saveDir.Read("pubkey.key"), "key");
}

TEST_F(WebClientTest, WithoutASaveDirectoryNoKeyIsFetched) {
    device.saveDir = "";
    // The key would have nowhere to go, so the request is refused before anything is sent.
    EXPECT_FALSE(DownloadPubKey(*this).RequestPubKeyCgi());
}

class MonitorStartTest : public test::JvmTest, public test::HallServices {
protected:
    ~MonitorStartTest() override {
        Monitor::ReleaseMonitorService();
        Monitor::ReleaseMonitorJni();
    }
};

TEST_F(MonitorStartTest, TheConfigurationReachesTheHost) {
    using namespace Monitor;
    // The Java class has to announce itself first, since the settings are delivered to it.
    ASSERT_TRUE(jni::Class::Find("com/vistro/nox/MonitorReport").Call("init", "()V"));
    const auto numbers = [] { return std::vector{GetAppIDJNI(), GetCountLimitedJNI(), GetReportIntervalJNI()}; };
    CNoxHallImp hall;

    hall.InitZRTStatisticReport(true, 5, "p");
    // The null prefix makes the call void as a whole: the app id stays 5, not 6. An empty prefix,
    // as in the third call, is valid.
    hall.InitZRTStatisticReport(false, 6, nullptr);
    // The first argument picks the limits: true gives a count of 1 and an interval of 1000, false
    // gives 50 and 600000.
    EXPECT_EQ(numbers(), (std::vector{5, 1, 1000}));
    EXPECT_EQ((Lines{GetVUAJNI(), GetReleaseVersionJNI(), GetBuildVersionJNI()}),
              (Lines{"p1.0.0.0", "p1.0.0.0", "1.0.0.0"}));
    hall.InitZRTStatisticReport(false, 7, "");
    EXPECT_EQ(numbers(), (std::vector{7, 50, 600000}));
}

}  // namespace
}  // namespace LxGame
