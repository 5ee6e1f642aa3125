// Opening, connecting and closing. The transfer of bytes is in tcp_socket_transfer.cpp.
#include "hall/transport/net/tcp_socket.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "common/strings.h"
#include "hall/api/nox_logger.h"
#include "hall/runtime/text/gbk_helper.h"
#include "hall/transport/net/readiness.h"

namespace LxGame {
namespace {

constexpr int kListenBacklog = 10;

sockaddr_in MakeAddress(uint32_t ip, uint16_t port) {
    return {.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {ip}};
}

bool Connect(int fd, uint32_t ip, uint16_t port) {
    const sockaddr_in address = MakeAddress(ip, port);
    return connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
}

void TraceConnect(int fd, uint32_t ip, uint16_t port) {
    const std::string line = common::Format("\n 连接 sock:%d ip：%u.%u.%u.%u port：%d \n", fd, ip >> 24,
                                            (ip >> 16) & 0xFF, (ip >> 8) & 0xFF, ip & 0xFF, port);
    GetNoxLoggerInstance()->OutputTraceLog("%s", GBK_HELPER::UTF_8ToGB2312(line.c_str()).c_str());
}

}  // namespace

// No SO_LINGER: it would make close() wait on the main thread, and the kernel sends what is left without it.
bool CTCPSocket::Open() {
    Reset();
    m_fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (m_fd < 0) return false;
    m_status = ConnStatus::Created;
    return true;
}

bool CTCPSocket::Bind(const char* localIp, uint16_t port) {
    const sockaddr_in address = MakeAddress(localIp ? inet_addr(localIp) : INADDR_ANY, port);
    return bind(m_fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
}

bool CTCPSocket::CreateClient(const char* localIp) {
    if (!Open()) return false;
    if (localIp) Bind(localIp, 0);
    return true;
}

bool CTCPSocket::CreateServer(uint16_t port, const char* localIp) {
    if (!Open()) return false;
    INoxLogger* log = GetNoxLoggerInstance();
    const int on = 1;
    if (setsockopt(m_fd, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on) != 0) {
        log->OutputTraceLog("Set socket addr reusable failed, %s.\n", std::strerror(errno));
    }
    if (!Bind(localIp, port)) {
        log->OutputTraceLog("Bind failed, %s.\n", std::strerror(errno));
    } else if (listen(m_fd, kListenBacklog) != 0) {
        log->OutputTraceLog("Listen failed, %s.\n", std::strerror(errno));
    } else {
        SetNBlock(m_fd);
        return true;
    }
    Close();
    return false;
}

bool CTCPSocket::Accept(int fd) {
    if (fd < 0) return false;
    if (m_status == ConnStatus::Connected) {
        GetNoxLoggerInstance()->OutputTraceLog(
            "Warning, another connection request from remote, close the previous(%d).\n", m_fd);
    }
    Reset();
    m_fd = fd;
    m_status = ConnStatus::Connected;
    SetNBlock(fd);
    return true;
}

void CTCPSocket::Close() {
    if (m_fd >= 0) close(m_fd);
    m_fd = -1;
    ++m_generation;
    SetStatus(ConnStatus::None);
}

void CTCPSocket::Reset() {
    Close();
    m_readPosition = m_writePosition = 0;
    m_pending = {};
}

ConnectResult CTCPSocket::StartConnect(uint32_t ip, uint16_t port) {
    ClearEvent();
    if (m_status != ConnStatus::Created) return ConnectResult::NotReady;
    SetNBlock(m_fd);
    if (Connect(m_fd, ip, port)) {
        SetStatus(ConnStatus::Connected);
        return ConnectResult::Connected;
    }
    if (errno == EINPROGRESS) {
        SetStatus(ConnStatus::Connecting);
        return ConnectResult::InProgress;
    }
    Close();
    return ConnectResult::Failed;
}

ConnectResult CTCPSocket::NBConnectTo(uint32_t ip, uint16_t port) {
    TraceConnect(m_fd, ip, port);
    return StartConnect(ip, port);
}

ConnectResult CTCPSocket::NBConnectTo(const char* ip, uint16_t port) {
    return ip ? StartConnect(inet_addr(ip), port) : ConnectResult::NoAddress;
}

ConnectResult CTCPSocket::NBConnectTo(uint32_t ip, uint16_t port, uint32_t timeoutMicroseconds) {
    if (m_status != ConnStatus::Created) return ConnectResult::NotReady;
    const ConnectResult started = StartConnect(ip, port);
    std::printf("tcpconn:%d  NBconnect!\n", GetDebugId());
    if (started == ConnectResult::Connected ||
        (started == ConnectResult::InProgress && AwaitConnect(timeoutMicroseconds))) {
        m_status = ConnStatus::Connected;
        ClearEvent();
        return ConnectResult::Connected;
    }
    GetNoxLoggerInstance()->OutputTraceLog("In CTCPSocket::ConnectTo(IP:%u PORT:%u), connect failed.\n", ip, port);
    Close();
    return ConnectResult::Failed;
}

bool CTCPSocket::AwaitConnect(uint32_t timeoutMicroseconds) const {
    pollfd watched{.fd = m_fd, .events = POLLIN | POLLOUT};
    return AwaitReadiness({&watched, 1}, timeoutMicroseconds) > 0 && TakeSocketError(m_fd) == 0;
}

ConnectResult CTCPSocket::ConnectTo(uint32_t ip, uint16_t port) {
    if (m_status != ConnStatus::Created) return ConnectResult::NotReady;
    if (!Connect(m_fd, ip, port)) {
        std::printf("tcpconn:%d  connect!\n", GetDebugId());
        Close();
        return ConnectResult::Failed;
    }
    SetNBlock(m_fd);
    SetStatus(ConnStatus::Connected);
    return ConnectResult::Connected;
}

ConnectResult CTCPSocket::ConnectTo(const char* ip, uint16_t port) {
    return ip ? ConnectTo(inet_addr(ip), port) : ConnectResult::NoAddress;
}

void CTCPSocket::SetStatus(ConnStatus status) {
    m_status = status;
    switch (status) {
        case ConnStatus::Connecting: SetEvent(kWantsWrite); break;
        case ConnStatus::Connected: SetEvent(kWantsRead); break;
        default: ClearEvent(); break;
    }
}

void CTCPSocket::SetNBlock(int fd) {
    const int flags = fcntl(fd, F_GETFL);
    errno = 0;
    fcntl(fd, F_SETFL, flags | O_NONBLOCK);
    std::printf("errNo is = %d\n", errno);
}

bool CTCPSocket::IsSelectable() const {
    return (m_status == ConnStatus::Connected || m_status == ConnStatus::Connecting) && m_fd >= 0 && m_fd < FD_SETSIZE;
}

bool CTCPSocket::AddToCheckSet(fd_set& set) {
    if (m_fd < 0) return true;
    if (!IsSelectable()) {
        Close();
        return false;
    }
    FD_SET(m_fd, &set);
    return true;
}

bool CTCPSocket::IsFDSetted(const fd_set& set) const {
    return IsSelectable() && FD_ISSET(m_fd, &set);
}

}  // namespace LxGame
