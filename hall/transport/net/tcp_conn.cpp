#include "hall/transport/net/tcp_conn.h"

#include <algorithm>
#include <cstdlib>

#include "common/ipv4.h"
#include "common/settings.h"
#include "common/strings.h"
#include "hall/api/nox_logger.h"
#include "hall/api/system_api.h"
#include "hall/runtime/text/gbk_helper.h"
#include "hall/transport/net/net_manager_imp.h"

namespace LxGame {

CTCPConn::~CTCPConn() {
    const std::string title = common::Format("\n----第%u个连接统计-----", m_index);
    GetNoxLoggerInstance()->OutputTraceLog("%s%s", GBK_HELPER::UTF_8ToGB2312(title.c_str()).c_str(), OutInfo().c_str());
}

void CTCPConn::Initialize(uint32_t ip, std::span<const uint16_t> ports) {
    m_peer.ip = ip;
    if (!ports.empty()) srand48(SystemAPI().GetCurrentTime());
    for (const uint16_t port : ports) {
        if (std::ranges::count(m_candidatePorts, port) == 0) m_candidatePorts.push_back(port);
    }
    m_port = ports.empty() ? common::GetSettings().defaultHallPort : ports.front();
    GetNoxLoggerInstance()->OutputTraceLog("User Port:%d.\n", m_port);
}

bool CTCPConn::ChangePort() {
    if (m_candidatePorts.size() < 2) return false;
    std::erase(m_candidatePorts, m_port);
    m_port = m_candidatePorts.front();
    GetNoxLoggerInstance()->OutputTraceLog("Change Port to:%d.\n", m_port);
    return true;
}

bool CTCPConn::CreateSocket() {
    if (m_peer.id < 0) return false;
    if (m_socket.CreateClient()) return true;
    GetNoxLoggerInstance()->OutputTraceLog("Conn create client of proxy %d failed.\n", m_peer.id);
    return false;
}

bool CTCPConn::AnnounceIfConnected(ConnectResult result) {
    if (result != ConnectResult::Connected) return false;
    m_pManager->CallConnConnected(this, true, 0);
    return true;
}

int CTCPConn::ConnectToServer() {
    return CreateSocket() && AnnounceIfConnected(m_socket.ConnectTo(m_peer.ip, m_port)) ? 0 : -1;
}

int CTCPConn::ConnectToServer(uint32_t timeoutMicroseconds) {
    constexpr int kNoSocket = -2;
    constexpr int kNotConnected = -3;
    if (m_peer.id < 0) {
        GetNoxLoggerInstance()->OutputTraceLog("EntityID %d\n", m_peer.id);
        return -1;
    }
    if (!CreateSocket()) return kNoSocket;
    return AnnounceIfConnected(m_socket.NBConnectTo(m_peer.ip, m_port, timeoutMicroseconds)) ? 0 : kNotConnected;
}

int CTCPConn::NBConnectToServer() {
    if (!CreateSocket()) return -1;
    m_socket.SetRawMode(m_fttp);
    const ConnectResult result = m_socket.NBConnectTo(m_peer.ip, m_port);
    return AnnounceIfConnected(result) || result == ConnectResult::InProgress ? 0 : -1;
}

std::string CTCPConn::GetConnIpAndPortStr() const {
    return common::Format("%s:%d", common::AddressToText(m_peer.ip).c_str(), m_port);
}

void CTCPConn::Close() {
    // A listener may answer the release by closing or connecting again.
    if (GetStatus() == ConnStatus::None || m_releasing) return;
    GetNoxLoggerInstance()->OutputTraceLog("m_pManager->CallReleaseConnEvent()");
    const uint32_t generation = m_socket.GetGeneration();
    m_releasing = true;
    m_pManager->CallReleaseConnEvent(this);
    m_releasing = false;
    if (m_socket.GetGeneration() == generation) m_socket.Close();
}

void CTCPConn::Reset() {
    m_socket.Reset();
    m_peer = {};
}

void CTCPConn::ReConnect() {
    m_socket.Close();
    NBConnectToServer();
}

void CTCPConn::DoSimulatorDisconnect() {
    GetNoxLoggerInstance()->OutputTraceLog("CTCPConn::DoSimulatorDisconnect()");
    Close();
    m_pManager->CallDisConnectEvent(this);
}

void CTCPConn::Update(uint32_t elapsedMilliseconds) {
    const std::string line = m_socket.GetStatistics().Update(elapsedMilliseconds, m_index);
    if (!line.empty()) GetNoxLoggerInstance()->OutputTraceLog("%s", line.c_str());
}

}  // namespace LxGame
