// All the practice servers, on free loopback ports and on the caller's thread.
#pragma once

#include "practice/proxy/access_proxy.h"
#include "practice/room/room_server.h"
#include "practice/web/web_server.h"

namespace practice {

struct ServerOptions {
    std::string saveDir;
    std::string secret;  // Shared with the host's account service.
    TableOptions tables;
    Journal::Sink journal;
};

class Servers {
public:
    explicit Servers(const ServerOptions& options);

    bool AreListening() const;
    // The lines of a settings file that lead the game here.
    std::string SettingsText() const;

    // Serves what has arrived and what is due, without blocking. True when anything arrived.
    bool Poll();
    // Serves until the descriptor becomes readable, asleep whenever there is nothing to do.
    void RunUntilReadable(int stopFd);

    AccountStore& Accounts() { return m_accounts; }
    AccessProxy& Proxy() { return m_proxy; }
    RoomServer& Rooms() { return m_rooms; }
    WebServer& Web() { return m_web; }

private:
    int MillisecondsToNextDeadline() const;

    Journal m_journal;
    AccountStore m_accounts;
    AccessProxy m_proxy;
    RoomServer m_rooms;
    WebServer m_web;
    TcpServer m_statistics;  // Reports need no answer.
    const std::array<TcpServer*, 4> m_all = {&m_proxy, &m_rooms, &m_web, &m_statistics};
};

}  // namespace practice
