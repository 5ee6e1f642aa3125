// The link to one server, as its owner and its command handlers see it.
#pragma once

#include <cstdint>
#include <span>

#include "hall/api/event_producer.h"
#include "hall/transport/packet/monitor_item.h"

namespace LxGame {

class INetManager;
class IProtocolHandler;

// Bits of a request's flag word.
inline constexpr uint32_t kSendPlain = 0;
inline constexpr uint32_t kSendEnciphered = 1;
inline constexpr uint32_t kSendOutsideDialog = 4;  // sent as if no dialog id had been set

// Dialog ids with a meaning of their own. A negative id makes a packet carry the signature, except kDialogPending.
inline constexpr int16_t kDialogNone = -1;
inline constexpr int16_t kDialogMessengerLogin = -3;
inline constexpr int16_t kDialogPending = -1000;

class IBaseProtocolHandlerEvent : public KOR::IEvent {
public:
    virtual void OnConnConnected(bool ok, int error) = 0;
    virtual void OnConnDisConnect() = 0;
    virtual void OnReleaseConn() = 0;
};

class IBaseProtocolHandler : public KOR::IEventProducer {
public:
    virtual bool Initialize(INetManager* manager) = 0;
    virtual void Unitialize() = 0;

    // `ip` is in network byte order; the ports are tried in turn. 0 when the connect started, -1 when it could not.
    virtual int ConnectToServer(uint32_t ip, std::span<const uint16_t> ports) = 0;
    virtual void Disconnect() = 0;

    // A packet that cannot go out is lost without a word.
    virtual void SendPackage(std::span<const uint8_t> body, uint32_t flags, bool addSignature,
                             const MonitorItem& item) = 0;
    void SendPackage(std::span<const uint8_t> body, uint32_t flags, bool addSignature) {
        SendPackage(body, flags, addSignature, {});
    }

    virtual void RegisterProtocolHandler(IProtocolHandler* handler) = 0;
    virtual void UnregisterProtocolHandler(IProtocolHandler* handler) = 0;
    virtual void SetProtocolHeadField(int16_t dialogId) = 0;
    virtual void DoSimulatorDisconnect() = 0;
    virtual bool IsBaseProtocolValid() const = 0;
    virtual uint16_t GetConnectPort() const = 0;
};

// What a link offers its received bodies to.
class IProtocolHandler : public KOR::IEventProducer {
public:
    virtual void SetBaseProtocolHandler(IBaseProtocolHandler* link) = 0;
    virtual bool ReceivePackage(std::span<const uint8_t> message) = 0;
    virtual bool IsInCommandScope(std::span<const uint8_t> message) const = 0;
};

}  // namespace LxGame
