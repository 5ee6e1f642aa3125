#include "hall/transport/packet/link_base.h"

#include <utility>

#include "hall/api/nox_logger.h"
#include "hall/transport/packet/outer_packet.h"

namespace LxGame {

void CLinkBase::RegisterProtocolHandler(IProtocolHandler* handler) {
    if (!handler) return;
    auto handlers = std::make_shared<Handlers>(*m_handlers);
    handlers->insert(handler);
    m_handlers = std::move(handlers);
    handler->SetBaseProtocolHandler(this);
}

void CLinkBase::UnregisterProtocolHandler(IProtocolHandler* handler) {
    if (!handler) return;
    auto handlers = std::make_shared<Handlers>(*m_handlers);
    handlers->erase(handler);
    m_handlers = std::move(handlers);
    handler->SetBaseProtocolHandler(nullptr);
}

void CLinkBase::Dispatch(std::span<const uint8_t> message) {
    const std::shared_ptr<const Handlers> handlers = m_handlers;
    for (IProtocolHandler* handler : *handlers) {
        if (handler->IsInCommandScope(message)) handler->ReceivePackage(message);
    }
}

bool CLinkBase::FollowLogin() {
    auto* login = FindHallModule<ILumoLoginInfo>();
    if (login) login->AddListener<ILumoLoginInfoEvent>(this);
    m_followsLogin = login != nullptr;
    return m_followsLogin;
}

void CLinkBase::ReadIdentity() {
    const auto* login = FindHallModule<ILumoLoginInfo>();
    if (!login) return;
    m_identity = {login->GetUIN(), login->GetCryptKey(), login->GetSignature()};
    if (m_identity.signature.size() > kMaxSignatureLength) {
        GetNoxLoggerInstance()->OutputErrLog("A signature of %zu bytes cannot be sent", m_identity.signature.size());
        m_identity.signature.clear();
    }
}

int CLinkBase::Connect(uint32_t ip, std::span<const uint16_t> ports) {
    if (IsBaseProtocolValid()) {
        OnConnConnected(m_connection, true, 0);
        return 0;
    }
    m_connection->Close();
    m_pNetManager->AddListener<INetEvent>(this);
    m_connection->Initialize(ip, ports);
    return m_connection->NBConnectToServer();
}

void CLinkBase::Detach() {
    auto* login = std::exchange(m_followsLogin, false) ? FindHallModule<ILumoLoginInfo>() : nullptr;
    if (login) login->RemoveListener<ILumoLoginInfoEvent>(this);
    if (m_connection) {
        std::exchange(m_connection, nullptr)->Reset();
        m_pNetManager->RemoveListener<INetEvent>(this);
    }
    m_handlers = std::make_shared<Handlers>();
}

void CLinkBase::DoSimulatorDisconnect() {
    if (m_connection) m_connection->DoSimulatorDisconnect();
}

bool CLinkBase::IsBaseProtocolValid() const {
    return m_connection && m_connection->GetStatus() == ConnStatus::Connected;
}

uint16_t CLinkBase::GetConnectPort() const {
    return m_connection ? m_connection->GetConnPort() : 0;
}

void CLinkBase::OnConnConnected(ITCPConnection* connection, bool ok, int error) {
    if (connection != m_connection) return;
    if (ok) {
        GetNoxLoggerInstance()->OutputTraceLog("OnConnConnected");
    } else {
        GetNoxLoggerInstance()->OutputErrLog("Connected Failed");
    }
    FireEvent(&IBaseProtocolHandlerEvent::OnConnConnected, ok, error);
}

void CLinkBase::OnConnDisConnect(ITCPConnection* connection) {
    if (connection != m_connection) return;
    GetNoxLoggerInstance()->OutputTraceLog("%s", m_traces.disconnected);
    connection->Close();
    FireEvent(&IBaseProtocolHandlerEvent::OnConnDisConnect);
}

void CLinkBase::OnReleaseConn(ITCPConnection* connection) {
    if (connection != m_connection) return;
    GetNoxLoggerInstance()->OutputTraceLog("%s", m_traces.released);
    FireEvent(&IBaseProtocolHandlerEvent::OnReleaseConn);
}

}  // namespace LxGame
