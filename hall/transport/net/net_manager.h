// The hall module that owns every TCP connection, lends them out and reports what happens on them.
#pragma once

#include <cstdint>
#include <span>

#include "hall/api/event_producer.h"
#include "hall/api/nox_object.h"
#include "hall/transport/net/tcp_connection.h"

namespace LxGame {

// A listener hears of every connection and picks out its own.
class INetEvent : public KOR::IEvent {
public:
    virtual void OnConnConnected(ITCPConnection* connection, bool ok, int error) = 0;
    virtual void OnConnDisConnect(ITCPConnection* connection) = 0;
    virtual void OnReleaseConn(ITCPConnection* connection) = 0;
    // One whole frame, or a piece of a raw stream. It lives only during the call.
    virtual void OnReceveData(ITCPConnection* connection, std::span<const uint8_t> data) = 0;
};

class INetManager : public INoxObject {
public:
    static constexpr HallModule kModuleId = HallModule::NetManager;

    // One pass over all connections.
    virtual void Update(uint32_t timeoutMicroseconds) = 0;

    virtual ITCPConnection* GetFreeConnection(bool raw) = 0;
    virtual void ReleaseConnection(ITCPConnection* connection) = 0;

    // Received data is held from Pause on, and delivered in order by Restore. The end of a stream waits behind its
    // held data; other events go on.
    virtual void Pause() = 0;
    virtual void Restore() = 0;

    virtual ITCPConnection* GetConnection(unsigned index) = 0;
};

}  // namespace LxGame
