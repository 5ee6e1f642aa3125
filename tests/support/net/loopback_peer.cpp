/*
 * Plays the server side of a loopback TCP connection with plain blocking sockets, guarded by polls
 * so that a silent partner cannot hang the test. The constructor binds a listener to a port,
 * Listen opens it, and Accept sets the stream that the sending and receiving methods then use.
 */
#include "tests/support/net/loopback_peer.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/tcp.h>
#include <poll.h>

namespace test {
namespace {

constexpr int kPatienceMs = 5000;

bool Readable(const common::UniqueFd& fd, int milliseconds) {
    pollfd watched{.fd = fd.Get(), .events = POLLIN};
    return poll(&watched, 1, milliseconds) > 0;
}

}  // namespace

uint32_t LoopbackAddress() {
    return htonl(INADDR_LOOPBACK);
}

uint16_t BindToFreePort(const common::UniqueFd& socket) {
    // The port stays zero, which makes the system pick a free one; getsockname then overwrites the
    // address with the port that was chosen.
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {LoopbackAddress()}};
    socklen_t size = sizeof address;
    EXPECT_EQ(bind(socket.Get(), reinterpret_cast<sockaddr*>(&address), size), 0);
    getsockname(socket.Get(), reinterpret_cast<sockaddr*>(&address), &size);
    return ntohs(address.sin_port);
}

bool ConnectToLoopback(const common::UniqueFd& socket, uint16_t port) {
    const sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {LoopbackAddress()}};
    return connect(socket.Get(), reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
}

LoopbackPeer::LoopbackPeer()
    : m_listener(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)), m_port(BindToFreePort(m_listener)) {}

void LoopbackPeer::Listen(int backlog) {
    EXPECT_EQ(listen(m_listener.Get(), backlog), 0);
}

bool LoopbackPeer::HasCaller() const {
    return Readable(m_listener, 0);
}

bool LoopbackPeer::Accept() {
    if (!Readable(m_listener, kPatienceMs)) return false;
    // The poll above found a caller, so this normally returns at once. If it fails, setsockopt
    // gets a bad descriptor and Accept answers false.
    m_stream = common::UniqueFd(accept4(m_listener.Get(), nullptr, nullptr, SOCK_CLOEXEC));
    const int on = 1;
    return setsockopt(m_stream.Get(), IPPROTO_TCP, TCP_NODELAY, &on, sizeof on) == 0;
}

void LoopbackPeer::Send(std::string_view bytes) {
    EXPECT_EQ(SendSome(bytes), bytes.size());
}

size_t LoopbackPeer::SendSome(std::string_view bytes) {
    // A full send buffer or a broken connection gives -1, which becomes 0. MSG_NOSIGNAL keeps a
    // closed far end from killing the program with SIGPIPE.
    return std::max<ssize_t>(send(m_stream.Get(), bytes.data(), bytes.size(), MSG_NOSIGNAL | MSG_DONTWAIT), 0);
}

std::string LoopbackPeer::Receive(size_t count) {
    std::string bytes(count, '\0');
    size_t filled = 0;
    // The patience applies to each piece, so a slow but steady stream may take longer in total.
    while (filled < count && Readable(m_stream, kPatienceMs)) {
        const ssize_t received = recv(m_stream.Get(), &bytes[filled], count - filled, 0);
        if (received <= 0) break;
        filled += received;
    }
    return bytes.substr(0, filled);
}

std::string LoopbackPeer::ReceiveWaiting() {
    std::string bytes;
    char buffer[16384];
    for (ssize_t count; (count = recv(m_stream.Get(), buffer, sizeof buffer, MSG_DONTWAIT)) > 0;) {
        bytes.append(buffer, count);
    }
    return bytes;
}

void LoopbackPeer::Abort() {
    // Lingering for zero seconds makes close drop unsent data and send a reset instead of the
    // normal end.
    const linger atOnce{.l_onoff = 1, .l_linger = 0};
    setsockopt(m_stream.Get(), SOL_SOCKET, SO_LINGER, &atOnce, sizeof atOnce);
    Close();
}

}  // namespace test
