#include "platform/engine/net/http_client.h"

#include <algorithm>
#include <atomic>
#include <thread>
#include <utility>

#include "platform/engine/backend/curl_transfer.h"

namespace engine {

struct HttpClient::Exchange {
    const void* owner = nullptr;
    Handler handler;
    bool cancelled = false;
    HttpResponse response;  // The worker's until `ended`.
    std::atomic<bool> ended = false;
    std::jthread worker;  // Last, so that it is joined before the rest is destroyed.
};

HttpClient::HttpClient() = default;
HttpClient::~HttpClient() = default;

HttpClient& HttpClient::Shared() {
    static auto* client = new HttpClient;
    return *client;
}

void HttpClient::Send(const void* owner, HttpRequest request, Handler handler) {
    InitialiseCurl();
    Exchange& exchange = *m_exchanges.emplace_back(std::make_unique<Exchange>());
    exchange.owner = owner;
    exchange.handler = std::move(handler);
    exchange.worker = std::jthread([&exchange, request = std::move(request)](const std::stop_token& stop) {
        exchange.response = Transfer(request, stop);
        exchange.ended = true;
    });
}

// The worker may be stuck in a name lookup, so it is left to end by itself and collected with the others.
void HttpClient::Cancel(const void* owner) {
    for (const auto& exchange : m_exchanges) {
        if (exchange->owner != owner) continue;
        exchange->cancelled = true;
        exchange->worker.request_stop();
    }
}

void HttpClient::CancelAll() {
    std::exchange(m_exchanges, {});
}

void HttpClient::DeliverResponses() {
    // A handler may send and cancel, so each exchange leaves the list before its handler runs.
    for (std::size_t budget = m_exchanges.size(); budget > 0; --budget) {
        const auto found = std::ranges::find_if(m_exchanges, [](const auto& each) { return each->ended.load(); });
        if (found == m_exchanges.end()) return;
        const auto exchange = std::move(*found);
        m_exchanges.erase(found);
        if (!exchange->cancelled && exchange->handler) exchange->handler(exchange->response);
    }
}

bool HttpClient::HasPendingRequests() const {
    return std::ranges::any_of(m_exchanges, [](const auto& each) { return !each->cancelled; });
}

}  // namespace engine
