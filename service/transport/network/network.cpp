#include "service/transport/network/network.h"

#include <array>
#include <utility>

#include "common/byte_reader.h"
#include "service/transport/global_data.h"
#include "service/transport/network/traffic_counters.h"
#include "service/transport/sso/sso_packet.h"
#include "service/transport/threads/host_time.h"

namespace MNetwork {
namespace {

constexpr int64_t kIdleSeconds = 180;
constexpr int kPollStepMs = 5;
constexpr size_t kReceiveSize = 5120;

ENetwork_CONN_STATE DeviceConnectionKind() {
    return static_cast<ENetwork_CONN_STATE>(CGlobalData::getInstance()->getNetType());
}

}  // namespace

CNetwork::CNetwork(ISocket* socket) : m_socket(socket) {
    CNetwork::SetConnInfo(DeviceConnectionKind());
}

CNetwork::~CNetwork() {
    Stop();
    CNetwork::Close();
}

void CNetwork::SetISocket(ISocket* socket) {
    m_socket = socket;
    if (socket) socket->Create(EProtocol::Tcp);
}

void CNetwork::SetConnInfo(ENetwork_CONN_STATE kind) {
    const bool unsure = kind == ENetwork_CONN_STATE::Unknown || kind == ENetwork_CONN_STATE::None;
    if (!unsure || !m_socket) CTrafficCounters::Instance().SetConnectionKind(kind);
}

// Connecting.

bool CNetwork::UpdateSso(const EndpointList& endpoints) {
    if (endpoints.empty()) return false;
    const std::lock_guard lock(m_endpointLock);
    m_endpoints = endpoints;
    return true;
}

std::optional<EndpointKey> CNetwork::EndpointAt(size_t index) {
    const std::lock_guard lock(m_endpointLock);
    return index < m_endpoints.size() ? std::optional(m_endpoints[index]) : std::nullopt;
}

bool CNetwork::openConn() {
    const std::lock_guard lock(m_connectionLock);
    if (m_connected) return true;
    if (ISocket* socket = m_socket) {
        socket->Close();
        socket->Create(EProtocol::Tcp);
    }
    SelectSso();
    return true;
}

void CNetwork::SelectSso() {
    for (const bool secondPass : {false, true}) {
        for (size_t index = 0; const std::optional<EndpointKey> endpoint = EndpointAt(index); ++index) {
            if (secondPass && endpoint->firstFlag != 1) continue;
            if (DoConnect(*endpoint)) return;
        }
    }
}

bool CNetwork::DoConnect(const EndpointKey& endpoint) {
    SetConnInfo(DeviceConnectionKind());
    return SetSSO(endpoint.host, endpoint.port) == 1;
}

int CNetwork::SetSSO(const std::string& host, int port) {
    const std::lock_guard lock(m_connectionLock);
    ISocket* socket = m_socket;
    if (socket) {
        Close();
        socket->Create(EProtocol::Tcp);
    }
    if (host.empty()) return kNoHost;

    m_host = host;
    m_port = port;
    m_lastSend = m_lastReceive = MTime::CTime::GetCurTime();
    if (!socket) return kNotConnected;
    m_connected = socket->Connect(m_host, m_port);
    return m_connected ? 1 : 0;
}

bool CNetwork::Close() {
    const std::lock_guard lock(m_connectionLock);
    m_connected = false;
    m_received.clear();
    if (ISocket* socket = m_socket) socket->Close();
    return true;
}

// Sending.

int CNetwork::Send(common::ByteView frame) {
    openConn();
    g_bMsgConnectEnd = true;
    Start();
    if (GetState() != VThread::ThreadState::Running) return kThreadNotRunning;
    return SendOnSocket(frame);
}

int CNetwork::SendOnSocket(common::ByteView frame) {
    ISocket* socket = m_socket;
    if (!m_connected || !socket) return kNotConnected;

    const int sent = socket->Send(frame);
    // A retry behind part of a frame would be read as the rest of it.
    if (std::cmp_not_equal(sent, frame.size())) Close();
    if (sent >= 0) {
        m_lastSend = MTime::CTime::GetCurTime();
        CTrafficCounters::Instance().onDataIncrement(true, std::ssize(frame));
    }
    return sent;
}

// Receiving.

void CNetwork::OnThreadProc() {
    if (PauseUnlessConnected() || CloseWhenIdle()) return;
    RecvData();
    Sleep(kPollStepMs);
}

// Under the lock, so that the wake-up of a Send that connects cannot come before the pause.
bool CNetwork::PauseUnlessConnected() {
    const std::lock_guard lock(m_connectionLock);
    if (!m_connected) Pause();
    return !m_connected;
}

bool CNetwork::CloseWhenIdle() {
    const std::lock_guard lock(m_connectionLock);
    const int64_t lastTraffic = std::max<int64_t>(m_lastSend, m_lastReceive);
    return MTime::CTime::GetCurTime() - lastTraffic > kIdleSeconds && Close();
}

// The lock is held over the socket's short wait, so that what is read belongs to the connection that is open.
void CNetwork::RecvData() {
    std::unique_lock lock(m_connectionLock);
    ISocket* socket = m_socket;
    if (!m_connected || !socket) return;

    std::array<uint8_t, kReceiveSize> buffer;
    const int count = socket->Recv(buffer);
    if (count < 0) Close();
    if (count <= 0) return;

    CTrafficCounters::Instance().onDataIncrement(false, count);
    m_lastReceive = MTime::CTime::GetCurTime();
    m_received.insert(m_received.end(), buffer.begin(), buffer.begin() + count);
    if (DeliverFrames()) return;

    m_received.clear();
    lock.unlock();
    NotifyObservers({.error = kFramingError});
}

// False at a length that no frame can have.
bool CNetwork::DeliverFrames() {
    while (m_received.size() > kSsoLengthSize) {
        const uint32_t length = common::ByteReader(m_received).U32();
        if (length < kSsoLengthSize || length >= CGlobalData::kMaxFrameSize) return false;
        if (length > m_received.size()) break;
        NotifyObservers({.frame = common::ByteView(m_received).first(length)});
        // An observer that closes the connection has emptied the buffer.
        if (!m_received.empty()) m_received.erase(m_received.begin(), m_received.begin() + length);
    }
    return true;
}

}  // namespace MNetwork
