// A TCP descriptor with its status, a receive buffer from which frames are cut, and the unsent rest of a packet.
// It fires no events.
#pragma once

#include <sys/select.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "hall/transport/net/tcp_connection.h"
#include "hall/transport/net/traffic_counters.h"

namespace LxGame {

enum class ConnectResult { Connected, InProgress, NotReady, Failed, NoAddress };
enum class RecvResult { Ok = 0, NotConnected = -1, BufferFull = -2, EndOfStream = -3, Failed = -4 };
enum class CutResult { Cut, Incomplete, BadLength };

class CTCPSocket {
public:
    static constexpr size_t kReceiveBufferSize = 102401;
    static constexpr unsigned kWantsRead = 1;
    static constexpr unsigned kWantsWrite = 2;
    using Frame = std::array<uint8_t, kMaxFrameLength>;

    CTCPSocket() = default;
    CTCPSocket(const CTCPSocket&) = delete;
    CTCPSocket& operator=(const CTCPSocket&) = delete;
    ~CTCPSocket() { Close(); }

    bool CreateClient(const char* localIp = nullptr);
    bool CreateServer(uint16_t port, const char* localIp = nullptr);
    // Takes over an accepted descriptor.
    bool Accept(int fd);
    void Close();
    void Reset();

    // Addresses are in network byte order, ports in host order.
    ConnectResult NBConnectTo(uint32_t ip, uint16_t port);
    ConnectResult NBConnectTo(const char* ip, uint16_t port);
    ConnectResult NBConnectTo(uint32_t ip, uint16_t port, uint32_t timeoutMicroseconds);
    ConnectResult ConnectTo(uint32_t ip, uint16_t port);
    ConnectResult ConnectTo(const char* ip, uint16_t port);

    // The end of the stream or an error closes the socket, but only in a call that received nothing.
    RecvResult RecvData();
    // Takes in what has arrived, also on a broken socket, and leaves the end of the stream for RecvData to find.
    void RecvLeftovers() { FillReceiveBuffer(); }
    // The next frame with its length field; in raw mode the next piece. A bad length closes the socket.
    CutResult GetOneCode(Frame& out, size_t& length);
    SendResult SendOneCode(std::span<const uint8_t> data);

    void SetRawMode(bool raw) { m_raw = raw; }
    void SetStatus(ConnStatus status);
    ConnStatus GetStatus() const { return m_status; }
    int GetSocketFD() const { return m_fd; }
    // Changes with every close. Descriptor numbers come round again, so this tells whether it is still the same link.
    uint32_t GetGeneration() const { return m_generation; }

    unsigned GetEvent() const { return m_interest; }
    void SetEvent(unsigned bits) { m_interest |= bits; }
    void ClearEvent() { m_interest = 0; }

    static void SetNBlock(int fd);
    // False, closing the socket, when it is neither connected nor connecting.
    bool AddToCheckSet(fd_set& set);
    bool IsFDSetted(const fd_set& set) const;

    CStatistics& GetStatistics() { return m_statistics; }

private:
    bool Open();
    bool Bind(const char* localIp, uint16_t port);
    bool IsSelectable() const;
    ConnectResult StartConnect(uint32_t ip, uint16_t port);
    bool AwaitConnect(uint32_t timeoutMicroseconds) const;
    int GetDebugId() const { return static_cast<int>(reinterpret_cast<uintptr_t>(this)); }
    RecvResult FillReceiveBuffer();
    CutResult AwaitMore();
    int SendAll(std::span<const uint8_t>& data);

    CStatistics m_statistics;
    bool m_raw = false;
    int m_fd = -1;
    uint32_t m_generation = 0;
    ConnStatus m_status = ConnStatus::None;
    unsigned m_interest = 0;

    std::array<uint8_t, kReceiveBufferSize> m_receiveBuffer;
    size_t m_readPosition = 0;
    size_t m_writePosition = 0;

    Frame m_pendingBuffer;
    std::span<const uint8_t> m_pending;  // the part of m_pendingBuffer that has not gone out
};

}  // namespace LxGame
