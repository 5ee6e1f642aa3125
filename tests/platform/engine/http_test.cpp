/*
 * Runs the shared HTTP client against a loopback server that the test plays by hand, byte by byte.
 * Send starts a request and leaves the answer to a callback that fills m_response. ReceiveHead
 * accepts the connection and reads the request, the test writes a raw reply, and WaitForResponse
 * waits on the stage until the callback has run. Send empties m_response first, so a wait cannot
 * end on the answer to an earlier request.
 */
#include <cstdlib>
#include <optional>

#include "platform/engine/net/http_client.h"
#include "tests/platform/engine/engine_fixture.h"
#include "tests/support/net/loopback_peer.h"

namespace engine {
namespace {

class HttpTest : public EngineTest {
protected:
    HttpTest() { m_server.Listen(); }

    std::string Url() const { return "http://127.0.0.1:" + std::to_string(m_server.Port()) + "/path"; }
    void Send(HttpRequest request, const void* owner = nullptr) {
        m_response.reset();
        HttpClient::Shared().Send(owner, std::move(request),
                                  [this](const HttpResponse& answer) { m_response = answer; });
    }
    std::string ReceiveHead() {
        std::string head;
        if (!m_server.Accept()) return head;
        // The starting space just lets the loop begin and is not added to the head. Reading single
        // bytes stops right after the blank line, so a body is left for the test to receive. An
        // empty read ends the loop too.
        for (std::string byte = " "; !byte.empty() && !head.ends_with("\r\n\r\n"); head += byte)
            byte = m_server.Receive(1);
        return head;
    }
    bool WaitForResponse() {
        return m_stage.WaitUntil([this] { return m_response.has_value(); });
    }

    test::LoopbackPeer m_server;
    std::optional<HttpResponse> m_response;
};

TEST_F(HttpTest, APostCarriesItsHeadersAndBodyAndIsAnsweredDuringAFrame) {
    // The length is given because the body holds a zero byte, at which the bare literal would end.
    const std::string body("a\0b", 3);
    Send({.method = HttpMethod::Post, .url = Url(), .headers = {"X-Game: 242"}, .body = body, .tag = "FeedBack"});
    const std::string head = ReceiveHead();
    EXPECT_TRUE(head.starts_with("POST /path ")) << head;
    EXPECT_NE(head.find("\r\nX-Game: 242\r\n"), std::string::npos);
    EXPECT_EQ(m_server.Receive(body.size()), body);
    m_server.Send("HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nok");
    EXPECT_EQ(m_server.Receive(1), "") << "the client hangs up";
    // The exchange is over, but no frame has run since, so the callback must still be waiting.
    EXPECT_FALSE(m_response);

    ASSERT_TRUE(WaitForResponse());
    EXPECT_TRUE(m_response->succeeded);
    EXPECT_EQ(m_response->body, "ok");
    EXPECT_EQ(m_response->tag, "FeedBack");
}

TEST_F(HttpTest, AnErrorStatusACutBodyAndARedirectToAFileAllFail) {
    const std::string file = "file://" + m_resources.Write("secret", "secret");
    // The second reply promises nine bytes, and the connection closes after none.
    for (const std::string& reply : Events{"404 Not Found\r\nContent-Length: 0", "200 OK\r\nContent-Length: 9",
                                           "302 Found\r\nContent-Length: 0\r\nLocation: " + file}) {
        Send({.url = Url()});
        EXPECT_TRUE(ReceiveHead().starts_with("GET /path "));
        m_server.Send("HTTP/1.1 " + reply + "\r\n\r\n");
        m_server.Close();
        ASSERT_TRUE(WaitForResponse());
        EXPECT_FALSE(m_response->succeeded) << reply;
        EXPECT_EQ(m_response->body, "");
    }
}

TEST_F(HttpTest, OtherSchemesSplitHeadersAndSilenceAllFail) {
    // The last request goes to a server that listens but does not answer, so its 50 ms run out.
    for (const HttpRequest& request : {HttpRequest{.url = "file://" + m_resources.Write("secret", "secret")},
                                       HttpRequest{.url = Url(), .headers = {"A: 1\r\nB: 2"}},
                                       HttpRequest{.url = Url(), .timeout = std::chrono::milliseconds(50)}}) {
        Send(request);
        ASSERT_TRUE(WaitForResponse());
        EXPECT_FALSE(m_response->succeeded);
        EXPECT_NE(m_response->error, "");
        EXPECT_EQ(m_response->body, "");
    }
}

TEST_F(HttpTest, AProxyInTheEnvironmentIsNotUsed) {
    // The server is its own proxy here: a proxied request would name the whole URL.
    ::setenv("http_proxy", Url().c_str(), 1);
    ::setenv("no_proxy", "none.invalid", 1);
    Send({.url = Url()});
    EXPECT_TRUE(ReceiveHead().starts_with("GET /path "));
    HttpClient::Shared().CancelAll();
    ::unsetenv("http_proxy");
    ::unsetenv("no_proxy");
}

TEST_F(HttpTest, TheRequestOfANodeEndsWithIt) {
    Send({.url = Url()}, Make<Node>());
    // With the head read, the request is known to be under way when its owner dies.
    ReceiveHead();
    m_stage.StepFrames();
    EXPECT_FALSE(HttpClient::Shared().HasPendingRequests());
    m_stage.WaitUntil([this] { return m_response.has_value(); }, 0.1);
    EXPECT_FALSE(m_response);
}

}  // namespace
}  // namespace engine
