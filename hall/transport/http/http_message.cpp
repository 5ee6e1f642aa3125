#include "hall/transport/http/http_message.h"

#include <charconv>

#include "common/settings.h"
#include "common/strings.h"

namespace LxGame {
namespace {

constexpr uint16_t kHttpPort = 80;
constexpr size_t kMaxHostLength = 259;
constexpr size_t kMaxPathLength = 4095;
constexpr size_t kMaxLocationLength = 1023;
constexpr size_t kMaxLocations = 16;

// The digits at the start of a text; 0 when there are none or they overflow.
template <class Number>
Number LeadingDigits(std::string_view text) {
    Number value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

std::string Referer(const HttpCaller& caller) {
    return common::Format("%s/%d/%d/0", InitDefaultReferer().c_str(), caller.gameId, caller.clientType);
}

// The value of every header line with exactly this name, in order.
std::vector<std::string_view> HeaderValues(std::string_view head, std::string_view name) {
    std::vector<std::string_view> values;
    for (const std::string_view line : common::Split(head, '\n')) {
        const size_t colon = line.find(':');
        if (colon == name.size() && line.starts_with(name)) values.push_back(common::Trim(line.substr(colon + 1)));
    }
    return values;
}

std::optional<std::string_view> HeaderValue(std::string_view head, std::string_view name) {
    const std::vector<std::string_view> values = HeaderValues(head, name);
    if (values.empty()) return std::nullopt;
    return values.front();
}

tagUrlArray Locations(std::string_view head) {
    tagUrlArray locations;
    for (const std::string_view value : HeaderValues(head, "Location")) {
        if (locations.urls.size() == kMaxLocations) break;
        if (!value.empty() && value.size() <= kMaxLocationLength) locations.urls.emplace_back(value);
    }
    return locations;
}

}  // namespace

std::string InitDefaultReferer() {
    return "http://" + common::GetSettings().refererHost + "/client";
}

bool HasLineBreak(std::string_view text) {
    return text.find_first_of(kHttpLineEnd) != std::string_view::npos;
}

std::optional<tagHttpRequest> URL2HTTPREQUEST(std::string_view url) {
    constexpr std::string_view kSchemeEnd = "://";
    const size_t scheme = url.find(kSchemeEnd);
    if (scheme == std::string_view::npos || HasLineBreak(url)) return std::nullopt;
    url.remove_prefix(scheme + kSchemeEnd.size());

    const size_t slash = url.find('/');
    if (slash == std::string_view::npos) return std::nullopt;
    const std::string_view authority = url.substr(0, slash);
    const size_t colon = authority.find(':');

    tagHttpRequest request{std::string(authority.substr(0, colon)), kHttpPort, std::string(url.substr(slash))};
    if (colon != std::string_view::npos) request.port = LeadingDigits<uint16_t>(authority.substr(colon + 1));
    if (request.host.empty() || request.host.size() > kMaxHostLength) return std::nullopt;
    if (request.port == 0 || request.path.size() > kMaxPathLength) return std::nullopt;
    return request;
}

std::string FormatHttpRequest(HttpType type, const tagHttpRequest& request, size_t bodyLength,
                              const HttpCaller& caller) {
    return common::Format(
        "%s %s HTTP/1.1\r\n"
        "Connection: Keep-Alive\r\n"
        "Content-Length: %zu\r\n"
        "Content-Type: */*\r\n"
        "Host: %s\r\n"
        "Cookie: %s\r\n"
        "referer: %s\r\n\r\n",
        type == HttpType::Post ? "POST" : "GET", request.path.c_str(), bodyLength, request.host.c_str(),
        caller.cookie.c_str(), Referer(caller).c_str());
}

// The hall's servers expect a colon in the range. Any other server ignores the line and sends the whole file.
std::string FormatHttpDownRequest(const std::string& url, const tagHttpRequest& request,
                                  const std::string& lastModified, uint32_t offset, const HttpCaller& caller) {
    return common::Format(
        "GET %s HTTP/1.1\r\n"
        "Accept: */*\r\n"
        "Host: %s:%d\r\n"
        "referer: %s\r\n"
        "User-Agent: Vistro\r\n"
        "Connection: Keep-Alive\r\n"
        "If-Modified-Since: %s\r\n"
        "Cookie: %s\r\n"
        "RANGE: bytes:%u-\r\n\r\n",
        url.c_str(), request.host.c_str(), request.port, Referer(caller).c_str(), lastModified.c_str(),
        caller.cookie.c_str(), offset);
}

int QueryResponseCodeFromResponse(std::string_view head) {
    constexpr size_t kCodeOffset = std::string_view("HTTP/1.1 ").size();
    constexpr size_t kCodeLength = 3;
    return head.size() < kCodeOffset + kCodeLength ? 0 : LeadingDigits<int>(head.substr(kCodeOffset, kCodeLength));
}

std::optional<uint32_t> QueryContentSizeFromResponse(std::string_view head) {
    const std::optional<std::string_view> value = HeaderValue(head, "Content-Length");
    if (!value) return std::nullopt;
    return LeadingDigits<uint32_t>(*value);
}

HttpResponseHead ParseResponseHead(std::string_view head) {
    return {.code = QueryResponseCodeFromResponse(head),
            .contentLength = QueryContentSizeFromResponse(head),
            .lastModified = std::string(HeaderValue(head, "Last-Modified").value_or("")),
            .chunked = HeaderValue(head, "Transfer-Encoding") == "chunked",
            .locations = Locations(head)};
}

}  // namespace LxGame
