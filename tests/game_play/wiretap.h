// While one exists, it notes every call and every name looked up anywhere in the process, the libraries and the JVM
// included. It lets no call through but those to the test's own servers: the others go to a closed port on loopback,
// which refuses them as a machine would.
#pragma once

#include <chrono>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "tests/support/net/loopback_peer.h"

namespace test {

class Wiretap {
public:
    struct Call {
        std::string address;           // "host:port"
        std::chrono::microseconds at;  // By common/clock.h.
    };

    // Calls to these ports on loopback go through.
    explicit Wiretap(std::set<uint16_t> open) : m_open(std::move(open)) { Plant(this); }
    ~Wiretap() { Plant(nullptr); }

    // Nothing when there is no tap; otherwise the loopback port that the call goes to.
    static std::optional<uint16_t> NoteCall(const std::string& host, uint16_t port);
    // Answers whether there is a tap.
    static bool NoteLookup(const std::string& name);

    // The next call to this port on loopback goes to the other.
    void ForwardNext(uint16_t port, uint16_t to) {
        const std::lock_guard lock(s_mutex);
        m_forwards[port] = to;
    }

    std::set<std::string> Hosts() const {
        const std::lock_guard lock(s_mutex);
        return m_hosts;
    }
    // Oldest first, since the last time.
    std::vector<Call> TakeTimedCalls() {
        const std::lock_guard lock(s_mutex);
        return std::exchange(m_calls, {});
    }
    std::vector<std::string> TakeCalls() {
        std::vector<std::string> addresses;
        for (Call& call : TakeTimedCalls()) addresses.push_back(std::move(call.address));
        return addresses;
    }

private:
    uint16_t Note(const std::string& host, uint16_t port);
    static void Plant(Wiretap* tap) {
        const std::lock_guard lock(s_mutex);
        s_current = tap;
    }

    static inline std::mutex s_mutex;
    static inline Wiretap* s_current = nullptr;
    std::set<std::string> m_hosts;
    std::vector<Call> m_calls;
    std::map<uint16_t, uint16_t> m_forwards;
    const std::set<uint16_t> m_open;
    const LoopbackPeer m_closed;
};

}  // namespace test
