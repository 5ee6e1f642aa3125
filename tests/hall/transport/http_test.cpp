// The client against a scripted peer.
#include "hall/api/nox_hall.h"
#include "tests/hall/transport/http_fixture.h"
#include "tests/support/log_capture.h"

namespace {

using namespace LxGame;
using namespace std::chrono_literals;
using test::Events;

// Plays the server by hand. Post and Download start a request and return the bytes that the client
// sent. The test then answers through the peer's socket, or through Feed when it has to choose the
// exact pieces.
class HttpScriptTest : public test::HttpTest {
protected:
    // Lets the client connect, and answers what it sends up to `ending`.
    std::string TakeRequest(std::string_view ending) {
        Resolve();
        std::string request;
        EXPECT_TRUE(peer.Accept());
        // A request may arrive in several reads, so the text is gathered until it ends with
        // `ending`. Bytes sent beyond that ending would keep the condition from holding.
        EXPECT_TRUE(PumpUntil([&] { return (request += peer.ReceiveWaiting()).ends_with(ending); }));
        return request;
    }
    std::string Post() {
        EXPECT_TRUE(client.http.HttpRequestURL(Url(peer.Port(), "/cgi?a=1"), "0123456789", HttpType::Post, kTag));
        return TakeRequest("0123456789");
    }
    std::string Download(const std::string& target = "file") {
        EXPECT_TRUE(client.http.HttpDownloadFromURL(Url(peer.Port(), "/f"), saveDir.File(target), kTag, true));
        return TakeRequest("\r\n\r\n");
    }
    // Goes around the socket, so the events that these bytes cause can be checked as soon as the
    // call returns.
    void Feed(std::string_view bytes) { client.http.ReceivePackage(common::AsBytes(bytes)); }
};

TEST(HttpUrl, SplitsOrRefuses) {
    const auto split = [](const std::string& url) {
        const auto request = URL2HTTPREQUEST(url);
        return request ? request->host + " " + std::to_string(request->port) + " " + request->path : "refused";
    };
    EXPECT_EQ(split("http://host:8080/cgi-bin/x?a=1"), "host 8080 /cgi-bin/x?a=1");
    // The colon belongs to the path here, so the port stays at the default of 80.
    EXPECT_EQ(split("http://host/a:1"), "host 80 /a:1");
    // 65616 is 65536 + 80 and would turn into port 80 if it were cut to 16 bits. The line break
    // would add a header of its own to the request. The last two are too long: a host of 260
    // characters and a path of 4096, its slash included.
    for (const std::string& url :
         Events{"host/x", "http://host", "http:///x", "http://h:0/x", "http://h:65616/x", "http://h/x\r\nEvil: 1",
                "http://" + std::string(260, 'h') + "/", "http://h/" + std::string(4095, 'p')}) {
        EXPECT_EQ(split(url), "refused") << url;
    }
}

TEST_F(HttpScriptTest, SendsTheWholeHeadAndKeepsTheCookieOutOfTheLog) {
    // The trace log has to be open, or there would be no logged head to search.
    OverrideAsset("NSDKConfig/noxhall.xml", R"(<NOX><Log TraceLog="Open"/></NOX>)");
    const test::LogCapture log;
    const std::string cookie = "secret=" + std::string(600, 'c');
    GetNoxHallInstance()->SetCGICookieParam(cookie.c_str());
    EXPECT_EQ(Post(),
              "POST /cgi?a=1 HTTP/1.1\r\nConnection: Keep-Alive\r\nContent-Length: 10\r\nContent-Type: */*\r\n"
              "Host: 127.0.0.1\r\nCookie: " +
                  cookie + "\r\nreferer: http://127.0.0.1/client/242/64/0\r\n\r\n0123456789");

    // The lines are joined first, so that a cookie spread over several of them would still be
    // found.
    std::string logged;
    for (const std::string& line : log.Lines()) logged += line;
    EXPECT_NE(logged.find("Cookie: ***"), std::string::npos);
    EXPECT_EQ(logged.find("secret"), std::string::npos);
}

TEST_F(HttpScriptTest, RefusesWhatItCannotSendSafely) {
    const std::string url = Url(peer.Port(), "/x");
    // An empty body is refused even for a GET, which is why the other tests pass at least "x".
    EXPECT_FALSE(client.http.HttpRequestURL(url, "", HttpType::Get, kTag));
    EXPECT_FALSE(client.http.HttpRequestURL(url, std::string(32767, 'x'), HttpType::Post, kTag));
    // The cookie is copied into the head, where its line break would start a further header.
    GetNoxHallInstance()->SetCGICookieParam("a\nEvil: 1");
    EXPECT_FALSE(client.http.HttpRequestURL(url, "x", HttpType::Post, kTag));
    EXPECT_FALSE(client.http.HttpDownloadFromURL(url, saveDir.File("file"), kTag, false));
    // A lookup that fails is reported within this time, so the empty list means that none of the
    // calls left a request running.
    timers.Advance(900s);
    EXPECT_EQ(client.events, Events{});
    EXPECT_FALSE(peer.HasCaller());
}

TEST_F(HttpScriptTest, AnswersDecodeAcrossEverySplit) {
    // The body is 15 bytes long and contains the very bytes that end a chunked answer, so the end
    // must be found by counting. The "+" lies beyond the length and must not be delivered, and
    // X-Content-Length must not pass for Content-Length.
    const std::string plain =
        "HTTP/1.1 200 OK\r\nX-Content-Length: 1\r\nContent-Length: 15\r\n\r\nhello\r\n0\r\n\r\nyou+";
    // The same body in chunks: 3 bytes, then c, which is 12, with an extension after the semicolon
    // that has to be skipped.
    const std::string chunked =
        "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n3\r\nhel\r\nc;x=y\r\nlo\r\n0\r\n\r\nyou\r\n0\r\n\r\n";
    for (const auto& [answer, events] :
         {std::pair{plain, Events{"200 of 15", "finished 7"}}, std::pair{chunked, Events{"200 of 0"}}}) {
        // A step of 1 cuts between all bytes, and the last step hands over the answer in one
        // piece. Starting a new request each time also discards what the round before left
        // unfinished.
        for (size_t step = 1; step <= answer.size(); ++step) {
            client.events.clear();
            client.body.clear();
            client.http.HttpRequestURL(Url(peer.Port(), "/"), "x", HttpType::Get, kTag);
            for (size_t at = 0; at < answer.size(); at += step) Feed(answer.substr(at, step));
            EXPECT_EQ(client.events, events) << step;
            EXPECT_EQ(client.body, "hello\r\n0\r\n\r\nyou") << step;
        }
    }
}

TEST_F(HttpScriptTest, AChunkedBodyThatIsUnfinishedOrMalformedIsNeverDelivered) {
    // In order: no closing chunk, three bytes where two were announced, a size that is not hex, a
    // size that would become 2 if cut to 32 bits, and a size behind 100 zeros whose ending lacks
    // the blank line.
    for (const std::string& chunks :
         Events{"2\r\nab\r\n", "2\r\nabc\r\n0\r\n\r\n", "zz\r\nab\r\n0\r\n\r\n", "100000002\r\nab\r\n0\r\n\r\n",
                std::string(100, '0') + "2\r\nab\r\n0\r\n"}) {
        client.events.clear();
        Post();
        peer.Send("HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n" + chunks);
        peer.Close();
        // The head is sound, so its event comes in each case; just the body is held back.
        // client.body is not cleared between rounds, so a single leaked byte would fail all later
        // ones too.
        EXPECT_EQ(Await(1), Events{"200 of 0"}) << chunks;
        EXPECT_EQ(client.body, "") << chunks;
    }
}

TEST_F(HttpScriptTest, ResumesADownloadThatWasCut) {
    Download();
    peer.Send("HTTP/1.1 200 OK\r\nContent-Length: 6\r\nLast-Modified: Monday\r\n\r\nabcd");
    peer.Close();
    ASSERT_TRUE(PumpUntil([&] { return client.progress == "4/6"; }));
    // The target name appears once the download is complete; the four bytes received so far wait
    // in "filetemp".
    EXPECT_FALSE(saveDir.Has("file"));

    const std::string host = "127.0.0.1:" + std::to_string(peer.Port());
    // With four bytes stored, the second request asks for the rest from offset 4. The date header
    // stays empty while the file is unfinished, although the first answer named a date.
    EXPECT_EQ(Download(), "GET http://" + host + "/f HTTP/1.1\r\nAccept: */*\r\nHost: " + host +
                              "\r\nreferer: http://127.0.0.1/client/242/64/0\r\nUser-Agent: Vistro\r\n"
                              "Connection: Keep-Alive\r\nIf-Modified-Since: \r\nCookie: \r\nRANGE: bytes:4-\r\n\r\n");
    peer.Send("HTTP/1.1 206 Partial Content\r\nContent-Length: 2\r\nLast-Modified: Monday\r\n\r\nef");
    // The second answer announces just its own 2 bytes, and the client adds the 4 that it has:
    // "206 of 6".
    EXPECT_EQ(Await(3), (Events{"200 of 6", "206 of 6", "finished 7"}));
    EXPECT_EQ(client.progress, "6/6");
    EXPECT_EQ(saveDir.Read("file"), "abcdef");
    // The date is stored beside the finished file, for a later request to send.
    EXPECT_EQ(saveDir.Read("filetemp_down"), "Monday\n");
}

TEST_F(HttpScriptTest, NotModifiedReportsTheKnownSize) {
    saveDir.Write("filetemp", "abc");
    saveDir.Write("filetemp_down", "Monday\n");
    // The stored date changes the request: it is sent along, and the range starts at 0 although
    // three bytes are on disk.
    EXPECT_TRUE(Download().ends_with("If-Modified-Since: Monday\r\nCookie: \r\nRANGE: bytes:0-\r\n\r\n"));
    peer.Send("HTTP/1.1 304 Not Modified\r\n\r\n");
    EXPECT_EQ(Await(1), Events{"finished 7"});
    // A 304 names no length, so both numbers come from the three bytes on disk.
    EXPECT_EQ(client.progress, "3/3");
}

TEST_F(HttpScriptTest, AnAnswerWithoutAStatusRestartsTheDownloadFromNothing) {
    saveDir.Write("filetemp", "abc");
    Download();
    Feed("junk\r\n\r\n");
    // The test starts no second download: the client connects again by itself, and its range from
    // 0 shows that the three stored bytes no longer count.
    EXPECT_TRUE(TakeRequest("\r\n\r\n").ends_with("bytes:0-\r\n\r\n"));
}

TEST_F(HttpScriptTest, ARequestLeavesAnEarlierDownloadAlone) {
    saveDir.Write("filetemp", "abc");
    Download();
    Post();
    // This answer belongs to the POST that took the download's place, so none of it may reach the
    // download's files. One byte of four is not the end; the three that follow complete it.
    Feed("HTTP/1.1 200 OK\r\nContent-Length: 4\r\n\r\nx");
    EXPECT_EQ(client.events, Events{"200 of 4"});
    Feed("yyy");
    EXPECT_EQ(client.events, (Events{"200 of 4", "finished 7"}));
    EXPECT_EQ(saveDir.Read("filetemp"), "abc");
    EXPECT_FALSE(saveDir.Has("file"));
}

TEST_F(HttpScriptTest, ADownloadThatCannotBeStoredFails) {
    // A directory with something in it cannot be replaced by a file, so the finished download
    // cannot take its name.
    saveDir.Write("folder/occupied", "");
    Download("folder");
    Feed("HTTP/1.1 200 OK\r\nContent-Length: 1\r\nLast-Modified: Monday\r\n\r\nx");
    EXPECT_EQ(client.events, (Events{"200 of 1", "failed 9000"}));
    // A date left behind here would make the next request ask just for changes to a file that was
    // never stored.
    EXPECT_FALSE(saveDir.Has("foldertemp_down"));
}

TEST_F(HttpScriptTest, AListenerMayStartTheNextRequestFromAnEvent) {
    Post();
    // The next request starts while the last byte of the first answer is being delivered. The
    // first one then never reports its end, so the list below has two successes but just "finished
    // 8".
    client.onBody = [&] { client.http.HttpRequestURL(Url(peer.Port(), "/next"), "x", HttpType::Post, 8); };
    peer.Send("HTTP/1.1 200 OK\r\nContent-Length: 1\r\n\r\na");
    ASSERT_TRUE(PumpUntil([&] { return client.body == "a"; }));
    // Otherwise the second answer's body would start a third request.
    client.onBody = [] {};
    EXPECT_TRUE(TakeRequest("\r\n\r\nx").starts_with("POST /next "));
    peer.Send("HTTP/1.1 200 OK\r\nContent-Length: 1\r\n\r\nb");
    EXPECT_EQ(Await(3), (Events{"200 of 1", "200 of 1", "finished 8"}));
}

TEST_F(HttpScriptTest, EachClientConnectsOnlyToTheHostThatItResolved) {
    // Both lookups run at the same time, on two clients, and must not be mixed up. Post has used
    // up the first connection to peer, so a caller there at the end could come just from a client
    // that went back to its old host.
    Post();
    test::LoopbackPeer second, third;
    second.Listen();
    third.Listen();
    test::RecordingHttpClient other;
    client.http.HttpRequestURL(Url(second.Port(), "/"), "x", HttpType::Post, kTag);
    other.http.HttpRequestURL(Url(third.Port(), "/"), "x", HttpType::Post, kTag);
    Pump();
    Resolve();
    EXPECT_TRUE(second.Accept());
    EXPECT_TRUE(third.Accept());
    EXPECT_FALSE(peer.HasCaller());
}

TEST_F(HttpScriptTest, ARequestBegunAtARefusalDoesNotFollowTheOldOneToAnotherPort) {
    Post();
    // This peer never listens, so connecting to its port is refused.
    const test::LoopbackPeer refusing;
    bool refused = false;
    // Runs inside the refusal. The new host cannot be resolved, so the request must go nowhere,
    // not even to peer, which still listens on the port used first.
    client.onRefused = [&] { refused = client.http.HttpRequestURL("http://a..b/", "secret", HttpType::Post, kTag); };
    client.http.HttpRequestURL(Url(refusing.Port(), "/"), "x", HttpType::Post, kTag);
    Resolve();
    ASSERT_TRUE(PumpUntil([&] { return refused; }));
    Pump();
    EXPECT_FALSE(peer.HasCaller());
}

TEST_F(HttpScriptTest, ASilentServerTimesOutOnceAndForGood) {
    Post();
    timers.Advance(799s);
    EXPECT_EQ(client.events, Events{});
    // The clock now stands at 1799 s, well past the limit, yet one failure is expected. The answer
    // fed afterwards comes too late and must raise no event.
    timers.Advance(1000s);
    Feed("HTTP/1.1 200 OK\r\nContent-Length: 1\r\n\r\nx");
    EXPECT_EQ(client.events, Events{"failed 8000"});
}

TEST_F(HttpScriptTest, AHostThatCannotBeResolvedFails) {
    // A name with an empty label is turned down without asking any server.
    client.http.HttpRequestURL("http://a..b/", "x", HttpType::Post, kTag);
    timers.Advance(900s);
    // A failed lookup has its own code, unlike the 8000 of a server that stays silent.
    EXPECT_EQ(client.events, Events{"failed 7000"});
}

TEST_F(HttpScriptTest, UnitializeGivesBackTheTimersAndTheConnection) {
    client.http.HttpRequestURL(Url(peer.Port(), "/"), "x", HttpType::Post, kTag);
    client.http.Unitialize();
    EXPECT_EQ(timers.ActiveCount(), 0u);
    // Connection 4 is the first raw one, so getting it here means that the client no longer holds
    // it.
    EXPECT_EQ(net.GetFreeConnection(true), net.GetConnection(4));
}

}  // namespace
