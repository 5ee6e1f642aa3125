/*
 * Runs a fixed pool of TCP connections from a single thread, with one poll in each Update. Update
 * first lets every connection advance, then collects what to wait for, polls, and passes each
 * result to Serve, which acts on the connection's status. Received bytes are cut into frames by
 * DeliverFrames and go to the listeners, or into m_pauseBuffer while paused. Listeners may close
 * or reconnect a socket from inside an event, so the code notes the socket's generation beforehand
 * and compares it afterwards.
 */
#include "hall/transport/net/net_manager_imp.h"

#include <algorithm>
#include <cstdio>
#include <utility>

#include "common/strings.h"
#include "hall/api/nox_logger.h"
#include "hall/api/system_api.h"
#include "hall/runtime/text/gbk_helper.h"
#include "hall/transport/net/readiness.h"
#include "hall/transport/net/tcp_conn.h"

namespace LxGame {
namespace {

// poll ignores an entry with a negative descriptor and sets its revents to zero, so every
// connection keeps its slot in the array and indexes stay aligned.
constexpr pollfd kUnwatched{.fd = -1};

// Traces a connection that claims to be open without a descriptor.
bool LacksHandle(CTCPConn& connection) {
    const int fd = connection.GetSocket().GetSocketFD();
    if (connection.GetStatus() == ConnStatus::None || fd >= 0) return false;
    GetNoxLoggerInstance()->OutputTraceLog("Reactor::HandleEvents invalid handle:%d Idx:%u\n", fd,
                                           connection.GetIndex());
    return true;
}

pollfd Watch(CTCPConn& connection) {
    const CTCPSocket& socket = connection.GetSocket();
    if (socket.GetStatus() == ConnStatus::None || LacksHandle(connection)) return kUnwatched;
    // A non-blocking connect announces its outcome, good or bad, by making the socket writable.
    if (socket.GetStatus() == ConnStatus::Connecting) return {.fd = socket.GetSocketFD(), .events = POLLOUT};

    pollfd watched{.fd = socket.GetSocketFD()};
    if (socket.GetStatus() == ConnStatus::Connected || (socket.GetEvent() & CTCPSocket::kWantsRead)) {
        watched.events |= POLLIN;
    }
    // Asked for only when there is something to write, because an idle socket is nearly always
    // writable and would end every wait at once.
    if (socket.GetEvent() & CTCPSocket::kWantsWrite) watched.events |= POLLOUT;
    return watched;
}

}  // namespace

CNetManagerImp::CNetManagerImp() : m_previousTick(SystemAPI().GetCurrentTime()) {
    for (unsigned index = 0; index < kConnections; ++index) {
        m_connections[index] = std::make_unique<CTCPConn>(*this, index);
    }
}

CNetManagerImp::~CNetManagerImp() {
    Unitialize();
}

bool CNetManagerImp::Initialize() {
    m_previousTick = SystemAPI().GetCurrentTime();
    return true;
}

// May run twice, as it does when the destructor follows an explicit call: emptied slots are
// skipped. The pause buffer holds plain pointers to the connections, so it has to go with them.
void CNetManagerImp::Unitialize() {
    for (auto& connection : m_connections) {
        if (connection) connection->Close();
        connection.reset();
    }
    m_pauseBuffer.clear();
}

ITCPConnection* CNetManagerImp::GetFreeConnection(bool raw) {
    const std::span pool(m_connections);
    // Slots 0 to 3 are framed and 4 to 7 are raw; a request is not served from the other half,
    // even when that has free slots.
    for (const auto& connection : raw ? pool.subspan(kFramedConnections) : pool.first(kFramedConnections)) {
        if (!connection || connection->GetStatus() != ConnStatus::None) continue;
        // A closed connection may still be lent out, so its status alone does not make it free.
        if (raw ? connection->getSocketUseOrNot() : connection->IsInUse()) continue;
        connection->SetInUse(true);
        connection->SetFttp(raw);
        return connection.get();
    }
    return nullptr;
}

void CNetManagerImp::ReleaseConnection(ITCPConnection* connection) {
    if (!connection) return;
    connection->Reset();
    // The cast relies on the pointer coming from this manager, whose connections are all CTCPConn.
    static_cast<CTCPConn*>(connection)->SetInUse(false);
}

ITCPConnection* CNetManagerImp::GetConnection(unsigned index) {
    return index < kConnections ? m_connections[index].get() : nullptr;
}

void CNetManagerImp::Restore() {
    if (!std::exchange(m_paused, false)) return;
    // The buffer is taken out before the first event, so whatever gets held during a listener's
    // call goes into a fresh buffer and does not disturb this loop.
    for (const _tagPauseBuffInfo& held : std::exchange(m_pauseBuffer, {})) {
        FireEvent(&INetEvent::OnReceveData, held.connection, held.data);
    }
}

uint32_t CNetManagerImp::TakeElapsedMilliseconds() {
    const uint32_t now = SystemAPI().GetCurrentTime();
    // Unsigned subtraction carries over a wrap of the clock: from 4294967290 to 10 is 16
    // milliseconds.
    const uint32_t elapsed = now - std::exchange(m_previousTick, now);
    return static_cast<int32_t>(elapsed) < 0 ? elapsed - 1 : elapsed;
}

void CNetManagerImp::Update(uint32_t timeoutMicroseconds) {
    // Unitialize empties all slots together, so the first one speaks for the rest.
    if (!m_connections.front()) return;
    const uint32_t elapsed = TakeElapsedMilliseconds();

    std::array<pollfd, kConnections> watched;
    std::array<uint32_t, kConnections> generations;
    for (unsigned index = 0; index < kConnections; ++index) {
        CTCPConn& connection = *m_connections[index];
        // Comes before Watch and the generation, since it may change the socket that both of them
        // describe.
        connection.Update(elapsed);
        watched[index] = Watch(connection);
        generations[index] = connection.GetSocket().GetGeneration();
    }
    if (AwaitReadiness(watched, timeoutMicroseconds) < 0) return;

    for (unsigned index = 0; index < kConnections; ++index) {
        // A listener of an earlier connection may have replaced the socket that was polled.
        CTCPConn* connection = m_connections[index].get();
        if (connection && connection->GetSocket().GetGeneration() == generations[index]) {
            Serve(*connection, watched[index].revents);
        }
    }
}

void CNetManagerImp::Serve(CTCPConn& connection, short readiness) {
    // A broken connection is exempt: it may have lost its descriptor, but its leftovers and its
    // loss must still be reported.
    if (connection.GetStatus() != ConnStatus::Broken && LacksHandle(connection)) return connection.ReConnect();
    switch (connection.GetStatus()) {
        case ConnStatus::None: return;
        case ConnStatus::Created:
            return GetNoxLoggerInstance()->OutputTraceLog("Reactor::HandleEvents invalid event:%u handle:%d Idx:%u\n",
                                                          connection.GetSocket().GetEvent(),
                                                          connection.GetSocket().GetSocketFD(), connection.GetIndex());
        case ConnStatus::Broken: return ReportBroken(connection);
        case ConnStatus::Connecting:
            // Any readiness will do, because poll also reports errors and hang-ups that were not
            // asked for; FinishConnect tells success from failure.
            if (readiness != 0) FinishConnect(connection);
            return;
        case ConnStatus::Connected:
            // Writability alone needs no work here. Errors and hang-ups go the same way as data,
            // so that the read finds out whether the stream has ended.
            if ((readiness & ~POLLOUT) == 0 || CallReceveDataEvent(connection)) return;
            GetNoxLoggerInstance()->OutputTraceLog("cloud CNetManagerImp::update");
            // Closed before the event, so that a listener may reconnect at once without having its
            // new socket closed afterwards.
            connection.Close();
            return CallDisConnectEvent(&connection);
    }
}

void CNetManagerImp::FinishConnect(CTCPConn& connection) {
    if (const int error = TakeSocketError(connection.GetSocket().GetSocketFD())) return FailConnect(connection, error);
    // Set before the event, so that listeners already find the connection established when they
    // hear of it.
    connection.GetSocket().SetStatus(ConnStatus::Connected);
    GetNoxLoggerInstance()->OutputTraceLog(
        "Reactor::HandleEvents NonBlock Connection Established Successfully (%u:%hu)\n", connection.GetConnAddr(),
        connection.GetConnPort());
    CallConnConnected(&connection, true, 0);
}

void CNetManagerImp::FailConnect(CTCPConn& connection, int error) {
    INoxLogger* log = GetNoxLoggerInstance();
    log->OutputTraceLog("Reactor::HandleEvents Try to Connect to (%u:%hu) failed (errno %d)!\n",
                        connection.GetConnAddr(), connection.GetConnPort(), error);
    log->OutputTraceLog("Reactor::HandleEvents getsockopt error (istatus %d), (iSockErr %d)!\n", 0, error);

    const uint32_t generation = connection.GetSocket().GetGeneration();
    // Listeners hear of each failed attempt, even when another port is tried right after it.
    CallConnConnected(&connection, false, error);

    const bool hasPeer = connection.GetConnAddr() != 0;  // not after a listener has reset it
    if (hasPeer && connection.ChangePort()) {
        // While ChangePort finds another port the attempt goes on there. Otherwise the socket is
        // closed, but only if it is still the one that failed and not one that a listener has
        // opened meanwhile.
        connection.ReConnect();
    } else if (connection.GetSocket().GetGeneration() == generation) {
        // With its error read, the socket would look established on the next pass.
        connection.Close();
    }
}

// A peer often says why it hangs up, so what it sent before the break is still delivered.
void CNetManagerImp::ReportBroken(CTCPConn& connection) {
    const uint32_t generation = connection.GetSocket().GetGeneration();
    std::optional<size_t> delivered;
    // Each turn reads what is left and hands out the complete frames, until a turn yields none.
    // With three frames waiting, the first turn delivers three, the second none, and then the loss
    // is reported. A bad frame length also ends the loop, and the loss is still reported.
    do {
        connection.GetSocket().RecvLeftovers();
        delivered = DeliverFrames(connection);
        if (delivered && connection.GetSocket().GetGeneration() != generation) return;  // its owner has acted
    } while (delivered.value_or(0) > 0);
    // While frames are held, the status stays Broken and each later Update comes back here; the
    // loss is announced once Restore has emptied the buffer.
    if (!HoldsDataOf(connection)) CallDisConnectEvent(&connection);
}

bool CNetManagerImp::HoldsDataOf(const CTCPConn& connection) const {
    return std::ranges::find(m_pauseBuffer, &connection, &_tagPauseBuffInfo::connection) != m_pauseBuffer.end();
}

// False when the connection is lost.
bool CNetManagerImp::CallReceveDataEvent(CTCPConn& connection) {
    INoxLogger* log = GetNoxLoggerInstance();
    // Reads again after every turn that completed a frame, so one pass can drain more than a
    // single buffer holds.
    for (;;) {
        if (HoldsDataOf(connection)) {
            // The first pass after Restore meets the end of the stream, so that the loss is heard after the data.
            connection.GetSocket().RecvLeftovers();
            return DeliverFrames(connection).has_value();
        }
        const RecvResult result = connection.GetSocket().RecvData();
        if (result == RecvResult::NotConnected) {
            log->OutputTraceLog("The Socket has closed!");
            // Not a loss: a listener may have closed the socket during an earlier turn of this
            // loop, and its owner needs no disconnect event for that.
            return true;
        }
        if (result == RecvResult::EndOfStream || result == RecvResult::Failed) {
            log->OutputTraceLog("Recv Data failed! RecRet = %d", static_cast<int>(result));
            return false;
        }
        // A full buffer does not end the connection, as cutting frames below makes room for the
        // next read.
        if (result == RecvResult::BufferFull) log->OutputErrLog("RecvData Buff Full!");

        const std::optional<size_t> delivered = DeliverFrames(connection);
        // After a bad length the start of the next frame cannot be found, so the connection is
        // given up: Serve closes it and reports the loss.
        if (!delivered) return false;
        // A listener's send may have broken the link; the next pass reports that, after the leftovers.
        if (*delivered == 0 || connection.GetStatus() == ConnStatus::Broken) return true;
    }
}

// Hands out every complete frame until a listener closes the socket. Answers how many; nothing for a bad frame length.
std::optional<size_t> CNetManagerImp::DeliverFrames(CTCPConn& connection) {
    CTCPSocket& socket = connection.GetSocket();
    CTCPSocket::Frame frame;
    size_t count = 0;
    // The generation is compared before each frame, so nothing more is cut once a listener has
    // closed or replaced the socket. The frame that led to this still counts: if the second of
    // three frames closes it, the answer is 2.
    for (const uint32_t generation = socket.GetGeneration(); socket.GetGeneration() == generation; ++count) {
        size_t length = 0;
        const CutResult result = socket.GetOneCode(frame, length);
        if (result == CutResult::BadLength) return std::nullopt;
        if (result == CutResult::Incomplete) break;

        const std::span<const uint8_t> data(frame.data(), length);
        if (m_paused) {
            // Copied, because the span points into the local frame, which the next turn
            // overwrites. Held frames count as delivered, so the callers' loops go on as they
            // would without a pause.
            m_pauseBuffer.push_back({&connection, {data.begin(), data.end()}});
        } else {
            FireEvent(&INetEvent::OnReceveData, &connection, data);
        }
    }
    return count;
}

void CNetManagerImp::CallConnConnected(ITCPConnection* connection, bool ok, int error) {
    if (connection) FireEvent(&INetEvent::OnConnConnected, connection, ok, error);
}

void CNetManagerImp::CallDisConnectEvent(ITCPConnection* connection) {
    if (connection) FireEvent(&INetEvent::OnConnDisConnect, connection);
}

void CNetManagerImp::CallReleaseConnEvent(ITCPConnection* connection) {
    if (connection) FireEvent(&INetEvent::OnReleaseConn, connection);
}

void CNetManagerImp::TraceConnnect() {
    for (const auto& connection : m_connections) {
        if (!connection) continue;
        // The title is UTF-8 in the source and is converted to GB2312 for printing; the
        // connection's own summary is printed as it comes.
        const std::string title = common::Format("\n----第%u个连接-----", connection->GetIndex());
        std::printf("%s%s", GBK_HELPER::UTF_8ToGB2312(title.c_str()).c_str(), connection->OutInfo().c_str());
    }
}

}  // namespace LxGame
