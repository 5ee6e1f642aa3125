// Connecting to the statistics server and sending the queues.
#include <algorithm>
#include <cstdio>

#include "hall/api/mix_data_manager.h"
#include "hall/api/nox_hall.h"
#include "hall/api/nox_logger.h"
#include "hall/api/system_api.h"
#include "hall/transport/statistics/statistic_info_collector_imp.h"

namespace LxGame {
namespace {

constexpr uint32_t kReportIntervalMs = 60'000;
constexpr uint32_t kConnectTimeoutMs = 5'000;
constexpr uint16_t kReportTail = 1;

}  // namespace

void CStatisticInfoCollector::StartSendReportInfo() {
    const auto* data = FindHallModule<IMixDataManager>();
    m_reportIds = LoadNeedReportIDs(data ? data->GetGameID() : GetNoxHallInstance()->GetGameID());
    if (!m_link) return;
    SendOrConnect();
    StartTimer(kReportTimer, kReportIntervalMs);
}

void CStatisticInfoCollector::StartTimer(uint32_t id, uint32_t milliseconds) {
    if (ITimerManager* timers = GetTimerManager()) timers->AddTimer(id, milliseconds, this);
}

void CStatisticInfoCollector::StopTimer(uint32_t id) {
    if (ITimerManager* timers = GetTimerManager()) timers->DeleteTimer(id);
}

void CStatisticInfoCollector::OnTimer(uint32_t id) {
    if (id == kReportTimer) {
        std::puts("StatisticInfoTimer:");
        if (!m_queue.empty() || !m_standardQueue.empty()) SendOrConnect();
    } else if (id == kConnectTimer) {
        if (m_linkState == LinkState::Connecting) m_linkState = LinkState::Idle;
        StopTimer(kConnectTimer);
    }
}

void CStatisticInfoCollector::SendOrConnect() {
    if (m_linkState == LinkState::Idle) {
        ConnectToStatisticServer();
    } else if (m_linkState == LinkState::Connected) {
        SendStatisticInfo();
        SendOSSStdStatisticInfo();
    }
}

// A drawn address that can be used is kept for good. Until then the game's file is read again at each attempt, so that
// lists which arrive later are still used.
BillAddress CStatisticInfoCollector::GetBillAdress() {
    if (m_billAddress) return *m_billAddress;
    const std::optional<BillAddress> drawn = DrawBillAddress(GetNoxHallInstance()->GetGameID());
    BillAddress address = drawn.value_or(BillAddress{});
    if (address.ip == 0) address.ip = DefaultBillHost();
    if (address.port == 0) address.port = DefaultBillPort();
    if (drawn && address.ip != 0) m_billAddress = address;
    return address;
}

// Looked up once, whatever the answer: the resolver may keep the main thread waiting.
uint32_t CStatisticInfoCollector::DefaultBillHost() {
    if (!m_defaultBillHost) m_defaultBillHost = ResolveDefaultBillHost();
    return *m_defaultBillHost;
}

void CStatisticInfoCollector::ConnectToStatisticServer() {
    const BillAddress address = GetBillAdress();
    GetNoxLoggerInstance()->OutputTraceLog("Connect Bill Svr IP:%d Port:%d", static_cast<int>(address.ip),
                                           address.port);
    if (address.ip == 0) return;
    m_link->ConnectToServer(address.ip, {&address.port, 1});
    if (m_linkState == LinkState::Connected) return;
    m_linkState = LinkState::Connecting;
    StartTimer(kConnectTimer, kConnectTimeoutMs);
}

// After a failure the link tries its next port, or reports the release that allows a new attempt.
void CStatisticInfoCollector::OnConnConnected(bool ok, int) {
    GetNoxLoggerInstance()->OutputTraceLog("%s", ok ? "Connect BillSvr Succ" : "Connect BillSvr Failed");
    StopTimer(kConnectTimer);
    if (!ok) return;
    m_linkState = LinkState::Connected;
    SendOrConnect();
}

void CStatisticInfoCollector::OnConnDisConnect() {
    GetNoxLoggerInstance()->OutputTraceLog("BillSvr DisConnect");
    m_linkState = LinkState::Idle;
}

void CStatisticInfoCollector::OnReleaseConn() {
    std::puts("StatisticInfo connecting released");
    m_linkState = LinkState::Idle;
}

// Takes the oldest records out of the queue.
tagStatisticInfoCollection CStatisticInfoCollector::MakeStatisticProtocolStruct() {
    m_uin = LoggedInUin();
    tagStatisticInfoCollection report{.uin = m_uin, .time = SystemAPI().GetCurrentTime()};
    for (const tagReportBuffer& record : std::span(m_queue).first(std::min(m_queue.size(), report.kMaxRecords))) {
        report.records.push_back(ConvertBufferToStatisticInfo(record.data));
    }
    DropOldest(report.records.size());
    return report;
}

void CStatisticInfoCollector::SendStatisticInfo() {
    m_reportHandler.ReportStatisticInfoToServer(MakeStatisticProtocolStruct(), kReportTail);
}

void CStatisticInfoCollector::SendOSSStdStatisticInfo() {
    if (m_standardQueue.empty()) return;
    OssStdSendStatisticInfo report{.head = m_standardQueue.front().head};
    for (tagOSS_STD_STAT_INFO& record : m_standardQueue) {
        if (record.head.uin != report.head.uin || report.bodies.size() == report.kMaxBodies) break;
        report.bodies.push_back(std::move(record.body));
    }
    m_standardQueue.erase(m_standardQueue.begin(), m_standardQueue.begin() + report.bodies.size());
    m_standardHandler.ReportStatisticInfoToServer(report, kReportTail);
}

}  // namespace LxGame
