// The blocking socket that the host lends to the engine. One thread may send while another receives or closes.
#pragma once

#include <string>

#include "common/bytes.h"

namespace MNetwork {

enum class EProtocol { Udp = 1, Tcp = 2 };

class ISocket {
public:
    virtual bool Create(EProtocol protocol) = 0;
    virtual bool Close() = 0;
    virtual bool Connect(const std::string& host, int port) = 0;
    virtual bool Disconnect() = 0;
    // The bytes sent, which may be fewer than given, or -1.
    virtual int Send(common::ByteView bytes) = 0;
    // The bytes read; 0 when none came within a short wait or the peer has closed; or -1.
    virtual int Recv(std::span<uint8_t> buffer) = 0;
    virtual ~ISocket() = default;
};

}  // namespace MNetwork
