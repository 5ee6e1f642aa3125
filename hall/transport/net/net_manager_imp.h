// The net manager: four framed and four raw connections, pumped by one poll for each hall update.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "hall/transport/net/net_manager.h"

namespace LxGame {

class CTCPConn;

class CNetManagerImp final : public KOR::IEventProducerImpl<INetEvent, INetManager> {
public:
    static constexpr unsigned kFramedConnections = 4;  // the first ones; the rest are raw
    static constexpr unsigned kConnections = 8;

    CNetManagerImp();
    ~CNetManagerImp() override;

    bool Initialize() override;
    // Destroys the connections: every borrower must have let go before.
    void Unitialize() override;
    void Update(uint32_t timeoutMicroseconds) override;
    ITCPConnection* GetFreeConnection(bool raw) override;
    void ReleaseConnection(ITCPConnection* connection) override;
    void Pause() override { m_paused = true; }
    void Restore() override;
    ITCPConnection* GetConnection(unsigned index) override;

    void CallConnConnected(ITCPConnection* connection, bool ok, int error);
    void CallDisConnectEvent(ITCPConnection* connection);
    void CallReleaseConnEvent(ITCPConnection* connection);

    // Writes each connection's traffic summary to standard output.
    void TraceConnnect();

private:
    struct _tagPauseBuffInfo {
        ITCPConnection* connection;
        std::vector<uint8_t> data;
    };

    uint32_t TakeElapsedMilliseconds();
    void Serve(CTCPConn& connection, short readiness);
    void FinishConnect(CTCPConn& connection);
    void FailConnect(CTCPConn& connection, int error);
    void ReportBroken(CTCPConn& connection);
    bool HoldsDataOf(const CTCPConn& connection) const;
    bool CallReceveDataEvent(CTCPConn& connection);
    std::optional<size_t> DeliverFrames(CTCPConn& connection);

    std::array<std::unique_ptr<CTCPConn>, kConnections> m_connections;
    bool m_paused = false;
    std::vector<_tagPauseBuffInfo> m_pauseBuffer;
    uint32_t m_previousTick = 0;
};

}  // namespace LxGame
