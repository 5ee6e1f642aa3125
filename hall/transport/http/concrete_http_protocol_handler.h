// The hall's HTTP/1.1 client: requests with a body, and downloads to a file that can be resumed.
// A listener may start the next request from inside any event; the old one then says no more.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "hall/api/timer_manager.h"
#include "hall/transport/http/chunked_decoder.h"
#include "hall/transport/http/download_file.h"
#include "hall/transport/http/http_base_protocol_handler.h"
#include "hall/transport/http/http_message.h"
#include "hall/transport/http/http_protocol_handler.h"

namespace LxGame {

class CConcreteHttpProtocolHandler final
    : public KOR::IEventProducerImpl<IHttpProtocolHandlerEvent, IHttpProtocolHandler>,
      public IEventImpl<IBaseProtocolHandlerEvent, 0>,
      public ITimerEventHandler {
public:
    CConcreteHttpProtocolHandler();
    ~CConcreteHttpProtocolHandler() override { Unitialize(); }

    bool Initialize() override;
    void Unitialize() override;
    bool HttpRequestURL(const std::string& url, std::string_view body, HttpType type, int tag) override;
    bool HttpDownloadFromURL(const std::string& url, const std::string& target, int tag, bool resume) override;

    void SetBaseProtocolHandler(IBaseProtocolHandler*) override {}  // the link is its own
    bool IsInCommandScope(std::span<const uint8_t>) const override { return true; }
    bool ReceivePackage(std::span<const uint8_t> data) override;

    void OnTimer(uint32_t id) override;
    void OnConnConnected(bool ok, int error) override;
    void OnConnDisConnect() override {}
    void OnReleaseConn() override {}

    // Sees every response head: a place for a breakpoint.
    void OutputHttpResponse(std::string_view /*head*/) const {}

private:
    enum class State { Finished = 0, AwaitingHead = 1, InChunks = 4, InBody = 5 };

    // Each client takes one id of each range.
    static constexpr uint32_t kFirstHostTimerIndex = 1000;
    static constexpr uint32_t kFirstRequestTimerIndex = 5000;
    static inline uint32_t m_stHostTimerIndex = kFirstHostTimerIndex;
    static inline uint32_t m_stHttpRequestTimerIndex = kFirstRequestTimerIndex;

    // Everything that belongs to one request.
    struct Exchange {
        State state = State::Finished;
        bool timed = false;  // its timers were started
        std::string url;
        int tag = -1;
        tagHttpRequest request;
        std::optional<CDownloadFile> download;
        std::string headText;
        HttpResponseHead head;
        uint32_t fileSize = 0;  // where the body ends, the resumed part included
        uint32_t position = 0;  // how far it has come, likewise
        CChunkedDecoder chunks;
    };

    void DropRequest();
    void clearReviceData() { m_exchange = {}; }
    std::optional<HttpCaller> BeginRequest(const std::string& url, int tag);
    bool Send(const std::string& message);
    void ResolveAndConnect();
    void StopTimer(uint32_t id);
    void Fail(int code);

    void ReceiveHead(std::span<const uint8_t> data);
    void OnHttpResponse(const std::string& headText);
    void AcceptBody(const std::string& headText);
    void RestartDownload();
    void ReportNotModified();
    void ReceiveBody(std::span<const uint8_t> data);
    void decodeChunded(std::span<const uint8_t> data);
    void OnHttpReceive(std::span<const uint8_t> data);
    void Finish();

    // Fires an event; false when a listener dropped or replaced the request meanwhile.
    template <class Operation, class... Args>
    bool Notify(Operation operation, Args... args) {
        const uint32_t serial = m_serial;
        FireEvent(operation, args...);
        return serial == m_serial;
    }

    CHttpBaseProtocolHandler m_link;
    const uint32_t m_hostTimerId;
    const uint32_t m_requestTimerId;
    Exchange m_exchange;
    uint32_t m_serial = 0;  // changes whenever a request is dropped
};

}  // namespace LxGame
