/*
 * Builds the servers over one journal and one account store, and drives them all from a single
 * loop. RunUntilReadable sleeps in poll until a descriptor is ready or the nearest deadline comes,
 * and then leaves the work to Poll.
 */
#include "practice/servers.h"

#include <cerrno>

#include "common/clock.h"
#include "common/settings.h"
#include "common/strings.h"

namespace practice {

// Members are built in the order of their declaration: the journal and the accounts come before
// the servers that use them, and the proxy before the rooms, whose callback is bound to its
// address.
Servers::Servers(const ServerOptions& options)
    : m_journal(options.journal),
      m_accounts(options.saveDir + "/practice"),
      m_proxy(options.secret, m_accounts, m_journal),
      m_rooms(options.secret, options.tables, m_accounts, m_journal,
              std::bind_front(&AccessProxy::AnnounceMission, &m_proxy)),
      m_web(m_proxy, m_accounts, m_journal) {}

bool Servers::AreListening() const {
    // A port of 0 counts as not listening.
    return std::ranges::all_of(m_all, &TcpServer::Port);
}

std::string Servers::SettingsText() const {
    const std::string web = common::Format("%s:%d", common::kLoopbackHost, m_web.Port());
    const std::pair<std::string, std::string> settings[] = {
        {"proxy.host", common::kLoopbackHost},
        {"proxy.port", std::to_string(m_proxy.Port())},
        {"room.ports", std::to_string(m_rooms.Port())},
        {"statistics.host", common::kLoopbackHost},
        {"statistics.port", std::to_string(m_statistics.Port())},
        {"order.host", web},
        {"support.host", web},
    };
    std::string text;
    for (const auto& [name, value] : settings) text += name + " = " + value + "\n";
    return text;
}

bool Servers::Poll() {
    bool busy = false;
    // The operator does not short-circuit, so each server is polled even after one was busy.
    for (TcpServer* server : m_all) busy |= server->Poll();
    m_rooms.Update();
    return busy;
}

// When the links cannot be polled, as when the descriptor limit is lowered under what is open, it watches for the end
// alone and serves the links a moment later.
void Servers::RunUntilReadable(int stopFd) {
    constexpr int kRestMilliseconds = 100;
    for (bool stop = false; !stop;) {
        // Rebuilt on each round, as links come and go. The stop descriptor must stay first: the
        // fallback polls one entry, and the stop test reads index 0.
        std::vector<pollfd> waits = {{stopFd, POLLIN, 0}};
        for (const TcpServer* server : m_all) server->AddWaits(waits);
        const int wait = MillisecondsToNextDeadline();
        int ready = poll(waits.data(), waits.size(), wait);
        if (ready < 0 && errno != EINTR) {
            // A wait of -1 or 5000 becomes 100 here, and one of 30 stays 30.
            ready = poll(waits.data(), 1, wait < 0 ? kRestMilliseconds : std::min(wait, kRestMilliseconds));
        }
        // After a failed poll the revents prove nothing, hence the test of ready.
        stop = ready > 0 && waits[0].revents != 0;
        Poll();
    }
}

int Servers::MillisecondsToNextDeadline() const {
    constexpr int kForever = -1;
    std::optional<std::chrono::microseconds> deadline = m_rooms.NextDeadline();
    for (const TcpServer* server : m_all) {
        const std::optional<std::chrono::microseconds> wakes = server->ListenerWakes();
        if (wakes && (!deadline || *wakes < *deadline)) deadline = wakes;
    }
    if (!deadline) return kForever;
    // Rounded up, because 0.4 ms cut to 0 would make the loop spin until the deadline. One already
    // past gives 0.
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(*deadline - common::MonotonicTime());
    return static_cast<int>(std::max<int64_t>(left.count(), 0));
}

}  // namespace practice
