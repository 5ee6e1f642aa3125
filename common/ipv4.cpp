/*
 * Wraps the C library's address calls; the integers hold the address as it lies in memory, in
 * network order, so no byte swap occurs.
 */
#include "common/ipv4.h"

#include <arpa/inet.h>
#include <netdb.h>

namespace common {

std::string AddressToText(uint32_t ip) {
    char text[INET_ADDRSTRLEN] = {};
    inet_ntop(AF_INET, &ip, text, sizeof text);
    return text;
}

std::optional<uint32_t> ParseAddress(const std::string& dotted) {
    in_addr address{};
    if (inet_aton(dotted.c_str(), &address) == 0) return std::nullopt;
    return address.s_addr;
}

std::optional<uint32_t> ResolveHost(const std::string& host) {
    // Asking for IPv4 only is what makes the cast to sockaddr_in below valid.
    const addrinfo wanted{.ai_family = AF_INET, .ai_socktype = SOCK_STREAM};
    addrinfo* found = nullptr;
    if (getaddrinfo(host.c_str(), nullptr, &wanted, &found) != 0) return std::nullopt;
    const uint32_t ip = reinterpret_cast<const sockaddr_in*>(found->ai_addr)->sin_addr.s_addr;
    // The list belongs to the caller after a success, so the address is copied out before it is
    // freed.
    freeaddrinfo(found);
    return ip;
}

}  // namespace common
