// What the packet link and the raw HTTP link share: a borrowed connection, the registered handlers, the login
// identity, and the relay of the connection's events to the link's owner.
#pragma once

#include <memory>
#include <set>
#include <vector>

#include "hall/api/lumo_login_info.h"
#include "hall/transport/net/net_manager.h"
#include "hall/transport/packet/base_protocol_handler.h"

namespace LxGame {

class CLinkBase : public KOR::IEventProducerImpl<IBaseProtocolHandlerEvent, IBaseProtocolHandler>,
                  public IEventImpl<INetEvent>,
                  public IEventImpl<ILumoLoginInfoEvent> {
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
    void OnAuthSuccess() override { ReadIdentity(); }
    void OnRefreshOptionalDat() override { ReadIdentity(); }

protected:
    struct Identity {
        uint32_t uin = 0;
        ILumoLoginInfo::SessionKey sessionKey{};
        std::vector<uint8_t> signature;
    };

    struct Traces {
        const char* disconnected;
        const char* released;
    };

    explicit CLinkBase(Traces traces) : m_traces(traces) {}

    // Keeps the identity up to date from the next login on. False without the login info.
    bool FollowLogin();
    // Needs a connection. One that is connected already is only reported as such.
    int Connect(uint32_t ip, std::span<const uint16_t> ports);
    // Closes without events and forgets the connection, the login info and the handlers.
    void Detach();
    // Offers a message to the handlers that are registered when the call begins.
    void Dispatch(std::span<const uint8_t> message);

    INetManager* m_pNetManager = nullptr;
    ITCPConnection* m_connection = nullptr;
    int16_t m_dialogId = kDialogNone;
    Identity m_identity;

private:
    using Handlers = std::set<IProtocolHandler*>;

    void ReadIdentity();

    Traces m_traces;
    bool m_followsLogin = false;
    // Replaced on every change, so that a dispatch can hold on to its set without copying it.
    std::shared_ptr<const Handlers> m_handlers = std::make_shared<Handlers>();
};

}  // namespace LxGame
