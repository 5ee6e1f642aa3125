// The HTTP client's link: a raw connection that carries bytes as they are, and one request that waits for the connect.
#pragma once

#include <cstdint>
#include <vector>

#include "hall/transport/packet/link_base.h"

namespace LxGame {

class CHttpBaseProtocolHandler final : public CLinkBase {
public:
    CHttpBaseProtocolHandler();
    ~CHttpBaseProtocolHandler() override { Unitialize(); }

    bool Initialize(INetManager* manager) override;
    void Unitialize() override;
    int ConnectToServer(uint32_t ip, std::span<const uint16_t> ports) override;
    // Also gives up a connect in progress and the request that waits for it.
    void Disconnect() override;
    // Never connects by itself: the last address may be another host's.
    using IBaseProtocolHandler::SendPackage;
    void SendPackage(std::span<const uint8_t> data, uint32_t flags, bool addSignature,
                     const MonitorItem& item) override;

    void OnConnConnected(ITCPConnection* connection, bool ok, int error) override;
    void OnReceveData(ITCPConnection* connection, std::span<const uint8_t> data) override;

private:
    void SendPending();

    std::vector<uint8_t> m_pending;
};

}  // namespace LxGame
