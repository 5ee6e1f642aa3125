// Receiving, cutting frames and sending.
#include <sys/socket.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "common/byte_reader.h"
#include "hall/api/nox_logger.h"
#include "hall/transport/net/tcp_socket.h"

namespace LxGame {
namespace {

// A frame's length counts this field too.
constexpr int kLengthFieldSize = sizeof(int16_t);

}  // namespace

RecvResult CTCPSocket::RecvData() {
    if (m_status == ConnStatus::Broken) return RecvResult::Failed;
    if (m_status != ConnStatus::Connected) return RecvResult::NotConnected;

    const RecvResult result = FillReceiveBuffer();
    if (result == RecvResult::BufferFull) {
        GetNoxLoggerInstance()->OutputTraceLog("The recv buffer is full now(%zu, %zu), stop recv data, fd = %d.\n",
                                               m_readPosition, m_writePosition, m_fd);
    } else if (result != RecvResult::Ok) {
        Close();
    }
    return result;
}

RecvResult CTCPSocket::FillReceiveBuffer() {
    const size_t before = m_writePosition;
    while (m_writePosition < kReceiveBufferSize) {
        const ssize_t count = recv(m_fd, &m_receiveBuffer[m_writePosition], kReceiveBufferSize - m_writePosition, 0);
        if (count > 0) {
            m_writePosition += count;
            m_statistics.OnRecv(count);
            continue;
        }
        if (count < 0 && errno == EINTR) continue;
        // What came before the end must be handed out first; the next call meets the end again.
        if (m_writePosition > before || (count < 0 && errno == EAGAIN)) return RecvResult::Ok;
        return count == 0 ? RecvResult::EndOfStream : RecvResult::Failed;
    }
    return RecvResult::BufferFull;
}

CutResult CTCPSocket::GetOneCode(Frame& out, size_t& length) {
    const common::ByteView waiting(m_receiveBuffer.data() + m_readPosition, m_writePosition - m_readPosition);
    if (waiting.empty()) return CutResult::Incomplete;

    size_t size = std::min(waiting.size(), out.size());
    if (!m_raw) {
        common::ByteReader reader(waiting);
        const int frameLength = reader.I16();
        if (!reader.Ok()) return AwaitMore();
        if (frameLength <= kLengthFieldSize) {
            GetNoxLoggerInstance()->OutputTraceLog(
                "The recv buffer is abnorm now(%zu, %zu), Recv Length %d stop recv data, fd = %d.\n", m_readPosition,
                m_writePosition, frameLength, m_fd);
            Close();
            return CutResult::BadLength;
        }
        size = frameLength;
        if (waiting.size() < size) return AwaitMore();
    }

    std::memcpy(out.data(), waiting.data(), size);
    length = size;
    m_readPosition += size;
    if (m_readPosition == m_writePosition) m_readPosition = m_writePosition = 0;
    return CutResult::Cut;
}

// An incomplete frame at the end of a full buffer moves to the start, to make room for its rest.
CutResult CTCPSocket::AwaitMore() {
    if (m_writePosition == kReceiveBufferSize) {
        m_writePosition -= m_readPosition;
        std::memmove(m_receiveBuffer.data(), &m_receiveBuffer[m_readPosition], m_writePosition);
        m_readPosition = 0;
    }
    return CutResult::Incomplete;
}

SendResult CTCPSocket::SendOneCode(std::span<const uint8_t> data) {
    if (data.empty() || data.size() > kMaxFrameLength || m_status != ConnStatus::Connected) return SendResult::Refused;
    SetEvent(kWantsWrite);

    int error = SendAll(m_pending);
    if (error == EAGAIN) return SendResult::Dropped;
    if (error == 0) error = SendAll(data);

    if (error == EAGAIN) {
        std::ranges::copy(data, m_pendingBuffer.begin());
        m_pending = {m_pendingBuffer.data(), data.size()};
    } else if (error != 0) {
        m_status = ConnStatus::Broken;
        std::printf("tcpconn:%d  Error! errorCode:%d\n", GetDebugId(), error);
        return SendResult::Broken;
    }
    return SendResult::Accepted;
}

// Leaves the unsent rest in `data`, and answers the error that stopped it or 0.
int CTCPSocket::SendAll(std::span<const uint8_t>& data) {
    while (!data.empty()) {
        const ssize_t count = send(m_fd, data.data(), data.size(), MSG_NOSIGNAL);
        if (count < 0 && errno != EINTR) return errno;
        if (count <= 0) continue;
        m_statistics.OnSend(count);
        data = data.subspan(count);
    }
    return 0;
}

}  // namespace LxGame
