// The engine's one connection to an access server. A send opens it; a thread cuts what arrives into frames and
// closes it when it has been idle.
#pragma once

#include <optional>

#include "service/transport/network/endpoint_key.h"
#include "service/transport/network/network_base.h"
#include "service/transport/network/socket.h"
#include "service/transport/threads/thread_base.h"

namespace MNetwork {

// Lock order: the connection lock, then the traffic counters', then the config store's.
class CNetwork : public CNetworkBase, public VThread::CThreadBase {
public:
    // The socket is borrowed.
    explicit CNetwork(ISocket* socket);
    ~CNetwork() override;

    void SetISocket(ISocket* socket);
    // The endpoints to try, in order of preference. An empty list is refused.
    bool UpdateSso(const EndpointList& endpoints);
    bool IsConnected() const { return m_connected; }
    // Connects unless connected; true whether or not that succeeds.
    bool openConn();

    int Send(common::ByteView frame) override;
    int SetSSO(const std::string& host, int port) override;
    bool Close() override;
    void SetConnInfo(ENetwork_CONN_STATE kind) override;

    void OnThreadProc() override;
    void OnThreadExit() override { Close(); }

private:
    void SelectSso();
    bool DoConnect(const EndpointKey& endpoint);
    std::optional<EndpointKey> EndpointAt(size_t index);
    int SendOnSocket(common::ByteView frame);
    bool PauseUnlessConnected();
    bool CloseWhenIdle();
    void RecvData();
    bool DeliverFrames();

    std::atomic<ISocket*> m_socket;
    std::atomic<bool> m_connected = false;
    std::atomic<int64_t> m_lastSend = 0;
    std::atomic<int64_t> m_lastReceive = 0;

    VThread::CThreadSync m_connectionLock;
    std::string m_host;
    int m_port = 0;
    common::Bytes m_received;  // not yet cut into frames

    VThread::CThreadSync m_endpointLock;
    EndpointList m_endpoints;
};

}  // namespace MNetwork
