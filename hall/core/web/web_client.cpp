#include "hall/core/web/web_client.h"

#include <algorithm>
#include <utility>

#include "common/bytes.h"
#include "hall/api/mix_data_manager.h"
#include "hall/transport/http/concrete_http_protocol_handler.h"

using namespace LxGame;

namespace {

constexpr int kTag = 0;
constexpr size_t kMaxReplySize = 1 << 20;  // what follows is not waited for

}  // namespace

std::optional<std::string> WebClient::UrlOf(std::string_view path) {
    const auto* data = FindHallModule<IMixDataManager>();
    if (!data) return std::nullopt;
    return data->GetCGIHost().append(path);
}

bool WebClient::Post(const std::string& url, std::string_view body) {
    initHttp();
    m_posting = m_http->HttpRequestURL(url, body, HttpType::Post, kTag);
    if (!m_posting) unInitHttp();
    return m_posting;
}

bool WebClient::Download(const std::string& url, const std::string& file) {
    initHttp();
    const bool started = m_http->HttpDownloadFromURL(url, file, kTag, false);
    if (!started) unInitHttp();
    return started;
}

void WebClient::initHttp() {
    unInitHttp();
    if (!m_http) m_http = std::make_unique<CConcreteHttpProtocolHandler>();
    m_http->Initialize();
    m_http->AddListener<IHttpProtocolHandlerEvent>(this);
}

void WebClient::unInitHttp() {
    m_posting = false;
    m_reply.clear();
    if (!m_http) return;
    m_http->RemoveListener<IHttpProtocolHandlerEvent>(this);
    m_http->Unitialize();
}

void WebClient::OnHttpHeadResponse(std::string_view head) {
    if (!m_posting) return;
    const HttpResponseHead parsed = ParseResponseHead(head);
    const std::optional<uint32_t> length = parsed.chunked ? std::nullopt : parsed.contentLength;
    m_replySize = std::min<size_t>(length.value_or(0), kMaxReplySize);
    if (length == 0u) DeliverReply();  // no further event would come
}

void WebClient::OnHttpReceive(std::span<const uint8_t> data, int) {
    if (!m_posting) return;
    m_reply += common::AsText(data);
    if (m_reply.size() >= m_replySize) DeliverReply();
}

// The connection goes back first, so that the observer may start the next request.
void WebClient::DeliverReply() {
    const std::string reply = std::exchange(m_reply, {});
    unInitHttp();
    OnReply(reply);
}
