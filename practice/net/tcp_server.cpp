#include "practice/net/tcp_server.h"

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>

#include <cerrno>

#include "common/clock.h"

namespace practice {
namespace {

constexpr int kSocketFlags = SOCK_NONBLOCK | SOCK_CLOEXEC;

// A peer that lets this much pile up, in either direction, is not one of ours.
constexpr size_t kMaxBacklog = 1 << 20;
// What one link may bring in at one turn of the loop, so that a flood on one holds up no other. The rest waits in the
// socket, which keeps the next poll awake.
constexpr size_t kMaxReadPerTurn = 64 << 10;
// How long a link may leave a frame unfinished. The game sends each of its frames whole, at once.
constexpr std::chrono::seconds kMaxFrameTime{30};
// A caller that cannot be accepted for want of a descriptor keeps the listener readable: polled, it would never let
// the loop sleep.
constexpr std::chrono::milliseconds kListenerRest{100};
// How many of the links that it ended itself it remembers.
constexpr size_t kEndedLinksKept = 8;

void SwitchOn(int socket, int level, int option) {
    const int on = 1;
    setsockopt(socket, level, option, &on, sizeof on);
}

bool WouldBlock() {
    return errno == EAGAIN || errno == EINTR;
}

}  // namespace

TcpServer::TcpServer() {
    Bind();
}

// A socket that is bound and does not listen refuses every caller.
void TcpServer::Bind() {
    m_listener.Close();
    m_listener = common::UniqueFd(socket(AF_INET, SOCK_STREAM | kSocketFlags, 0));
    SwitchOn(m_listener.Get(), SOL_SOCKET, SO_REUSEADDR);

    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(m_port);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    auto* name = reinterpret_cast<sockaddr*>(&address);
    socklen_t size = sizeof address;
    const bool bound = bind(m_listener.Get(), name, size) == 0 && getsockname(m_listener.Get(), name, &size) == 0;
    m_port = bound && (m_refusing || listen(m_listener.Get(), SOMAXCONN) == 0) ? ntohs(address.sin_port) : 0;
}

void TcpServer::Refuse(bool on) {
    if (std::exchange(m_refusing, on) != on) Bind();
}

void TcpServer::CutLinks() {
    Accept();
    for (auto& [id, link] : m_links) link.lost = true;
    RemoveEndedLinks();
}

bool TcpServer::Poll() {
    bool busy = Accept();
    if (m_stalled) return busy;
    const std::chrono::microseconds now = common::MonotonicTime();
    for (auto& [id, link] : m_links) {
        busy |= Receive(link);
        Deliver(id, link, now);
        Flush(link);
        DropWhenDue(link, now);
        if (link.owedSince && now - *link.owedSince >= kMaxFrameTime) link.lost = true;
    }
    RemoveEndedLinks();
    return busy;
}

void TcpServer::AddWaits(std::vector<pollfd>& waits) const {
    if (!m_refusing && !m_listenerWakes) waits.push_back({m_listener.Get(), POLLIN, 0});
    if (m_stalled) return;
    for (const auto& [id, link] : m_links) {
        waits.push_back({link.socket.Get(), static_cast<short>(link.outbox.empty() ? POLLIN : POLLIN | POLLOUT), 0});
    }
}

void TcpServer::Send(LinkId id, common::ByteView bytes) {
    const auto found = m_links.find(id);
    if (found == m_links.end()) return;
    Link& link = found->second;
    link.outbox.insert(link.outbox.end(), bytes.begin(), bytes.end());
    if (!m_stalled) Flush(link);
}

void TcpServer::CloseWhenSent(LinkId id) {
    if (const auto found = m_links.find(id); found != m_links.end()) found->second.closing = true;
}

bool TcpServer::Accept() {
    const std::chrono::microseconds now = common::MonotonicTime();
    if (m_listenerWakes && now < *m_listenerWakes) return false;
    m_listenerWakes.reset();
    const LinkId before = m_lastLink;
    for (;;) {
        common::UniqueFd socket{accept4(m_listener.Get(), nullptr, nullptr, kSocketFlags)};
        if (!socket) break;
        if (m_hangingUp) {
            NoteEnded(now, {});
            continue;
        }
        SwitchOn(socket.Get(), IPPROTO_TCP, TCP_NODELAY);
        Link& link = m_links[++m_lastLink];
        link.socket = std::move(socket);
        link.takenAt = now;
        link.owedSince = now;
        link.drop = m_dropNewLinks;
    }
    if (errno == EMFILE || errno == ENFILE) m_listenerWakes = now + kListenerRest;
    return m_lastLink != before;
}

bool TcpServer::Receive(Link& link) {
    const size_t before = link.inbox.size();
    while (!link.lost && link.inbox.size() - before < kMaxReadPerTurn) {
        uint8_t chunk[4096];
        const ssize_t count = recv(link.socket.Get(), chunk, sizeof chunk, 0);
        if (count < 0 && WouldBlock()) break;
        if (count > 0) link.inbox.insert(link.inbox.end(), chunk, chunk + count);
        link.lostByPeer = count <= 0;
        link.lost = link.lostByPeer || link.inbox.size() > kMaxBacklog;
        // The client holds a small packet back until the one before it is acknowledged.
        SwitchOn(link.socket.Get(), IPPROTO_TCP, TCP_QUICKACK);
    }
    return link.inbox.size() != before;
}

void TcpServer::Flush(Link& link) {
    if (link.outbox.empty()) return;
    const ssize_t count = send(link.socket.Get(), link.outbox.data(), link.outbox.size(), MSG_NOSIGNAL);
    if (count >= 0) {
        link.outbox.erase(link.outbox.begin(), link.outbox.begin() + count);
    } else if (!WouldBlock()) {
        link.outbox.clear();  // The next read finds the link lost, after the peer's last words.
    }
    if (link.outbox.size() > kMaxBacklog) link.lost = true;
}

// The frames are taken from a view, and what is left is moved to the front once.
void TcpServer::Deliver(LinkId id, Link& link, std::chrono::microseconds now) {
    common::ByteView rest = link.inbox;
    while (!rest.empty() && !link.closing) {
        const size_t used = OnBytes(id, rest);
        if (used == 0) break;
        rest = rest.subspan(used);
        ++link.frames;
    }
    if (rest.size() < link.inbox.size()) link.owedSince.reset();
    if (!rest.empty() && !link.owedSince) link.owedSince = now;
    link.inbox.erase(link.inbox.begin(), link.inbox.end() - static_cast<ptrdiff_t>(rest.size()));
}

void TcpServer::DropWhenDue(Link& link, std::chrono::microseconds now) {
    if (!link.drop) return;
    if (!link.dropAt && link.frames >= link.drop->afterFrames) link.dropAt = now + link.drop->wait;
    if (link.dropAt && now >= *link.dropAt) link.lost = true;
}

void TcpServer::RemoveEndedLinks() {
    const std::chrono::microseconds now = common::MonotonicTime();
    for (auto entry = m_links.begin(); entry != m_links.end();) {
        const LinkId id = entry->first;
        const Link& link = entry->second;
        const bool ended = link.lost || (link.closing && link.outbox.empty());
        if (ended && !link.lostByPeer) NoteEnded(now, now - link.takenAt);
        entry = ended ? m_links.erase(entry) : std::next(entry);
        if (ended) OnClosed(id);
    }
}

void TcpServer::NoteEnded(std::chrono::microseconds at, std::chrono::microseconds lived) {
    m_linksItEnded.push_back({at, lived});
    if (m_linksItEnded.size() > kEndedLinksKept) m_linksItEnded.pop_front();
}

}  // namespace practice
