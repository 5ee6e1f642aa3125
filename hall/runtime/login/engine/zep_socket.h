// The blocking IPv4 socket that the login driver lends to the service engine. Safe on any thread.
#pragma once

#include <atomic>
#include <memory>
#include <mutex>

#include "common/unique_fd.h"
#include "service/transport/network/socket.h"

namespace ornith {

// While it is set, every operation but Close fails at once, and a connect that is under way gives up.
extern std::atomic<bool> g_bZepExitApp;

class CZepSocket final : public MNetwork::ISocket {
public:
    bool Create(MNetwork::EProtocol protocol) override;
    bool Close() override;
    bool Connect(const std::string& host, int port) override;
    bool Disconnect() override { return Close(); }
    int Send(common::ByteView bytes) override;
    int Recv(std::span<uint8_t> buffer) override;
    // Waits up to 10 ms: positive when there is something to receive, 0 when not, -1 on a fault.
    int CanRead();

private:
    // An operation shares the descriptor while it runs, so that a Close cannot free its number for another file.
    using Descriptor = std::shared_ptr<const common::UniqueFd>;

    Descriptor Usable() const;

    mutable std::mutex m_lock;
    Descriptor m_descriptor;
};

}  // namespace ornith
