// Reading the answer: its head, then its body, plain or chunked.
#include <algorithm>
#include <utility>

#include "common/bytes.h"
#include "hall/api/nox_logger.h"
#include "hall/transport/http/concrete_http_protocol_handler.h"

namespace LxGame {
namespace {

using Event = IHttpProtocolHandlerEvent;

constexpr int kNoStatus = 0;
constexpr int kOk = 200;
constexpr int kPartialContent = 206;
constexpr int kFound = 302;
constexpr int kNotModified = 304;

constexpr size_t kMaxHeadLength = 65536;

}  // namespace

bool CConcreteHttpProtocolHandler::ReceivePackage(std::span<const uint8_t> data) {
    GetNoxLoggerInstance()->OutputTraceLog("%s nLength:%zu", "ReceivePackage", data.size());
    GetNoxLoggerInstance()->OutputTraceLog("m_enumDownloadState:%d", static_cast<int>(m_exchange.state));
    if (data.empty()) return false;
    if (m_exchange.state == State::AwaitingHead) {
        ReceiveHead(data);
    } else {
        ReceiveBody(data);
    }
    return true;
}

void CConcreteHttpProtocolHandler::ReceiveHead(std::span<const uint8_t> data) {
    std::string& text = m_exchange.headText;
    const size_t before = text.size();
    text += common::AsText(data);
    const size_t blankLine = text.find(kHttpHeadEnd, before - std::min(before, kHttpHeadEnd.size()));
    if (blankLine == std::string::npos) {
        if (text.size() > kMaxHeadLength) m_link.Disconnect();  // left to its time-out
        return;
    }

    const size_t headLength = blankLine + kHttpHeadEnd.size();
    const uint32_t serial = m_serial;
    OnHttpResponse(std::exchange(text, {}).substr(0, headLength));
    if (serial == m_serial) ReceiveBody(data.subspan(headLength - before));
}

void CConcreteHttpProtocolHandler::OnHttpResponse(const std::string& headText) {
    GetNoxLoggerInstance()->OutputTraceLog("%s nPos:%zu", "OnHttpResponse", headText.size());
    OutputHttpResponse(headText);
    m_exchange.head = ParseResponseHead(headText);
    m_exchange.state = State::Finished;
    GetNoxLoggerInstance()->OutputTraceLog("nResponseCode:%d", m_exchange.head.code);

    switch (m_exchange.head.code) {
        case kNoStatus: return RestartDownload();
        case kOk:
        case kPartialContent: return AcceptBody(headText);
        case kFound:
            StopTimer(m_requestTimerId);
            Notify(&Event::OnHttpRedirect, m_exchange.head.locations);
            return;
        case kNotModified: return ReportNotModified();
        default: return Fail(m_exchange.head.code);
    }
}

void CConcreteHttpProtocolHandler::AcceptBody(const std::string& headText) {
    const HttpResponseHead& head = m_exchange.head;
    StopTimer(m_requestTimerId);
    if (auto& file = m_exchange.download) {
        const bool resumed = head.code == kPartialContent && file->GetResumeOffset() > 0;
        if (!resumed && !file->StartAfresh()) return Fail(kHttpCannotStore);
        m_exchange.position = file->GetResumeOffset();
    }
    m_exchange.fileSize = head.contentLength ? m_exchange.position + *head.contentLength : 0;
    if (head.contentLength && m_exchange.fileSize < m_exchange.position) return Fail(kHttpCannotStore);  // over 4 GiB
    m_exchange.state = head.chunked ? State::InChunks : State::InBody;

    GetNoxLoggerInstance()->OutputTraceLog("m_dwFileSize:%u", m_exchange.fileSize);
    if (Notify(&Event::OnHttpHeadResponse, std::string_view(headText))) {
        Notify(&Event::OnHttpRequestSuccess, head.code, m_exchange.fileSize);
    }
}

// Any other request is left to its time-out.
void CConcreteHttpProtocolHandler::RestartDownload() {
    GetNoxLoggerInstance()->OutputTraceLog("reHttpGetRequestURL");
    if (!m_exchange.download) return;
    const Exchange failed = m_exchange;
    HttpDownloadFromURL(failed.url, failed.download->GetTarget(), failed.tag, false);
}

void CConcreteHttpProtocolHandler::ReportNotModified() {
    GetNoxLoggerInstance()->OutputTraceLog("server no modify");
    const uint32_t size = m_exchange.download ? m_exchange.download->GetKnownSize() : 0;
    const int tag = m_exchange.tag;
    DropRequest();
    if (Notify(&Event::OnDownloadProgress, size, size, tag)) Notify(&Event::OnHttpFinished, tag);
}

void CConcreteHttpProtocolHandler::ReceiveBody(std::span<const uint8_t> data) {
    if (data.empty()) return;
    if (m_exchange.state == State::InChunks) return decodeChunded(data);
    if (m_exchange.state == State::InBody) OnHttpReceive(data);
}

void CConcreteHttpProtocolHandler::decodeChunded(std::span<const uint8_t> data) {
    const CChunkedDecoder::Result result = m_exchange.chunks.Feed(data);
    if (result == CChunkedDecoder::Result::NeedMore) return;
    m_exchange.state = State::Finished;
    m_link.Disconnect();
    if (result == CChunkedDecoder::Result::Complete) OnHttpReceive(m_exchange.chunks.TakeBody());
}

// A body of unknown size is only passed on: it is not stored, and it never finishes.
void CConcreteHttpProtocolHandler::OnHttpReceive(std::span<const uint8_t> data) {
    GetNoxLoggerInstance()->OutputTraceLog("%s nLength:%zu", "OnHttpReceive", data.size());
    Exchange& exchange = m_exchange;
    const bool sized = exchange.fileSize != 0;
    if (sized) {
        data = data.first(std::min<size_t>(data.size(), exchange.fileSize - exchange.position));
        exchange.position += data.size();
    }
    if (!Notify(&Event::OnHttpReceive, data, exchange.tag) || !sized) return;

    if (exchange.download) {
        if (!exchange.download->Append(data)) return Fail(kHttpCannotStore);
        if (!Notify(&Event::OnDownloadProgress, exchange.position, exchange.fileSize, exchange.tag)) return;
        GetNoxLoggerInstance()->OutputTraceLog("m_dwReceivedFileSize:%u nLength:%zu", exchange.position, data.size());
    }
    if (exchange.position == exchange.fileSize) Finish();
}

void CConcreteHttpProtocolHandler::Finish() {
    if (m_exchange.download && !m_exchange.download->toTarget(m_exchange.head.lastModified)) {
        return Fail(kHttpCannotStore);
    }
    const int tag = m_exchange.tag;
    DropRequest();
    FireEvent(&Event::OnHttpFinished, tag);
}

}  // namespace LxGame
