// Answers of web hosts: through the hall's HTTP client to each of its users, the order service's to the payment
// bridge, and the picture of a login code to the decoders. The first step picks who asks.
#include "common/strings.h"
#include "hall/api/system_api.h"
#include "hall/core/web/profile_client.h"
#include "hall/core/web/public_key_client.h"
#include "hall/core/web/safe_login_client.h"
#include "hall/core/web/token_client.h"
#include "hall/transport/http/concrete_http_protocol_handler.h"
#include "platform/engine/resources/image.h"
#include "tests/fuzz/door.h"
#include "tests/fuzz/rig/session.h"
#include "tests/support/stage/small_pictures.h"
#include "tests/support/stage/stage.h"
#include "ui/shell/payment/host_appay.h"

namespace fuzz {
namespace {

enum class Asker : uint8_t { Token, Profiles, SafeLogin, PublicKey, ResumedDownload, Order, CodePicture, Count };

enum class HttpStep : uint8_t {
    Bytes,  // one piece of the stream
    Body,   // behind a good head
    Cut,
    TimeOut,
    Count,
};

std::string Answer(std::string_view body) {
    return common::Format("HTTP/1.1 200 OK\r\nContent-Length: %zu\r\n\r\n", body.size()).append(body);
}

class Askers : private DownloadTKAccessTokenObserver,
               private TKBatchDownloadUserInfoObserver,
               private DownloadPublicKeyObserver,
               private AppayObserver {
public:
    ~Askers() { m_bridge->setObserver(nullptr); }

    void Ask(Asker asker) {
        switch (asker) {
            case Asker::Token: m_token.AccessToken("app", "code", "type"); break;
            case Asker::Profiles: m_profiles.CGIRequest({"one", "two"}, "token"); break;
            case Asker::SafeLogin: m_safeLogin.Request("1", "2", "3", 4); break;
            case Asker::PublicKey: m_publicKey.RequestPubKeyCgi(); break;
            default:
                m_download.Initialize();
                m_download.HttpDownloadFromURL("http://127.0.0.1/part", LxGame::SaveFilePath("part"), 0, true);
        }
    }

    // Its transport is libcurl's, so only the body is ours to read.
    void AnswerOrder(common::ByteView body) {
        m_bridge->OrderUrlRequestCallBack(
            {.succeeded = true, .status = 200, .body = std::string(common::AsText(body))});
    }

    // As the login scene takes the answer to its request for the picture.
    static void AnswerCodePicture(common::ByteView body) { const engine::Ref picture = engine::Image::FromBytes(body); }

private:
    void NotifyEvent(WebResult, int, const _DownloadTKAccessTokenResponse&) override {}
    void NotifyEvent(WebResult, int, const _TKBatchDownloadUserInfoResponse&) override {}
    void NotifyPubKeyEvent(WebResult, int, const _DownloadPublicKey&) override {}
    void NotifyOrderUrlReqEvent(OrderStatus, int, const _DownloadOrderURLResponse&) override {}
    void PayGameNeedLogin() override {}
    void PayGameServiceCallBack(int, const std::string&, int) override {}

    DownloadTKAccessToken m_token{*this};
    TKBatchDownloadUserInfo m_profiles{*this};
    LxGame::SafeLoginClient m_safeLogin{[](const std::string& answer) { LxGame::_RspAccountFromCgi().Read(answer); }};
    DownloadPubKey m_publicKey{*this};
    LxGame::CConcreteHttpProtocolHandler m_download;
    engine::Ref<HostAppay> m_bridge = new HostAppay(this);
};

class Http final : public Door {
public:
    void Feed(common::ByteView input) override {
        const Steps steps = SplitSteps(input);
        if (steps.empty()) return;
        Askers askers;
        const auto asker = steps.front().As<Asker>();
        if (asker == Asker::Order) return askers.AnswerOrder(steps.back().data);
        if (asker == Asker::CodePicture) return Askers::AnswerCodePicture(steps.back().data);

        for (const char* file : {"parttemp", "pubkey.keytemp"}) m_replay.SaveDir().Write(file, "abcd");
        askers.Ask(asker);
        for (int frame = 0; frame < kFramesToAsk; ++frame) m_replay.Settle();
        for (const Step& step : std::span(steps).subspan(1)) Play(step);
        m_replay.Server().Abort();
    }

    std::vector<common::Bytes> Seeds() override {
        constexpr std::string_view kBodies[] = {
            R"({"access_token":"a","expires_in":7200,"refresh_token":"r","openid":"me","scope":"all","errcode":1})",
            R"({"profilelist":[{"openid":"one","authorize":1,"nickname":"\u706f","sex":2,"city":"c"}],"errmsg":"e"})",
            R"({"result":0,"resultstr":"ok","uin":10001,"myuin":7,"url":"/pay","tokenid":"t"})"};
        constexpr std::string_view kStreams[] = {
            "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n2;x=y\r\n{}\r\nA\r\n          \r\n0\r\n\r\n",
            "HTTP/1.1 200 OK\r\nLast-Modified: Mon, 1 Jan 2001\r\nContent-Length: 6\r\n\r\nabcdef",
            "HTTP/1.1 206 Partial\r\nContent-Range: bytes 4-7/8\r\nContent-Length: 4\r\n\r\nefgh",
            "HTTP/1.1 302 Found\r\nLocation: http://127.0.0.1:81/next\r\nContent-Length: 1\r\n\r\nx",
            "HTTP/1.1 304 Not Modified\r\n\r\n",
            "HTTP/1.1 416 Bad Range\r\n\r\n"};

        std::vector<common::Bytes> seeds;
        for (uint8_t asker = 0; asker < static_cast<uint8_t>(Asker::Count); ++asker) {
            const auto add = [&](HttpStep kind, std::string_view text) {
                seeds.push_back(JoinSteps(Steps{{asker}, MakeStep(kind, common::AsBytes(text))}));
            };
            for (const std::string_view body : kBodies) add(HttpStep::Body, body);
            for (const std::string_view stream : kStreams) add(HttpStep::Bytes, stream);
        }
        for (const test::SmallPicture& picture : test::SmallPictures()) {
            seeds.push_back(JoinSteps(Steps{MakeStep(Asker::CodePicture, common::AsBytes(picture.bytes))}));
        }
        return seeds;
    }

private:
    static constexpr int kFramesToAsk = 4;
    static constexpr double kLongerThanAnyTimeOut = 120;

    void Play(const Step& step) {
        switch (step.As<HttpStep>()) {
            case HttpStep::Bytes: m_replay.Server().Say(step.data); break;
            case HttpStep::Body: m_replay.Server().SendSome(Answer(common::AsText(step.data))); break;
            case HttpStep::Cut: m_replay.Server().Abort(); break;
            default: m_replay.Settle(kLongerThanAnyTimeOut);
        }
        m_replay.Settle();
    }

    test::Stage m_stage;
    Replay m_replay;  // The hall only carries the clients, so one serves every input.
};

}  // namespace

std::unique_ptr<Door> OpenHttp() {
    return std::make_unique<Http>();
}

}  // namespace fuzz
