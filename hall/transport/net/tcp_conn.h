// A connection of the net manager's pool: a socket, its peer and the candidate ports to fall back on.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "hall/transport/net/tcp_connection.h"
#include "hall/transport/net/tcp_socket.h"

namespace LxGame {

class CNetManagerImp;

class CTCPConn final : public ITCPConnection {
public:
    struct EntityInfo {
        int16_t type = 0;
        int16_t id = 0;
        uint32_t ip = 0;
    };

    CTCPConn(CNetManagerImp& manager, unsigned index) : m_pManager(&manager), m_index(index) {}
    ~CTCPConn() override;

    void Initialize(uint32_t ip, std::span<const uint16_t> ports) override;
    bool ChangePort() override;
    int ConnectToServer() override;
    int ConnectToServer(uint32_t timeoutMicroseconds) override;
    int NBConnectToServer() override;
    uint32_t GetConnAddr() const override { return m_peer.ip; }
    uint16_t GetConnPort() const override { return m_port; }
    std::string GetConnIpAndPortStr() const override;
    void Close() override;
    void Reset() override;
    ConnStatus GetStatus() const override { return m_socket.GetStatus(); }
    SendResult SendData(std::span<const uint8_t> data) override { return m_socket.SendOneCode(data); }
    void ReConnect() override;
    void DoSimulatorDisconnect() override;
    void SetFttp(bool raw) override { m_fttp = raw; }
    void setSocketUseOrNot(bool used) override { m_socketUse = used; }
    bool getSocketUseOrNot() const override { return m_socketUse; }

    EntityInfo GetEntityInfo() const { return m_peer; }
    int16_t GetEntityType() const { return m_peer.type; }
    int16_t GetEntityID() const { return m_peer.id; }
    void CloseSocket() { m_socket.Close(); }
    CTCPSocket& GetSocket() { return m_socket; }
    unsigned GetIndex() const { return m_index; }
    bool IsInUse() const { return m_inUse; }
    void SetInUse(bool inUse) { m_inUse = inUse; }

    void Update(uint32_t elapsedMilliseconds);
    std::string OutInfo() { return m_socket.GetStatistics().OutInfo(); }

private:
    bool CreateSocket();
    bool AnnounceIfConnected(ConnectResult result);

    CTCPSocket m_socket;
    EntityInfo m_peer;
    uint16_t m_port = 0;
    std::vector<uint16_t> m_candidatePorts;  // kept for the life of the object
    CNetManagerImp* m_pManager;
    unsigned m_index;
    bool m_inUse = false;
    bool m_fttp = false;
    bool m_socketUse = false;
    bool m_releasing = false;
};

}  // namespace LxGame
