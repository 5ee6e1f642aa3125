// The hall's HTTP/1.1 client as its users see it: one request at a time, answered through events.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "hall/api/event_producer.h"
#include "hall/transport/packet/base_protocol_handler.h"

namespace LxGame {

enum class HttpType { Post, Get };

// The codes of OnHttpRequestFailed that are not HTTP statuses.
inline constexpr int kHttpHostNotFound = 7000;
inline constexpr int kHttpTimedOut = 8000;
inline constexpr int kHttpCannotStore = 9000;  // a download could not be written to its file

struct tagUrlArray {
    std::vector<std::string> urls;
};

class IHttpProtocolHandlerEvent : public KOR::IEvent {
public:
    virtual void OnHttpHeadResponse(std::string_view /*head*/) {}
    virtual void OnHttpRequestSuccess(int /*code*/, uint32_t /*size*/) {}
    virtual void OnHttpRequestFailed(int /*code*/) {}
    // A chunked body comes whole, any other piece by piece.
    virtual void OnHttpReceive(std::span<const uint8_t> /*data*/, int /*tag*/) {}
    virtual void OnHttpRedirect(const tagUrlArray& /*urls*/) {}
    virtual void OnGetHost() {}
    virtual void OnHttpFinished(int /*tag*/) {}
    virtual void OnDownloadProgress(uint32_t /*received*/, uint32_t /*total*/, int /*tag*/) {}
    virtual void OnConnConnected(bool /*ok*/, int /*error*/) {}
};

class IHttpProtocolHandler : public IProtocolHandler {
public:
    virtual bool Initialize() = 0;
    virtual void Unitialize() = 0;

    // Both drop the request that is running. `tag` comes back in the events. Even a GET needs a body.
    virtual bool HttpRequestURL(const std::string& url, std::string_view body, HttpType type, int tag) = 0;
    virtual bool HttpDownloadFromURL(const std::string& url, const std::string& target, int tag, bool resume) = 0;
};

}  // namespace LxGame
