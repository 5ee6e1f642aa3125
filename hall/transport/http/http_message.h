// The texts of HTTP: splitting a URL, writing a request head, reading a response head.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "hall/transport/http/http_protocol_handler.h"

namespace LxGame {

inline constexpr std::string_view kHttpLineEnd = "\r\n";
inline constexpr std::string_view kHttpHeadEnd = "\r\n\r\n";

struct tagHttpRequest {
    std::string host;
    uint16_t port = 0;
    std::string path;  // with its query
};

// Nothing for a URL without scheme, host, path or a usable port, for one that is too long, and for one with a line
// break.
std::optional<tagHttpRequest> URL2HTTPREQUEST(std::string_view url);

// A line break would let a text add header lines of its own.
bool HasLineBreak(std::string_view text);

// Who is asking, as every request head says it.
struct HttpCaller {
    std::string cookie;
    int gameId = 0;
    int clientType = 0;
};

std::string FormatHttpRequest(HttpType type, const tagHttpRequest& request, size_t bodyLength,
                              const HttpCaller& caller);
std::string FormatHttpDownRequest(const std::string& url, const tagHttpRequest& request,
                                  const std::string& lastModified, uint32_t offset, const HttpCaller& caller);

// The address under which every request names its referer.
std::string InitDefaultReferer();

struct HttpResponseHead {
    int code = 0;  // 0 when there is no status line
    std::optional<uint32_t> contentLength;
    std::string lastModified;
    bool chunked = false;
    tagUrlArray locations;
};

int QueryResponseCodeFromResponse(std::string_view head);
std::optional<uint32_t> QueryContentSizeFromResponse(std::string_view head);
HttpResponseHead ParseResponseHead(std::string_view head);

}  // namespace LxGame
