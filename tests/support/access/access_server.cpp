#include "tests/support/access/access_server.h"

#include <gtest/gtest.h>
#include <poll.h>

#include "common/byte_reader.h"
#include "tests/support/net/loopback_peer.h"

namespace test {
namespace {

constexpr int kPollMs = 10;
constexpr std::chrono::seconds kPatience{10};

void SendReply(const common::UniqueFd& stream, const AccessReply& reply) {
    const std::string frame = EncodeReplyFrame(reply, known::kBodyKey);
    send(stream.Get(), frame.data(), frame.size(), MSG_NOSIGNAL);
}

}  // namespace

AccessServer::AccessServer() : m_listener(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    m_port = BindToFreePort(m_listener);
    EXPECT_EQ(listen(m_listener.Get(), SOMAXCONN), 0);
    m_thread = std::thread([this] {
        while (!m_stopping) Serve();
    });
}

AccessServer::~AccessServer() {
    m_stopping = true;
    m_thread.join();
}

void AccessServer::Script(const std::function<void(AccessScript&)>& change) {
    const std::lock_guard lock(m_lock);
    change(m_services.script);
}

std::vector<AccessRequest> AccessServer::Requests(std::string_view command) const {
    const std::lock_guard lock(m_lock);
    return RequestsOf(command);
}

std::vector<AccessRequest> AccessServer::AwaitRequests(std::string_view command, size_t count) const {
    std::unique_lock lock(m_lock);
    m_requestCame.wait_for(lock, kPatience, [&] { return RequestsOf(command).size() >= count; });
    return RequestsOf(command);
}

std::vector<AccessRequest> AccessServer::RequestsOf(std::string_view command) const {
    std::vector<AccessRequest> requests = m_requests;
    std::erase_if(requests, [&](const AccessRequest& request) { return request.command != command; });
    return requests;
}

// Only this thread changes the list of connections, so it may read the list without the lock.
void AccessServer::Serve() {
    std::vector<pollfd> watched;
    for (const Connection& connection : m_connections) watched.push_back({connection.stream.Get(), POLLIN});
    watched.push_back({m_listener.Get(), POLLIN});
    if (poll(watched.data(), watched.size(), kPollMs) <= 0) return;

    const std::lock_guard lock(m_lock);
    for (size_t i = 0; i < m_connections.size(); ++i) {
        if (watched[i].revents != 0) Receive(m_connections[i]);
    }
    std::erase_if(m_connections, [](const Connection& connection) { return !connection.stream; });
    if (watched.back().revents != 0) {
        m_connections.push_back({common::UniqueFd(accept4(m_listener.Get(), nullptr, nullptr, SOCK_CLOEXEC))});
        ++m_accepted;
    }
}

void AccessServer::Receive(Connection& connection) {
    char buffer[16384];
    const ssize_t count = recv(connection.stream.Get(), buffer, sizeof buffer, 0);
    if (count <= 0) {
        connection.stream.Close();
        return;
    }
    std::string& received = connection.received.append(buffer, count);
    while (true) {
        const uint32_t length = common::ByteReader(common::AsBytes(received)).U32();
        if (length == 0 || length > received.size()) return;
        Answer(connection, std::string_view(received).substr(0, length));
        received.erase(0, length);
    }
}

void AccessServer::Answer(Connection& connection, std::string_view frame) {
    std::optional<AccessRequest> request = DecodeRequestFrame(frame, known::kBodyKey);
    ASSERT_TRUE(request) << "the access server cannot read a frame";
    const AccessReply reply = m_services.Answer(*request);
    m_requests.push_back(std::move(*request));
    m_requestCame.notify_all();
    if (!reply.silent) SendReply(connection.stream, reply);
}

}  // namespace test
