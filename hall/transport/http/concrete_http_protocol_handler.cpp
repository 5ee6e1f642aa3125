// Starting a request and its timers. The answer's side is in concrete_http_response.cpp.
#include "hall/transport/http/concrete_http_protocol_handler.h"

#include <utility>

#include "common/bytes.h"
#include "common/ipv4.h"
#include "hall/api/nox_hall.h"
#include "hall/api/nox_logger.h"

namespace LxGame {
namespace {

constexpr uint32_t kResolveDelayMs = 5;
constexpr uint32_t kRequestTimeoutMs = 800'000;

constexpr uint32_t kHostTimerOffset = 124;

std::optional<HttpCaller> DescribeCaller() {
    const INoxHall& hall = *GetNoxHallInstance();
    HttpCaller caller{hall.GetCGICookieParam(), hall.GetGameID(), hall.GetClientType()};
    if (HasLineBreak(caller.cookie)) return std::nullopt;
    return caller;
}

// A query may carry tokens, which stay out of the log as the cookie does.
std::string WithoutQuery(const std::string& url) {
    return url.substr(0, url.find('?'));
}

void TraceRequestHead(HttpType type, tagHttpRequest request, size_t bodyLength, HttpCaller caller) {
    request.path = WithoutQuery(request.path);
    caller.cookie = "***";
    GetNoxLoggerInstance()->OutputTraceLog("CConcreteHttpProtocolHandler::FormatHttpRequest : %s",
                                           FormatHttpRequest(type, request, bodyLength, caller).c_str());
}

}  // namespace

CConcreteHttpProtocolHandler::CConcreteHttpProtocolHandler()
    : m_hostTimerId(kHostTimerOffset + ++m_stHostTimerIndex), m_requestTimerId(m_stHttpRequestTimerIndex++) {
    // Both ranges start again before the first would run into the second.
    if (m_hostTimerId + 1 == kFirstRequestTimerIndex) {
        m_stHostTimerIndex = kFirstHostTimerIndex;
        m_stHttpRequestTimerIndex = kFirstRequestTimerIndex;
    }
}

bool CConcreteHttpProtocolHandler::Initialize() {
    DropRequest();
    m_link.RegisterProtocolHandler(this);
    m_link.AddListener<IBaseProtocolHandlerEvent>(this);
    // Without a free connection, requests go nowhere and end in their time-out.
    m_link.Initialize(FindHallModule<INetManager>());
    return true;
}

void CConcreteHttpProtocolHandler::Unitialize() {
    DropRequest();
    m_link.RemoveListener<IBaseProtocolHandlerEvent>(this);
    m_link.Unitialize();
}

bool CConcreteHttpProtocolHandler::HttpRequestURL(const std::string& url, std::string_view body, HttpType type,
                                                  int tag) {
    GetNoxLoggerInstance()->OutputTraceLog("%s:%s", "HttpRequestURL", WithoutQuery(url).c_str());
    const std::optional<HttpCaller> caller = BeginRequest(url, tag);
    if (!caller || body.empty()) return false;

    TraceRequestHead(type, m_exchange.request, body.size(), *caller);
    if (!Send(FormatHttpRequest(type, m_exchange.request, body.size(), *caller).append(body))) return false;
    GetNoxLoggerInstance()->OutputTraceLog("HttpRequestURL: end");
    return true;
}

bool CConcreteHttpProtocolHandler::HttpDownloadFromURL(const std::string& url, const std::string& target, int tag,
                                                       bool resume) {
    GetNoxLoggerInstance()->OutputTraceLog("HttpDownloadFromURL:%s", WithoutQuery(url).c_str());
    GetNoxLoggerInstance()->OutputTraceLog("localUrl:%s", target.c_str());
    const std::optional<HttpCaller> caller = BeginRequest(url, tag);
    if (!caller) return false;

    const CDownloadFile& file = m_exchange.download.emplace(target, resume);
    return Send(
        FormatHttpDownRequest(url, m_exchange.request, file.GetLastModified(), file.GetResumeOffset(), *caller));
}

void CConcreteHttpProtocolHandler::DropRequest() {
    if (m_exchange.timed) {
        StopTimer(m_hostTimerId);
        StopTimer(m_requestTimerId);
    }
    ++m_serial;
    clearReviceData();
    m_link.Disconnect();
}

// Nothing when the request is refused.
std::optional<HttpCaller> CConcreteHttpProtocolHandler::BeginRequest(const std::string& url, int tag) {
    DropRequest();
    GetNoxLoggerInstance()->OutputTraceLog("%s", "Connect");
    const std::optional<tagHttpRequest> request = URL2HTTPREQUEST(url);
    const std::optional<HttpCaller> caller = DescribeCaller();
    ITimerManager* timers = GetTimerManager();
    if (!request || !caller || !timers) return std::nullopt;

    m_exchange = {.state = State::AwaitingHead, .timed = true, .url = url, .tag = tag, .request = *request};
    GetNoxLoggerInstance()->OutputTraceLog("StartGetHostTimer");
    timers->AddTimer(m_hostTimerId, kResolveDelayMs, this);
    timers->AddTimer(m_requestTimerId, kRequestTimeoutMs, this);
    return caller;
}

bool CConcreteHttpProtocolHandler::Send(const std::string& message) {
    if (message.size() > kMaxFrameLength) {
        GetNoxLoggerInstance()->OutputErrLog("An HTTP request of %zu bytes cannot be sent", message.size());
        DropRequest();
        return false;
    }
    m_link.SendPackage(common::AsBytes(message), kSendPlain, false);
    return true;
}

void CConcreteHttpProtocolHandler::OnTimer(uint32_t id) {
    if (id == m_hostTimerId) ResolveAndConnect();
    if (id == m_requestTimerId) Fail(kHttpTimedOut);
}

void CConcreteHttpProtocolHandler::ResolveAndConnect() {
    StopTimer(m_hostTimerId);
    GetNoxLoggerInstance()->OutputTraceLog("gethostbyname");
    const std::optional<uint32_t> ip = common::ResolveHost(m_exchange.request.host);
    if (!ip) return Fail(kHttpHostNotFound);

    GetNoxLoggerInstance()->OutputTraceLog("ConnectToServer:ip:%d", static_cast<int>(*ip));
    const uint16_t ports[] = {m_exchange.request.port};
    if (Notify(&IHttpProtocolHandlerEvent::OnGetHost)) m_link.ConnectToServer(*ip, ports);
}

void CConcreteHttpProtocolHandler::StopTimer(uint32_t id) {
    if (ITimerManager* timers = GetTimerManager()) timers->DeleteTimer(id);
}

void CConcreteHttpProtocolHandler::Fail(int code) {
    DropRequest();
    FireEvent(&IHttpProtocolHandlerEvent::OnHttpRequestFailed, code);
}

void CConcreteHttpProtocolHandler::OnConnConnected(bool ok, int error) {
    FireEvent(&IHttpProtocolHandlerEvent::OnConnConnected, ok, error);
}

}  // namespace LxGame
