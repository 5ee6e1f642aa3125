// An access server on a free loopback port, with a thread of its own.
#pragma once

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "common/unique_fd.h"
#include "tests/support/access/access_services.h"

namespace test {

class AccessServer {
public:
    AccessServer();
    ~AccessServer();

    uint16_t Port() const { return m_port; }

    // Changes how it answers from now on.
    void Script(const std::function<void(AccessScript&)>& change);

    // The requests of one service command so far, in order of arrival.
    std::vector<AccessRequest> Requests(std::string_view command) const;
    // The same, once there are `count` of them or after ten seconds.
    std::vector<AccessRequest> AwaitRequests(std::string_view command, size_t count = 1) const;
    int AcceptedConnections() const { return m_accepted; }

private:
    struct Connection {
        common::UniqueFd stream;
        std::string received;
    };

    void Serve();
    void Receive(Connection& connection);
    void Answer(Connection& connection, std::string_view frame);
    std::vector<AccessRequest> RequestsOf(std::string_view command) const;

    common::UniqueFd m_listener;
    uint16_t m_port = 0;
    std::atomic<int> m_accepted = 0;

    mutable std::mutex m_lock;
    mutable std::condition_variable m_requestCame;
    std::vector<Connection> m_connections;
    std::vector<AccessRequest> m_requests;
    AccessServices m_services;

    std::atomic<bool> m_stopping = false;
    std::thread m_thread;
};

}  // namespace test
