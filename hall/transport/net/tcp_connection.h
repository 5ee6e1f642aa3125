// One pooled, non-blocking TCP client connection, as the net manager lends it out.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

namespace LxGame {

// The most that one send or one hand-out carries: a frame's length is a signed 16-bit number.
inline constexpr size_t kMaxFrameLength = 32767;

enum class ConnStatus { None, Created, Connected, Broken, Connecting };

enum class SendResult {
    Accepted = 0,  // sent, or its rest kept for the next send
    Refused = -1,  // a bad length, or not connected
    Dropped = -2,  // an earlier rest is still waiting
    Broken = -3,
};

class ITCPConnection {
public:
    virtual ~ITCPConnection() = default;

    // `ip` is in network byte order. The ports join the candidates, and the first of them becomes current.
    virtual void Initialize(uint32_t ip, std::span<const uint16_t> ports) = 0;
    // Drops the current port for the next candidate; false when there is no other.
    virtual bool ChangePort() = 0;

    // Each answers 0 on success and a negative number on failure. Only the last one never waits.
    virtual int ConnectToServer() = 0;
    virtual int ConnectToServer(uint32_t timeoutMicroseconds) = 0;
    virtual int NBConnectToServer() = 0;

    virtual uint32_t GetConnAddr() const = 0;
    virtual uint16_t GetConnPort() const = 0;
    virtual std::string GetConnIpAndPortStr() const = 0;

    virtual void Close() = 0;  // fires OnReleaseConn when it was open
    virtual void Reset() = 0;  // closes without events and forgets the peer
    virtual ConnStatus GetStatus() const = 0;
    virtual SendResult SendData(std::span<const uint8_t> data) = 0;
    virtual void ReConnect() = 0;
    virtual void DoSimulatorDisconnect() = 0;

    // Raw mode, from the next non-blocking connect on: bytes are handed out as they come instead of in frames.
    virtual void SetFttp(bool raw) = 0;
    virtual void setSocketUseOrNot(bool used) = 0;
    virtual bool getSocketUseOrNot() const = 0;
};

}  // namespace LxGame
