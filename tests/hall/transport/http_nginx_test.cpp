// The client against a server that we did not write.
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include "tests/hall/transport/http_fixture.h"

namespace {

using namespace LxGame;
using test::Events;

// The %d takes the port. With daemon and master_process off, nginx stays in the one process that
// was spawned, so killing that process ends the server. The temp paths are relative and thus fall
// under the test's own directory. /echo answers with parts of the request, and /chunked sends the
// page through server-side includes, which leaves its length unknown in advance and makes nginx
// use chunks.
constexpr const char* kConfig = R"(
daemon off;
master_process off;
pid nginx.pid;
events {}
http {
    access_log off;
    client_body_temp_path temp; proxy_temp_path temp; fastcgi_temp_path temp; uwsgi_temp_path temp; scgi_temp_path temp;
    server {
        listen 127.0.0.1:%d;
        root www;
        location /echo { return 200 "$request_method $args $http_content_length $http_referer"; }
        location /chunked { ssi on; ssi_types *; alias www/page.txt; }
        location /moved { return 302 http://127.0.0.1/new; }
    }
})";

class HttpNginxTest : public test::HttpTest {
protected:
    void SetUp() override {
        // Numbered lines make each stretch of the page different, so a lost, doubled or swapped
        // piece changes the text. At 300,000 bytes or more it does not arrive in a single read.
        for (int line = 0; page.size() < 300'000; ++line) page += std::to_string(line) + "\n";
        m_root.Write("www/page.txt", page);
        const std::string config = m_root.Write("nginx.conf", common::Format(kConfig, port));
        // -p makes the relative paths of the configuration start at the temporary directory, and
        // -e sends errors to standard error instead of a log file. The array has to end with a
        // null pointer.
        const char* arguments[] = {"/usr/sbin/nginx", "-p", m_root.Path().c_str(), "-e",
                                   "stderr",          "-c", config.c_str(),        nullptr};
        ASSERT_EQ(posix_spawn(&m_server, arguments[0], nullptr, nullptr, const_cast<char**>(arguments), environ), 0);
        // It writes this file once it listens.
        ASSERT_TRUE(PumpUntil([&] { return m_root.Has("nginx.pid"); }));
    }
    ~HttpNginxTest() override {
        // m_server is still 0 if SetUp stopped before the spawn, and kill with 0 would signal the
        // test's own process group.
        if (m_server <= 0) return;
        kill(m_server, SIGKILL);
        // Reaps the child, and makes sure that it is gone before m_root, a member, is destroyed.
        waitpid(m_server, nullptr, 0);
    }

    void Request(const std::string& path, HttpType type = HttpType::Get) {
        // Clears the events but not client.body, which keeps growing from one request to the next
        // within a test.
        client.events.clear();
        ASSERT_TRUE(client.http.HttpRequestURL(Url(port, path), "body", type, kTag));
        Resolve();
    }
    void Download() {
        client.events.clear();
        ASSERT_TRUE(client.http.HttpDownloadFromURL(Url(port, "/page.txt"), saveDir.File("page"), kTag, true));
        Resolve();
    }

    // The temporary peer picks a port and gives it up at the end of this initializer, so that
    // nginx can listen on it.
    const uint16_t port = test::LoopbackPeer().Port();
    std::string page;

private:
    test::TempDir m_root;
    pid_t m_server = 0;
};

TEST_F(HttpNginxTest, PostsAndReadsAPlainAnswer) {
    Request("/echo?a=1", HttpType::Post);
    // 43 is the length of the line below: 11 characters up to the referer and 32 for the referer
    // itself. The 4 in it is the length of "body".
    EXPECT_EQ(Await(2), (Events{"200 of 43", "finished 7"}));
    EXPECT_EQ(client.body, "POST a=1 4 http://127.0.0.1/client/242/64/0");
}

TEST_F(HttpNginxTest, ReadsAChunkedAnswer) {
    Request("/chunked");
    ASSERT_TRUE(PumpUntil([&] { return !client.body.empty(); }));
    // A chunked answer has no length to report, hence 0, and brings no "finished" event. The first
    // body callback already carries the whole page.
    EXPECT_EQ(client.events, Events{"200 of 0"});
    EXPECT_TRUE(client.body == page);
}

TEST_F(HttpNginxTest, ErrorAndRedirectPagesAreNotBodies) {
    Request("/missing");
    EXPECT_EQ(Await(1), Events{"failed 404"});
    Request("/moved");
    EXPECT_EQ(Await(1), Events{"go to http://127.0.0.1/new"});
    EXPECT_EQ(client.body, "");
    EXPECT_EQ(timers.ActiveCount(), 0u);
}

TEST_F(HttpNginxTest, DownloadsAfreshWhenTheRangeIsIgnoredAndNotAgainWhileUnchanged) {
    // A "pagetemp" file is what an unfinished download leaves behind. nginx answers with 200 and
    // the full page here, so the old bytes have to be replaced, not continued.
    saveDir.Write("pagetemp", "stale start");
    Download();
    EXPECT_EQ(Await(2), (Events{"200 of " + std::to_string(page.size()), "finished 7"}));
    EXPECT_TRUE(saveDir.Read("page") == page);
    EXPECT_FALSE(saveDir.Has("pagetemp"));

    Download();
    // The page has not changed since the first download, so no "200 of" event comes and the saved
    // file stays as it is.
    EXPECT_EQ(Await(1), Events{"finished 7"});
    EXPECT_TRUE(saveDir.Read("page") == page);
}

}  // namespace
