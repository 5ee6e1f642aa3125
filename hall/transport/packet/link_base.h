// What the packet link and the raw HTTP link share: a borrowed connection, the registered handlers, and the relay of
// the connection's events to the link's owner.
#pragma once

#include <memory>
#include <set>

#include "hall/transport/net/net_manager.h"
#include "hall/transport/packet/base_protocol_handler.h"

namespace LxGame {

class CLinkBase : public KOR::IEventProducerImpl<IBaseProtocolHandlerEvent, IBaseProtocolHandler>,
                  public IEventImpl<INetEvent> {
public:
    void RegisterProtocolHandler(IProtocolHandler* handler) override;
    void UnregisterProtocolHandler(IProtocolHandler* handler) override;
    void SetProtocolHeadField(int16_t dialogId) override { m_dialogId = dialogId; }
    void DoSimulatorDisconnect() override;
    bool IsBaseProtocolValid() const override;
    uint16_t GetConnectPort() const override;

    void OnConnConnected(ITCPConnection* connection, bool ok, int error) override;
    void OnConnDisConnect(ITCPConnection* connection) override;
    void OnReleaseConn(ITCPConnection* connection) override;

protected:
    struct Traces {
        const char* disconnected;
        const char* released;
    };

    explicit CLinkBase(Traces traces) : m_traces(traces) {}

    // Needs a connection. One that is connected already is only reported as such.
    int Connect(uint32_t ip, std::span<const uint16_t> ports);
    // Closes without events and forgets the connection and the handlers.
    void Detach();
    // Offers a message to the handlers that are registered when the call begins.
    void Dispatch(std::span<const uint8_t> message);

    INetManager* m_pNetManager = nullptr;
    ITCPConnection* m_connection = nullptr;
    int16_t m_dialogId = kDialogNone;

private:
    using Handlers = std::set<IProtocolHandler*>;

    Traces m_traces;
    // Replaced on every change, so that a dispatch can hold on to its set without copying it.
    std::shared_ptr<const Handlers> m_handlers = std::make_shared<Handlers>();
};

}  // namespace LxGame
