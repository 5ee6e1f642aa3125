#include "hall/transport/packet/base_protocol_handler_imp.h"

#include <algorithm>

#include "common/byte_reader.h"
#include "common/ipv4.h"
#include "hall/api/nox_hall.h"
#include "hall/api/nox_logger.h"
#include "hall/api/system_api.h"
#include "hall/transport/monitor/monitor_service.h"
#include "hall/transport/packet/outer_packet.h"

namespace LxGame {
namespace {

constexpr uint8_t kFlagAlwaysSent = 0x10;
constexpr size_t kShortestPacket = 3;

}  // namespace

CBaseProtocolHandlerImp::CBaseProtocolHandlerImp()
    : CLinkBase({.disconnected = "CBaseProtocolHandlerImp::Connect DisConnect",
                 .released = "CBaseProtocolHandlerImp Connect have released"}) {
    m_reassembly.reserve(kReassemblySize);
}

bool CBaseProtocolHandlerImp::Initialize(INetManager* manager) {
    m_serverIp = 0;
    m_firstPort = 0;
    if (!manager || m_connection || !FollowLogin()) return false;
    m_pNetManager = manager;
    m_connection = manager->GetFreeConnection(false);
    return true;
}

void CBaseProtocolHandlerImp::Unitialize() {
    Detach();
    m_reassembly.clear();
}

int CBaseProtocolHandlerImp::ConnectToServer(uint32_t ip, std::span<const uint16_t> ports) {
    if (!m_connection) return -1;
    if (!IsBaseProtocolValid()) {
        m_serverIp = ip;
        m_firstPort = ports.empty() ? 0 : ports.front();
    }
    return Connect(ip, ports);
}

void CBaseProtocolHandlerImp::Disconnect() {
    if (m_connection) m_connection->Close();
}

int16_t CBaseProtocolHandlerImp::ChooseDialogId(uint32_t flags) {
    const int16_t noDialog = GetNoxHallInstance()->IsLoginFromTalvix() ? kDialogMessengerLogin : kDialogNone;
    if (m_dialogId == kDialogNone) m_dialogId = noDialog;
    return flags & kSendOutsideDialog ? noDialog : m_dialogId;
}

void CBaseProtocolHandlerImp::SendPackage(std::span<const uint8_t> body, uint32_t flags, bool addSignature,
                                          const MonitorItem& item) {
    if (!IsBaseProtocolValid()) return;
    INoxLogger* log = GetNoxLoggerInstance();
    OuterHead head{.sequence = g_packetSequence + 1,
                   .dialogId = ChooseDialogId(flags),
                   .uin = m_identity.uin,
                   .flags = static_cast<uint8_t>((flags & ~kSendOutsideDialog) | kFlagAlwaysSent)};
    log->OutputTraceLog("CBaseProtocolHandlerImp::sdialogID = %d, dwFlag = %u, messageid = %d", head.dialogId, flags,
                        item.messageId);
    if (addSignature || (head.dialogId < 0 && head.dialogId != kDialogPending)) {
        head.signature = m_identity.signature;
        log->OutputTraceLog("CBaseProtocolHandlerImp::sdialogID add signature");
    }

    const std::span<const uint8_t> packet = EncodeOuterPacket(head, body, m_identity.sessionKey, m_sendBuffer);
    if (packet.empty()) return log->OutputErrLog("A body of %zu bytes does not fit a packet", body.size());
    if (m_connection->SendData(packet) != SendResult::Accepted) return;
    g_packetSequence = head.sequence;  // a packet that never reaches the peer leaves no gap in its count
    if (item.messageId != 0) BeginMonitoring(item, packet.size());
}

void CBaseProtocolHandlerImp::BeginMonitoring(const MonitorItem& item, size_t packetLength) const {
    Monitor::GetMonitorServiceInstance()->BeginMonitorEvent(item.messageId, item.sequence, packetLength,
                                                            common::AddressToText(m_serverIp), m_firstPort,
                                                            SystemAPI().GetAPNTypeStr(), item.text);
}

void CBaseProtocolHandlerImp::OnReceveData(ITCPConnection* connection, std::span<const uint8_t> data) {
    if (connection != m_connection || m_reassembly.size() + data.size() > kReassemblySize) return;
    m_reassembly.insert(m_reassembly.end(), data.begin(), data.end());
    while (DispatchNextPacket()) {
    }
}

// False when no whole packet is waiting.
bool CBaseProtocolHandlerImp::DispatchNextPacket() {
    const size_t length = std::max<size_t>(common::ByteReader(m_reassembly).U16(), kShortestPacket);
    if (m_reassembly.size() < length) return false;

    const auto body = DecodeOuterPacket({m_reassembly.data(), length}, m_identity.sessionKey);
    m_reassembly.erase(m_reassembly.begin(), m_reassembly.begin() + length);
    if (body && !body->empty()) Dispatch(*body);
    return true;
}

}  // namespace LxGame
