// An HTTP client whose events are written down.
#pragma once

#include "common/strings.h"
#include "hall/transport/http/concrete_http_protocol_handler.h"
#include "tests/hall/transport/transport_fixture.h"

namespace test {

// Writes events down as short texts, so that a test can compare a whole sequence at once: a
// success with code 200 and size 15 becomes "200 of 15". Body bytes and progress are kept apart
// from that list, since the number of such calls can depend on how the stream was cut.
class RecordingHttpClient : public IEventImpl<LxGame::IHttpProtocolHandlerEvent> {
public:
    RecordingHttpClient() {
        http.Initialize();
        http.AddListener<IHttpProtocolHandlerEvent>(this);
    }

    void OnHttpRequestSuccess(int code, uint32_t size) override { Note(common::Format("%d of %u", code, size)); }
    void OnHttpRequestFailed(int code) override { Note(common::Format("failed %d", code)); }
    void OnHttpFinished(int tag) override { Note(common::Format("finished %d", tag)); }
    void OnHttpRedirect(const LxGame::tagUrlArray& targets) override {
        for (const std::string& url : targets.urls) Note("go to " + url);
    }
    void OnHttpReceive(common::ByteView data, int) override {
        body += common::AsText(data);
        // Runs inside the client's own callback, after the bytes are added, so a test can start
        // another request in the middle of an event.
        onBody();
    }
    void OnConnConnected(bool ok, int) override {
        if (!ok) onRefused();
    }
    void OnDownloadProgress(uint32_t received, uint32_t total, int) override {
        progress = common::Format("%u/%u", received, total);
    }

    LxGame::CConcreteHttpProtocolHandler http;
    Events events;
    std::string body;
    std::string progress;
    std::function<void()> onBody = [] {};
    std::function<void()> onRefused = [] {};

private:
    void Note(std::string event) { events.push_back(std::move(event)); }
};

class HttpTest : public TransportTest {
protected:
    // Handed to the client with a request and expected back at its end, as in "finished 7".
    static constexpr int kTag = 7;

    static std::string Url(uint16_t port, const std::string& path) {
        return "http://127.0.0.1:" + std::to_string(port) + path;
    }
    // Tests call this between starting a request and expecting its connection, because the
    // client's lookup is driven by these timers.
    void Resolve() { timers.Advance(std::chrono::milliseconds(5)); }
    const Events& Await(size_t count) {
        EXPECT_TRUE(PumpUntil([&] { return client.events.size() >= count; }));
        // The further Pump gives surplus events a chance to arrive, so comparing the result with
        // an exact list also catches one event too many.
        Pump();
        return client.events;
    }

    RecordingHttpClient client;
};

}  // namespace test
