#include "hall/transport/statistics/main_svr_link_statistic.h"

#include "hall/api/lumo_login_info.h"
#include "hall/api/mix_data_manager.h"
#include "hall/api/nox_hall.h"
#include "hall/api/system_api.h"
#include "hall/transport/packet/decode_helper.h"
#include "hall/transport/packet/encode_helper.h"
#include "hall/transport/statistics/record_builders.h"
#include "hall/transport/statistics/statistic_info_collector.h"
#include "hall/transport/statistics/statistic_storage.h"

namespace LxGame {
namespace {

constexpr int16_t kDumpVersion = 1;
constexpr size_t kMaxDumpSize = 512;
constexpr size_t kNameSize = 64;  // with a terminator

std::string DumpPath() {
    return SaveFilePath("MainSvrLinkSatistic.dat");
}

}  // namespace

void CMainSvrLinkStatistic::Initialize() {
    if (ReadDump()) Report(false);
}

void CMainSvrLinkStatistic::Resert() {
    m_stretch = {};
}

void CMainSvrLinkStatistic::SetSvrIP(uint32_t ip) {
    m_serverIp = static_cast<int32_t>(ip);
    RefreshCarrierName();
}

void CMainSvrLinkStatistic::RefreshCarrierName() {
    std::string& name = m_stretch.names.front();
    if (name.empty()) name = SystemText(&ISystemAPI::GetTelephonyCarrierName).substr(0, kNameSize - 1);
}

void CMainSvrLinkStatistic::SetReplayOrSitdonw(bool replay) {
    m_stretch.replay = replay;
    if (!replay) Report(false);
}

void CMainSvrLinkStatistic::GameStart(int32_t value) {
    if (m_stretch.replay && m_stretch.started) return;
    m_stretch.started = true;
    m_stretch.startValue = value;
    m_stretch.clientType = GetNoxHallInstance()->GetClientType();
    m_stretch.systemVersion = static_cast<int32_t>(SystemAPI().GetSystemVersion());
    m_stretch.gameVersion = static_cast<int32_t>(SystemAPI().GetGameVersion());
    m_stretch.networkAtStart = m_stretch.networksSeen.front() = GetNetWorkType();
    if (m_stretch.networkAtStart == 0) RefreshCarrierName();

    const auto* data = FindHallModule<IMixDataManager>();
    m_serverTimeAtStart = data ? static_cast<int32_t>(data->GetSvrTime()) : 0;
    m_uin = static_cast<int32_t>(LoggedInUin());
}

void CMainSvrLinkStatistic::GameEnd() {
    Report(true);
}

void CMainSvrLinkStatistic::ReconnectFailed() {
    Report(false);
}

CMainSvrLinkStatistic::Losses* CMainSvrLinkStatistic::FindLosses(enmLinkDisConnectReason reason) {
    switch (reason) {
        case enmLinkDisConnectReason::LinkDropped: return &m_stretch.byDrop;
        case enmLinkDisConnectReason::HelloTimedOut: return &m_stretch.byHelloTimeOut;
        case enmLinkDisConnectReason::Interrupt: return &m_stretch.byInterrupt;
        default: return nullptr;
    }
}

void CMainSvrLinkStatistic::DisConnect(enmLinkDisConnectReason reason) {
    m_stretch.lastReason = reason;
    if (Losses* losses = FindLosses(reason)) ++losses->count;
    NoteNetwork(GetNetWorkType());
}

void CMainSvrLinkStatistic::NoteNetwork(int32_t type) {
    if (type == m_stretch.networkAtStart) return;
    ++m_stretch.networkChanges;
    for (int32_t& seen : m_stretch.networksSeen) {
        if (seen == kNoNetwork) seen = type;
        if (seen == type) return;
    }
}

void CMainSvrLinkStatistic::Reconnect() {
    if (Losses* losses = FindLosses(m_stretch.lastReason)) ++losses->reconnects;
}

// The app may never come back, so the interrupt counts as a loss until it does.
void CMainSvrLinkStatistic::EnterInterrupt() {
    ++m_stretch.byInterrupt.count;
    ++m_stretch.interrupts;
    WriteDump();
}

void CMainSvrLinkStatistic::LeaveInterrupt() {
    if (m_stretch.byInterrupt.count > 0) --m_stretch.byInterrupt.count;  // a report meanwhile has cleared it
    if (HasSaveDirectory()) CStatisticInfoStorage::ClearFile(DumpPath());
}

// The numbers that open both the dump and the report, in their order.
template <class Visit>
void CMainSvrLinkStatistic::VisitCounters(Visit visit) {
    Stretch& stretch = m_stretch;
    for (int32_t* value : {&stretch.clientType, &stretch.systemVersion, &stretch.networkAtStart, &stretch.gameVersion,
                           &m_uin, &stretch.startValue, &stretch.interrupts, &m_serverIp}) {
        visit(*value);
    }
    for (Losses* losses : {&stretch.byInterrupt, &stretch.byHelloTimeOut, &stretch.byDrop}) {
        visit(losses->count);
        visit(losses->reconnects);
    }
}

void CMainSvrLinkStatistic::Report(bool gameEnded) {
    auto* collector = FindHallModule<IStatisticInfoCollector>();
    if (!m_stretch.started || !collector) return;

    tagStatisticInfo info{.reportId = kReportMainSvrLink,
                          .kind = kReportMainSvrLink,
                          .integers = {GetNoxHallInstance()->GetGameID()},
                          .strings = {m_stretch.names.begin(), m_stretch.names.end()}};
    std::vector<int32_t>& numbers = info.integers;
    VisitCounters([&](int32_t value) { numbers.push_back(value); });

    // The loss that ended an unfinished game was not survived. The sums wrap, as a damaged dump may hold anything.
    const uint32_t survived = 0u + m_stretch.byInterrupt.count + m_stretch.byHelloTimeOut.count +
                              m_stretch.byDrop.count - (gameEnded ? 0 : 1);
    numbers.insert(numbers.end(), {static_cast<int32_t>(survived), gameEnded, m_serverTimeAtStart,
                                   static_cast<int32_t>(m_stretch.networkChanges + 1u)});
    numbers.insert(numbers.end(), m_stretch.networksSeen.begin(), m_stretch.networksSeen.end());

    collector->ReportStatisticInfo(info);
    Resert();
}

void CMainSvrLinkStatistic::WriteDump() {
    if (!m_stretch.started || !HasSaveDirectory()) return;
    std::array<uint8_t, kMaxDumpSize> buffer;
    CEncodeHelper encoder(buffer);
    encoder.Encode(kDumpVersion);
    VisitCounters([&](int32_t value) { encoder.Encode(value); });
    encoder.Encode(m_serverTimeAtStart, m_stretch.networkChanges);
    for (const int32_t type : m_stretch.networksSeen) encoder.Encode(type);
    for (const std::string& name : m_stretch.names) encoder.Encode(name);
    CStatisticInfoStorage::Write(DumpPath(), encoder.GetEncoded());
}

bool CMainSvrLinkStatistic::ReadDump() {
    if (!HasSaveDirectory()) return false;
    const std::optional<common::Bytes> file = CStatisticInfoStorage::ReadAndClearFile(DumpPath());
    if (!file) return false;
    CDecodeHelper decoder(*file);
    if (decoder.Read<int16_t>() != kDumpVersion) return false;

    VisitCounters([&](int32_t& value) { decoder.Decode(value); });
    decoder.Decode(m_serverTimeAtStart, m_stretch.networkChanges);
    for (int32_t& type : m_stretch.networksSeen) decoder.Decode(type);
    for (std::string& name : m_stretch.names) name = decoder.DecodeString(kNameSize);
    m_stretch.started = true;
    return true;
}

}  // namespace LxGame
