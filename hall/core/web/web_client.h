// The base of the clients of the hall's web host: one request at a time, over an HTTP client of its own that holds a
// connection only until the answer is in. Main thread only; destroy it before the net manager.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "hall/transport/http/http_protocol_handler.h"

// How a request ended, as the observers hear it. With Failed the code is the HTTP client's.
enum class WebResult { Failed = 1, Completed = 2 };

class WebClient : public IEventImpl<LxGame::IHttpProtocolHandlerEvent> {
public:
    ~WebClient() override { unInitHttp(); }

protected:
    // Nothing while the hall has no data module.
    static std::optional<std::string> UrlOf(std::string_view path);
    // The services do not unescape their forms, so a value with the separator in it would add fields of its own.
    static bool IsFormValue(std::string_view value) { return value.find('&') == value.npos; }

    // Both drop the request that is running.
    bool Post(const std::string& url, std::string_view body);
    bool Download(const std::string& url, const std::string& file);
    void unInitHttp();

    // The answer to a post: whole when its head states a length or it is chunked, otherwise its first piece.
    virtual void OnReply(const std::string& /*text*/) {}

private:
    void initHttp();
    void DeliverReply();
    void OnHttpHeadResponse(std::string_view head) override;
    void OnHttpReceive(std::span<const uint8_t> data, int tag) override;

    std::unique_ptr<LxGame::IHttpProtocolHandler> m_http;
    bool m_posting = false;
    size_t m_replySize = 0;  // 0 when not known
    std::string m_reply;
};
