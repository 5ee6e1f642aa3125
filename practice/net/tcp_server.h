// A listener on a free loopback port and its links. It never blocks: everything happens inside Poll.
#pragma once

#include <poll.h>

#include <chrono>
#include <deque>
#include <map>
#include <optional>

#include "common/bytes.h"
#include "common/unique_fd.h"

namespace practice {

// Never used twice by one server.
using LinkId = uint64_t;

// On its own it accepts links and discards what they send. A link that leaves a frame unfinished for long, its first
// one included, is closed, so that links held open cannot use up the descriptors.
class TcpServer {
public:
    TcpServer();
    virtual ~TcpServer() = default;

    // 0 when no port could be had.
    uint16_t Port() const { return m_port; }
    size_t LinkCount() const { return m_links.size(); }
    // How many links it has accepted since it began.
    LinkId LinksTaken() const { return m_lastLink; }

    // Accepts, reads and writes whatever is ready, by common/clock.h. True when anything arrived.
    bool Poll();
    void AddWaits(std::vector<pollfd>& waits) const;
    // While no descriptor is left for a new link, the listener rests, and is left out of the waits until then.
    std::optional<std::chrono::microseconds> ListenerWakes() const { return m_listenerWakes; }

    // Faults for tests. While refusing, the port stays ours and the open links go on.
    void Refuse(bool on);
    // While stalled, links are accepted, but nothing travels on them in either direction.
    void Stall(bool on) { m_stalled = on; }
    // While hanging up, each link is closed as soon as it is accepted, as by a relay whose server is gone.
    void HangUp(bool on) { m_hangingUp = on; }
    void CutLinks();
    // While set, each link accepted from then on is closed once it has brought so many frames and then so much time
    // has passed, as by a relay that keeps failing a little after each new call.
    struct LinkDrop {
        size_t afterFrames = 0;
        std::chrono::milliseconds wait{0};
    };
    void DropNewLinks(std::optional<LinkDrop> drop) { m_dropNewLinks = drop; }
    // The last few links that it ended itself, by a fault, a time-out or a close of its own, the newest last.
    struct EndedLink {
        std::chrono::microseconds at;
        std::chrono::microseconds lived;
    };
    const std::deque<EndedLink>& LinksItEnded() const { return m_linksItEnded; }

protected:
    // Answers how many bytes from the front it has used; 0 to wait for more.
    virtual size_t OnBytes(LinkId, common::ByteView bytes) { return bytes.size(); }
    virtual void OnClosed(LinkId) {}

    // Both ignore a link that is gone.
    void Send(LinkId link, common::ByteView bytes);
    void CloseWhenSent(LinkId link);

private:
    struct Link {
        common::UniqueFd socket;
        common::Bytes inbox;
        common::Bytes outbox;
        bool closing = false;  // By us, once the outbox is empty.
        bool lost = false;
        bool lostByPeer = false;
        std::chrono::microseconds takenAt{};
        // From the link's start, and from the first byte of each frame after its first; none while no frame is begun.
        std::optional<std::chrono::microseconds> owedSince;
        std::optional<LinkDrop> drop;
        size_t frames = 0;
        std::optional<std::chrono::microseconds> dropAt;
    };

    void Bind();
    bool Accept();
    static bool Receive(Link& link);
    static void Flush(Link& link);
    void Deliver(LinkId id, Link& link, std::chrono::microseconds now);
    void RemoveEndedLinks();
    static void DropWhenDue(Link& link, std::chrono::microseconds now);
    void NoteEnded(std::chrono::microseconds at, std::chrono::microseconds lived);

    common::UniqueFd m_listener;
    uint16_t m_port = 0;
    std::map<LinkId, Link> m_links;
    LinkId m_lastLink = 0;
    std::optional<std::chrono::microseconds> m_listenerWakes;
    bool m_refusing = false;
    bool m_stalled = false;
    bool m_hangingUp = false;
    std::optional<LinkDrop> m_dropNewLinks;
    std::deque<EndedLink> m_linksItEnded;
};

}  // namespace practice
