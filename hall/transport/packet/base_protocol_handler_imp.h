// The packet layer of one server link: wraps and enciphers what the command handlers send, and offers them each
// body that arrives.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "hall/transport/packet/link_base.h"

namespace LxGame {

// The sequence of the last packet that any link's connection accepted.
inline uint32_t g_packetSequence = 0;

class CBaseProtocolHandlerImp final : public CLinkBase {
public:
    CBaseProtocolHandlerImp();
    ~CBaseProtocolHandlerImp() override { Unitialize(); }

    // Succeeds even when no connection is free; the link then does nothing.
    bool Initialize(INetManager* manager) override;
    void Unitialize() override;
    int ConnectToServer(uint32_t ip, std::span<const uint16_t> ports) override;
    void Disconnect() override;
    using IBaseProtocolHandler::SendPackage;
    void SendPackage(std::span<const uint8_t> body, uint32_t flags, bool addSignature,
                     const MonitorItem& item) override;

    void OnReceveData(ITCPConnection* connection, std::span<const uint8_t> data) override;

private:
    static constexpr size_t kReassemblySize = 65535;

    int16_t ChooseDialogId(uint32_t flags);
    void BeginMonitoring(const MonitorItem& item, size_t packetLength) const;
    bool DispatchNextPacket();

    uint32_t m_serverIp = 0;
    uint16_t m_firstPort = 0;

    std::array<uint8_t, kMaxFrameLength> m_sendBuffer;
    std::vector<uint8_t> m_reassembly;  // reserved once; holds only an incomplete packet between calls
};

}  // namespace LxGame
