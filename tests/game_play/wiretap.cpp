/*
 * Replaces two functions of the C library for the whole process and asks the current tap what to
 * do with each call. An internet connection is noted and sent to a port on loopback that the tap
 * picks; a name is noted and, unless it is the loopback host, reported as unknown. With no tap,
 * both go on unchanged.
 */
#include "tests/game_play/wiretap.h"

#include <arpa/inet.h>
#include <dlfcn.h>
#include <netdb.h>

#include "common/clock.h"
#include "common/settings.h"

namespace test {

// Holds the lock while Note runs, as Note changes the lists without locking.
std::optional<uint16_t> Wiretap::NoteCall(const std::string& host, uint16_t port) {
    const std::lock_guard lock(s_mutex);
    if (!s_current) return std::nullopt;
    return s_current->Note(host, port);
}

bool Wiretap::NoteLookup(const std::string& name) {
    const std::lock_guard lock(s_mutex);
    if (!s_current) return false;
    s_current->m_hosts.insert(name);
    return true;
}

uint16_t Wiretap::Note(const std::string& host, uint16_t port) {
    m_hosts.insert(host);
    // Notes the address that was asked for, not the port it is sent to.
    m_calls.push_back({host + ":" + std::to_string(port), common::MonotonicTime()});
    if (host != common::kLoopbackHost) return m_closed.Port();
    if (const auto forward = m_forwards.find(port); forward != m_forwards.end()) {
        // Taking the entry out makes a forward work once. After ForwardNext(80, 5000) the first
        // call to port 80 goes to 5000, and the second follows the open ports again.
        return m_forwards.extract(forward).mapped();
    }
    return m_open.contains(port) ? port : m_closed.Port();
}

}  // namespace test

// These two stand in front of the C library's, for the libraries and the JVM too.
extern "C" [[gnu::visibility("default")]] int connect(int socket, const sockaddr* address, socklen_t size) {
    static const auto next = reinterpret_cast<decltype(&connect)>(dlsym(RTLD_NEXT, "connect"));
    // Other families, such as Unix sockets, are neither noted nor redirected.
    if (address->sa_family != AF_INET && address->sa_family != AF_INET6) return next(socket, address, size);
    char host[NI_MAXHOST] = "";
    char port[NI_MAXSERV] = "";
    // The numeric flags keep this from looking up names, and give std::stoi a number to read.
    getnameinfo(address, size, host, sizeof host, port, sizeof port, NI_NUMERICHOST | NI_NUMERICSERV);
    const std::optional<uint16_t> destination = test::Wiretap::NoteCall(host, static_cast<uint16_t>(std::stoi(port)));
    if (!destination) return next(socket, address, size);
    const sockaddr_in loopback{
        .sin_family = AF_INET, .sin_port = htons(*destination), .sin_addr = {htonl(INADDR_LOOPBACK)}};
    return next(socket, reinterpret_cast<const sockaddr*>(&loopback), sizeof loopback);
}

extern "C" [[gnu::visibility("default")]] int getaddrinfo(const char* name, const char* service, const addrinfo* hints,
                                                          addrinfo** found) {
    if (name && test::Wiretap::NoteLookup(name) && std::string_view(name) != common::kLoopbackHost) return EAI_NONAME;
    static const auto next = reinterpret_cast<decltype(&getaddrinfo)>(dlsym(RTLD_NEXT, "getaddrinfo"));
    return next(name, service, hints, found);
}
