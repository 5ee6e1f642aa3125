// A host socket for the service stack that connects to loopback, whatever host it is given.
#pragma once

#include <poll.h>

#include <mutex>

#include "common/unique_fd.h"
#include "service/transport/network/socket.h"
#include "tests/support/net/loopback_peer.h"

namespace test {

// Gives the service stack a real TCP socket but drops the host name and uses just the port, so
// that a LoopbackPeer can answer in place of a remote server. Create must come before Connect, and
// the other calls work on the stream that it made. One mutex covers each operation, so a Close
// from another thread waits until a running Send or Recv is done.
class LoopbackSocket : public MNetwork::ISocket {
public:
    bool Create(MNetwork::EProtocol) override {
        const std::lock_guard lock(m_lock);
        m_stream = common::UniqueFd(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0));
        return static_cast<bool>(m_stream);
    }

    bool Close() override {
        const std::lock_guard lock(m_lock);
        return m_stream.Close();
    }
    bool Disconnect() override { return Close(); }

    bool Connect(const std::string&, int port) override {
        const std::lock_guard lock(m_lock);
        return ConnectToLoopback(m_stream, port);
    }

    int Send(common::ByteView bytes) override {
        const std::lock_guard lock(m_lock);
        return send(m_stream.Get(), bytes.data(), bytes.size(), MSG_NOSIGNAL);
    }

    int Recv(std::span<uint8_t> buffer) override {
        const std::lock_guard lock(m_lock);
        pollfd watched{.fd = m_stream.Get(), .events = POLLIN};
        // Polling without a wait means that a quiet connection answers 0 at once and the lock is
        // not held.
        return poll(&watched, 1, 0) > 0 ? recv(m_stream.Get(), buffer.data(), buffer.size(), 0) : 0;
    }

private:
    std::mutex m_lock;
    common::UniqueFd m_stream;
};

}  // namespace test
