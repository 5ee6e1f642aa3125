// Hostile bytes name hosts and ports. While this lives no name is looked up, and whatever the library dials, it
// reaches one of two peers on loopback. The program is linked with connect and getaddrinfo wrapped.
#pragma once

#include "common/bytes.h"
#include "tests/support/files/scoped_settings.h"
#include "tests/support/net/loopback_peer.h"

namespace fuzz {

// Ends its connections with a reset, so that thousands of runs a minute leave no ports in TIME_WAIT.
class Peer : public test::LoopbackPeer {
public:
    Peer() { Listen(); }
    ~Peer() { Abort(); }

    // Takes the newest caller, if there is one, and drops what it has sent.
    void Serve();
    void Say(common::ByteView bytes) { SendSome(common::AsText(bytes)); }
};

class ClosedNetwork {
public:
    ClosedNetwork();
    ~ClosedNetwork();

    // Where a call to that port ends up.
    uint16_t Route(uint16_t port) const;

    Peer proxy;
    Peer server;  // every other room server and web host

private:
    test::LoopbackPeer m_statistics;  // refuses
    test::ScopedSettings m_settings;
};

}  // namespace fuzz
