// A host socket for the service stack that touches no network: it records what it is asked and reads from a script.
#pragma once

#include <atomic>
#include <deque>
#include <mutex>
#include <optional>
#include <utility>

#include "service/transport/network/socket.h"

namespace test {

class ScriptedSocket : public MNetwork::ISocket {
public:
    bool Create(MNetwork::EProtocol) override { return true; }
    bool Close() override { return true; }
    bool Disconnect() override { return true; }

    bool Connect(const std::string& host, int port) override {
        const std::lock_guard lock(m_lock);
        m_attempts.push_back(host + ":" + std::to_string(port));
        return reachable;
    }

    int Send(common::ByteView bytes) override { return std::min<int>(sendLimit, static_cast<int>(bytes.size())); }

    int Recv(std::span<uint8_t> buffer) override {
        const std::lock_guard lock(m_lock);
        ++reads;
        if (m_script.empty()) return 0;
        const std::optional<std::string> piece = m_script.front();
        m_script.pop_front();
        if (!piece) return -1;
        if (piece->size() > buffer.size()) m_script.push_front(piece->substr(buffer.size()));
        return static_cast<int>(piece->copy(reinterpret_cast<char*>(buffer.data()), buffer.size()));
    }

    // What the next read gets; nothing makes it fail.
    void Feed(std::optional<std::string> piece) {
        const std::lock_guard lock(m_lock);
        m_script.push_back(std::move(piece));
    }

    // The connects since the last call, as "host:port".
    std::vector<std::string> TakeAttempts() {
        const std::lock_guard lock(m_lock);
        return std::exchange(m_attempts, {});
    }

    std::atomic<bool> reachable = true;
    std::atomic<int> sendLimit = INT32_MAX;
    std::atomic<int> reads = 0;

private:
    std::mutex m_lock;
    std::deque<std::optional<std::string>> m_script;
    std::vector<std::string> m_attempts;
};

}  // namespace test
