// The shop's order service, where everything is free, and the desk that takes feedback.
#pragma once

#include "practice/accounts/account_store.h"
#include "practice/journal.h"
#include "practice/net/packet_server.h"
#include "practice/web/http_request.h"

namespace practice {

class WebServer final : public TcpServer {
public:
    // Only an account that is logged in at the proxy can order.
    WebServer(const PacketServer& proxy, AccountStore& accounts, const Journal& journal)
        : m_proxy(proxy), m_accounts(accounts), m_journal(journal) {}

private:
    size_t OnBytes(LinkId link, common::ByteView bytes) override;
    std::string Respond(const HttpRequest& request);
    std::string Order(std::string_view query);
    std::string TakeFeedback(std::string_view form);

    const PacketServer& m_proxy;
    AccountStore& m_accounts;
    const Journal& m_journal;
};

}  // namespace practice
