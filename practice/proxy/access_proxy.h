// The client's first server: it hands out the directory, tells of players and missions, and names a room.
#pragma once

#include "practice/accounts/account_store.h"
#include "practice/journal.h"
#include "practice/net/packet_server.h"

namespace practice {

class AccessProxy final : public PacketServer {
public:
    AccessProxy(std::string secret, AccountStore& accounts, const Journal& journal)
        : PacketServer(std::move(secret)), m_accounts(accounts), m_journal(journal) {}

    void AnnounceMission(const Account& account, const Mission& mission);

private:
    void OnRequest(const Request& request) override;
    void Login(const Request& request);
    void AssignRoom(const Request& request);

    AccountStore& m_accounts;
    const Journal& m_journal;
};

}  // namespace practice
