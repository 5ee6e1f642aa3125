/*
 * Sends what the process dials to peers on loopback for as long as a ClosedNetwork lives. Its
 * constructor sets g_network, the connect wrapper asks Route for a port through it, and the
 * destructor clears it, after which connect works as usual. The getaddrinfo wrapper takes numeric
 * hosts alone, at all times.
 */
#include "tests/fuzz/rig/closed_network.h"

#include <netdb.h>

namespace fuzz {
namespace {

const ClosedNetwork* g_network = nullptr;

}  // namespace

void Peer::Serve() {
    // Each turn resets the connection held so far, so the last caller in the queue is the one that
    // stays.
    while (HasCaller()) {
        Abort();
        Accept();
    }
    ReceiveWaiting();
}

ClosedNetwork::ClosedNetwork() : m_settings({.proxyPort = proxy.Port(), .statisticsPort = m_statistics.Port()}) {
    g_network = this;
}

ClosedNetwork::~ClosedNetwork() {
    g_network = nullptr;
}

uint16_t ClosedNetwork::Route(uint16_t port) const {
    // Ports are in host order here; the wrapper converts on both sides.
    return port == proxy.Port() || port == m_statistics.Port() ? port : server.Port();
}

extern "C" {

decltype(connect) __real_connect;
decltype(getaddrinfo) __real_getaddrinfo;

int __wrap_connect(int fd, const sockaddr* address, socklen_t size) {
    if (!g_network) return __real_connect(fd, address, size);
    const uint16_t port = g_network->Route(ntohs(reinterpret_cast<const sockaddr_in*>(address)->sin_port));
    const sockaddr_in peer{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {test::LoopbackAddress()}};
    return __real_connect(fd, reinterpret_cast<const sockaddr*>(&peer), sizeof peer);
}

int __wrap_getaddrinfo(const char* host, const char* service, const addrinfo* hints, addrinfo** found) {
    addrinfo numeric = hints ? *hints : addrinfo{};
    numeric.ai_flags |= AI_NUMERICHOST;
    return __real_getaddrinfo(host, service, &numeric, found);
}

}  // extern "C"

}  // namespace fuzz
