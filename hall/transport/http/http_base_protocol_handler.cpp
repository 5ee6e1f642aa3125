#include "hall/transport/http/http_base_protocol_handler.h"

#include <utility>

#include "hall/api/nox_logger.h"

namespace LxGame {

CHttpBaseProtocolHandler::CHttpBaseProtocolHandler()
    : CLinkBase({.disconnected = "CHttpBaseProtocolHandler:Connect DisConnect",
                 .released = "CHttpBaseProtocolHandler Connect have released"}) {}

bool CHttpBaseProtocolHandler::Initialize(INetManager* manager) {
    if (!manager || m_connection) return false;
    FollowLogin();
    m_connection = manager->GetFreeConnection(true);
    if (!m_connection) {
        GetNoxLoggerInstance()->OutputTraceLog("m_pNetManager->GetFreeConnection failed");
        return false;
    }
    m_connection->setSocketUseOrNot(true);
    m_pNetManager = manager;
    manager->AddListener<INetEvent>(this);
    return true;
}

void CHttpBaseProtocolHandler::Unitialize() {
    if (m_connection) m_connection->setSocketUseOrNot(false);
    Detach();
    m_pending.clear();
}

int CHttpBaseProtocolHandler::ConnectToServer(uint32_t ip, std::span<const uint16_t> ports) {
    return m_connection && !ports.empty() ? Connect(ip, ports) : -1;
}

void CHttpBaseProtocolHandler::Disconnect() {
    m_pending.clear();
    if (!m_connection) return;
    m_connection->Close();
    m_connection->Reset();  // or a fallback to another port would take the next request to this host
}

void CHttpBaseProtocolHandler::SendPackage(std::span<const uint8_t> data, uint32_t, bool, const MonitorItem&) {
    m_pending.assign(data.begin(), data.end());
    SendPending();
}

void CHttpBaseProtocolHandler::SendPending() {
    if (IsBaseProtocolValid() && !m_pending.empty()) m_connection->SendData(std::exchange(m_pending, {}));
}

void CHttpBaseProtocolHandler::OnConnConnected(ITCPConnection* connection, bool ok, int error) {
    if (connection == m_connection && ok) SendPending();
    CLinkBase::OnConnConnected(connection, ok, error);
}

void CHttpBaseProtocolHandler::OnReceveData(ITCPConnection* connection, std::span<const uint8_t> data) {
    if (connection == m_connection && !data.empty()) Dispatch(data);
}

}  // namespace LxGame
