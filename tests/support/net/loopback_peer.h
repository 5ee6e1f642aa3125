// The far end of a TCP connection, scripted by the test on the test's own thread.
#pragma once

#include <sys/socket.h>

#include <cstdint>
#include <string>
#include <string_view>

#include "common/unique_fd.h"

namespace test {

// In network byte order.
uint32_t LoopbackAddress();
// Answers the port that the socket got.
uint16_t BindToFreePort(const common::UniqueFd& socket);
bool ConnectToLoopback(const common::UniqueFd& socket, uint16_t port);

// Holds a free port. Connects are refused until Listen. Whatever waits gives up after five seconds.
class LoopbackPeer {
public:
    LoopbackPeer();

    uint16_t Port() const { return m_port; }
    // Connects beyond the backlog that are not accepted get no answer.
    void Listen(int backlog = SOMAXCONN);
    bool HasCaller() const;
    // Takes the next connection in place of the current one.
    bool Accept();

    void Send(std::string_view bytes);
    // Sends what the system takes at once, and answers how much that was.
    size_t SendSome(std::string_view bytes);
    // Fewer bytes when the stream ends first.
    std::string Receive(size_t count);
    std::string ReceiveWaiting();

    void Close() { m_stream.Close(); }
    // Ends the connection with a reset.
    void Abort();

private:
    common::UniqueFd m_listener;
    common::UniqueFd m_stream;
    uint16_t m_port = 0;
};

}  // namespace test
