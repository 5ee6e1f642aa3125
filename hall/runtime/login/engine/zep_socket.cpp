#include "hall/runtime/login/engine/zep_socket.h"

#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>

#include <cerrno>
#include <optional>

#include "common/ipv4.h"

namespace ornith {
namespace {

constexpr int kWaitMs = 10;

// Answers the events that came within the wait; a signal counts as none.
int WaitFor(int fd, short events) {
    pollfd watch{.fd = fd, .events = events};
    if (::poll(&watch, 1, kWaitMs) < 0) return errno == EINTR ? 0 : POLLERR;
    return watch.revents;
}

int WaitToRead(int fd) {
    const int events = WaitFor(fd, POLLIN | POLLPRI);
    if (events & (POLLPRI | POLLERR | POLLNVAL)) return -1;
    return events != 0;
}

bool FinishConnect(int fd) {
    while (WaitFor(fd, POLLOUT) == 0) {
        if (g_bZepExitApp) return false;
    }
    int error = 0;
    socklen_t size = sizeof error;
    return ::getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &size) == 0 && error == 0;
}

}  // namespace

std::atomic<bool> g_bZepExitApp = false;

CZepSocket::Descriptor CZepSocket::Usable() const {
    const std::lock_guard lock(m_lock);
    return g_bZepExitApp ? nullptr : m_descriptor;
}

bool CZepSocket::Create(MNetwork::EProtocol protocol) {
    using MNetwork::EProtocol;
    if (g_bZepExitApp) return false;
    Close();
    if (protocol != EProtocol::Tcp && protocol != EProtocol::Udp) return false;

    common::UniqueFd fd(::socket(AF_INET, (protocol == EProtocol::Tcp ? SOCK_STREAM : SOCK_DGRAM) | SOCK_CLOEXEC, 0));
    if (!fd) return false;
    const std::lock_guard lock(m_lock);
    m_descriptor = std::make_shared<common::UniqueFd>(std::move(fd));
    return true;
}

bool CZepSocket::Close() {
    const std::lock_guard lock(m_lock);
    // Ends a send that is blocked on another thread.
    if (m_descriptor) ::shutdown(m_descriptor->Get(), SHUT_RDWR);
    m_descriptor.reset();
    return true;
}

// The caller blocks, but the descriptor does not meanwhile: a silent server must not hold up the exit for minutes.
bool CZepSocket::Connect(const std::string& host, int port) {
    const Descriptor descriptor = Usable();
    const std::optional<uint32_t> ip = descriptor ? common::ResolveHost(host) : std::nullopt;
    if (!ip) return false;

    const sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<uint16_t>(port)), .sin_addr = {*ip}};
    const int fd = descriptor->Get();
    const int flags = ::fcntl(fd, F_GETFL);
    ::fcntl(fd, F_SETFL, flags | O_NONBLOCK);
    const bool connected = ::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0 ||
                           (errno == EINPROGRESS && FinishConnect(fd));
    ::fcntl(fd, F_SETFL, flags);
    return connected;
}

int CZepSocket::Send(common::ByteView bytes) {
    const Descriptor descriptor = Usable();
    if (!descriptor) return -1;
    return static_cast<int>(::send(descriptor->Get(), bytes.data(), bytes.size(), MSG_NOSIGNAL));
}

int CZepSocket::Recv(std::span<uint8_t> buffer) {
    const Descriptor descriptor = Usable();
    if (!descriptor) return -1;
    const int ready = WaitToRead(descriptor->Get());
    if (ready <= 0) return ready;
    return static_cast<int>(::recv(descriptor->Get(), buffer.data(), buffer.size(), 0));
}

int CZepSocket::CanRead() {
    const Descriptor descriptor = Usable();
    return descriptor ? WaitToRead(descriptor->Get()) : -1;
}

}  // namespace ornith
