// The life cycle, the hooks and the queues. The link's side is in statistic_info_collector_link.cpp.
#include "hall/transport/statistics/statistic_info_collector_imp.h"

#include <algorithm>
#include <utility>

#include "hall/api/nox_logger.h"
#include "hall/api/system_api.h"
#include "hall/transport/statistics/statistic_storage.h"

namespace LxGame {
namespace {

constexpr size_t kMaxQueued = 12;
constexpr size_t kMaxDumped = 7;

}  // namespace

bool CStatisticInfoCollector::Initialize() {
    if (m_link) return false;
    m_startTime = SystemAPI().GetCurrentTime();
    auto link = std::make_unique<CBaseProtocolHandlerImp>();
    if (!link->Initialize(FindHallModule<INetManager>())) return false;

    m_link = std::move(link);
    m_link->AddListener<IBaseProtocolHandlerEvent>(this);
    m_reportHandler.AddListener<IReportedStatisticInfoProtocolHandlerEvent>(this);
    m_standardHandler.AddListener<IOSSStdReportedStatisticInfoProtocolHandlerEvent>(this);
    m_link->RegisterProtocolHandler(&m_reportHandler);
    m_link->RegisterProtocolHandler(&m_standardHandler);
    ReadDumpStatisticInfo();
    return true;
}

void CStatisticInfoCollector::Unitialize() {
    if (!m_link) return;
    DumpStatisticUnreportInfo();
    m_link->UnregisterProtocolHandler(&m_reportHandler);
    m_link->UnregisterProtocolHandler(&m_standardHandler);
    m_reportHandler.RemoveListener<IReportedStatisticInfoProtocolHandlerEvent>(this);
    m_standardHandler.RemoveListener<IOSSStdReportedStatisticInfoProtocolHandlerEvent>(this);
    StopTimer(kReportTimer);
    StopTimer(kConnectTimer);
    if (m_linkState == LinkState::Connected) m_link->DoSimulatorDisconnect();
    m_link.reset();
    m_linkState = LinkState::Idle;
}

void CStatisticInfoCollector::OnBeginLogin() {
    m_facts.login.begin = SystemAPI().GetCurrentTime();
    if (!std::exchange(g_bReportHallInfo, true) && WasLaunchedFromHall()) OnLaunchFromHall();
}

void CStatisticInfoCollector::OnEndLogin(bool ok, bool flag) {
    m_facts.login.end = SystemAPI().GetCurrentTime();
    if (ok && m_facts.login.begin) {
        m_facts.loginFlag = flag;
        BuildAndReport(kReportLogin);
        BuildAndReport(kReportMarketChannel);
        StartSendReportInfo();
    }
    m_facts.login = {};
}

void CStatisticInfoCollector::OnBeginEnterRoom() {
    m_facts.enterRoom = {.begin = SystemAPI().GetCurrentTime()};
}

void CStatisticInfoCollector::OnEndEnterRoom(bool ok, bool vip) {
    m_facts.enterRoom.end = SystemAPI().GetCurrentTime();
    m_facts.enteredRoom = ok;
    m_facts.vip = vip;
    if (m_facts.enterRoom.begin) {
        BuildAndReport(kReportEnterRoom);
        StartSendReportInfo();
    }
    m_facts.enteredRoom = false;
    m_facts.enterRoom = {};
}

void CStatisticInfoCollector::OnExitGame(int32_t) {
    BuildAndReport(kReportInGame);
    BuildAndReport(kReportOptimisation);
    m_facts.reconnects = m_facts.interrupts = 0;
}

void CStatisticInfoCollector::OnEnterInterrupt() {
    ++m_facts.interrupts;
    DumpStatisticUnreportInfo();
}

void CStatisticInfoCollector::OnLaunchFromHall() {
    GetNoxLoggerInstance()->OutputTraceLog("CStatisticInfoCollector::OnLaunchFromHall()");
    tagStatisticInfo info;
    ReportStatisticInfo(info, kReportHallLaunch);
}

void CStatisticInfoCollector::BuildAndReport(int32_t type) {
    if (const auto info = MakeGameStatisticInfo(type, m_facts)) ReportStatisticInfo(*info);
}

bool CStatisticInfoCollector::IsWanted(int32_t reportId) const {
    return !m_reportIds || std::ranges::count(*m_reportIds, reportId) > 0;
}

bool CStatisticInfoCollector::ReportStatisticInfo(const tagStatisticInfo& info) {
    if (!IsWanted(info.reportId)) {
        GetNoxLoggerInstance()->OutputTraceLog("ReportID:%d Not in ReportList", info.reportId);
        return false;
    }
    Enqueue(info);
    TrimQueue();
    return true;
}

bool CStatisticInfoCollector::ReportStatisticInfo(tagStatisticInfo& info, int type) {
    if (auto built = MakeGameStatisticInfo(type, m_facts)) info = std::move(*built);
    if (info.size != tagStatisticInfo::kSize) return false;
    info.startTime = static_cast<int32_t>(m_startTime);
    info.time = static_cast<int32_t>(SystemAPI().GetSystemTimeVal());
    Enqueue(info);
    TraceStatisticInfo(info);
    StartSendReportInfo();
    TrimQueue();
    return true;
}

void CStatisticInfoCollector::ReportGameUserActionStatisticInfo(const OssStdGameUserActionStatisticInfo* info) {
    if (!info) return GetNoxLoggerInstance()->OutputTraceLog("[OssStd Statistic]pGameUserActionInfo is null!");
    if (!m_standardHead) m_standardHead = MakeStandardHead();
    m_standardQueue.push_back({*m_standardHead, MakeStandardBody(*info)});
}

void CStatisticInfoCollector::Enqueue(const tagStatisticInfo& info) {
    const std::vector<uint8_t>& data = m_queue.emplace_back(ConvertStatisticInfoToBuffer(info)).data;
    GetNoxLoggerInstance()->OutputTraceLog("StatisticInfoCollector AllocMemory Adress:%p Len:%zu",
                                           static_cast<const void*>(data.data()), data.size());
}

void CStatisticInfoCollector::TrimQueue() {
    if (m_queue.size() > kMaxQueued) DropOldest(m_queue.size() - kMaxQueued);
}

void CStatisticInfoCollector::DropOldest(size_t count) {
    for (const tagReportBuffer& record : std::span(m_queue).first(count)) {
        GetNoxLoggerInstance()->OutputTraceLog("StatisticInfoCollector ReleaseMemory Adress:%p",
                                               static_cast<const void*>(record.data.data()));
    }
    m_queue.erase(m_queue.begin(), m_queue.begin() + count);
}

void CStatisticInfoCollector::ClearUnReportInfo() {
    std::erase_if(m_queue, [this](const tagReportBuffer& record) { return !IsWanted(record.kind); });
}

void CStatisticInfoCollector::DumpStatisticUnreportInfo() {
    GetNoxLoggerInstance()->OutputTraceLog("DumpStatisticUnreportInfo Num:%zu", m_queue.size());
    if (m_queue.size() > kMaxDumped) std::ranges::reverse(m_queue);  // the newest are kept, and come first
    CStatisticInfoStorage::WriteStatisticInfo(m_uin, std::span(m_queue).first(std::min(m_queue.size(), kMaxDumped)));
    DropOldest(m_queue.size());
}

void CStatisticInfoCollector::ReadDumpStatisticInfo() {
    CStatisticInfoStorage::ReadStatisticInfo(m_uin, m_queue);
    GetNoxLoggerInstance()->OutputTraceLog("ReadDumpStatisticInfo Num:%zu", m_queue.size());
}

}  // namespace LxGame
