/*
 * Times requests by pairing a begin call with an end call that carries the same name and sequence
 * number. Begin appends to m_running with the current time; End takes the entry out, completes it
 * and either reports it through the adapter or parks it in m_waiting until SetUIN brings an
 * account. The overloads that take a command look its name up in the map that Startup fills, so
 * before Startup or SetupEventMap they answer false. No lock guards the lists or the map, so all
 * calls belong on one thread.
 */
#include "hall/transport/monitor/monitor_service_imp.h"

#include <algorithm>
#include <array>

#include "common/strings.h"
#include "hall/api/nox_logger.h"
#include "hall/api/system_api.h"

namespace Monitor {
namespace {

// Bounds only the text added at the end, in bytes: an end text of 3000 bytes adds its first 2046,
// and the request's own text stays whole.
constexpr size_t kMaxEndText = 2046;
constexpr int64_t kAccountScale = 10000;

constexpr auto InitMonitorEventTable() {
    return std::to_array<CMonitorEvent>({
        {10401, "GetAppDirStuff_10401"},
        {355, "RecommendRoom_355"},
        {100, "LoginMainSvr_100"},
        {132, "RegisterMainSvr_132"},
        {104, "EnterRoom_104"},
        {156, "SyncRoomInf_156"},
        {111, "SitDown_111"},
        {113, "StartGame_113"},
        {112, "StandUp_112"},
        {105, "LeaveRoom_105"},
        {101, "Logout_101"},
        {2053, "Unlock_2053"},
        {9903, "GetBaseInfo_9903"},
        {411, "MatchSyncRoomInfo_411"},
        {413, "MatchRoomSitDown_413"},
        {415, "MatchRoomReplay_415"},
        {7601, "BookRout_7601"},
    });
}

// The table has static storage, so the span that MonitorEventTable hands out stays valid for the
// whole run.
constexpr auto kEvents = InitMonitorEventTable();

// Released by ReleaseMonitorService, not at exit, which may come on another thread while the main thread still uses it.
std::unique_ptr<CMonitorService>& g_service = *new std::unique_ptr<CMonitorService>;

template <class Entry>
void AppendBounded(std::deque<Entry>& list, Entry entry) {
    // Entries are added one at a time, so the size can reach the limit but not pass it: with 256
    // entries held, the 257th pushes out the first.
    if (list.size() == CMonitorService::kMaxTasks) list.pop_front();
    list.push_back(std::move(entry));
}

}  // namespace

std::span<const CMonitorEvent> MonitorEventTable() {
    return kEvents;
}

IMonitorService* GetMonitorServiceInstance() {
    // After a release the next call builds a new service with no account, no event names and no
    // configuration, so Startup must run again. Pointers obtained before the release are dangling
    // by then.
    if (!g_service) g_service = std::make_unique<CMonitorService>();
    return g_service.get();
}

void ReleaseMonitorService() {
    g_service.reset();
}

bool CMonitorService::Startup(const CMonitorConfig& config) {
    m_adapter->SetAppID(config.appId);
    m_adapter->SetVUA(config.userAgent);
    m_adapter->SetBuildVersion(config.buildVersion);
    m_adapter->SetReleaseVersion(config.releaseVersion);
    m_adapter->SetDevice(config.device);
    m_adapter->SetDeviceInfo(config.deviceInfo);
    m_adapter->SetSampleRate(config.sampleRate);
    m_adapter->SetCountLimited(config.countLimit);
    m_adapter->SetReportInterval(config.reportInterval);
    m_adapter->EnableTest(config.test);
    SetupEventMap(MonitorEventTable());
    return true;
}

void CMonitorService::SetupEventMap(std::span<const CMonitorEvent> table) {
    // A new table replaces the old one instead of adding to it. If a command occurs twice in the
    // table, its last name counts.
    m_eventNames.clear();
    for (const CMonitorEvent& event : table) m_eventNames[event.command] = event.name;
}

void CMonitorService::SetUIN(uint32_t uin, MonitorAccountType type) {
    // The scale is a 64-bit constant, so the product is computed in 64 bits and cannot overflow
    // for a 32-bit number: 123 becomes 1230000.
    m_account = type == MonitorAccountType::Scaled ? uin * kAccountScale : uin;
    // The list is emptied before the first report, so each held measurement is handed over once.
    for (Measurement& measurement : std::exchange(m_waiting, {})) {
        measurement.account = uin;
        m_adapter->ReportData(measurement);
    }
}

bool CMonitorService::BeginMonitorEvent(const std::string& name, uint32_t sequence, int length, const std::string& ip,
                                        int port, const std::string& apn, const std::string& text) {
    // The account is copied at the time of sending, so a later SetUIN does not alter a running
    // measurement. Result, duration and response length stay zero until End.
    Measurement measurement{.account = m_account,
                            .name = name,
                            .sequence = sequence,
                            .apn = apn,
                            .requestLength = length,
                            .ip = ip,
                            .port = port,
                            .text = text};
    AppendBounded(m_running, {std::move(measurement), LxGame::SystemAPI().GetCurrentTime()});
    return true;
}

bool CMonitorService::BeginMonitorEvent(int command, uint32_t sequence, int length, const std::string& ip, int port,
                                        const std::string& apn, const std::string& text) {
    const auto event = m_eventNames.find(command);
    return event != m_eventNames.end() && BeginMonitorEvent(event->second, sequence, length, ip, port, apn, text);
}

bool CMonitorService::EndMonitorEvent(const std::string& name, uint32_t sequence, int length, int result,
                                      const char* format, ...) {
    // Variable arguments can be opened only in the function that declares the ellipsis, so both
    // overloads format the text themselves and hand End a finished string.
    va_list arguments;
    va_start(arguments, format);
    const std::string text = common::FormatV(format, arguments);
    va_end(arguments);
    return End(name, sequence, length, result, text);
}

bool CMonitorService::EndMonitorEvent(int command, uint32_t sequence, int length, int result, const char* format, ...) {
    const auto event = m_eventNames.find(command);
    if (event == m_eventNames.end()) return false;
    va_list arguments;
    va_start(arguments, format);
    const std::string text = common::FormatV(format, arguments);
    va_end(arguments);
    return End(event->second, sequence, length, result, text);
}

bool CMonitorService::End(const std::string& name, uint32_t sequence, int length, int result, const std::string& text) {
    // Name and sequence must both match, since different requests may share a number. The search
    // runs from the oldest entry, so of two equal pairs the earlier one is ended first.
    const auto task = std::ranges::find_if(m_running, [&](const CMonitorTask& running) {
        return running.measurement.sequence == sequence && running.measurement.name == name;
    });
    if (task == m_running.end()) return false;

    // Moved out before the erase below, which destroys the list's entry.
    Measurement measurement = std::move(task->measurement);
    // Both times are unsigned 32-bit values, so the difference survives a wrap of the clock: a
    // start at 4294967290 and an end at 10 give 16 milliseconds.
    measurement.duration = static_cast<int>(LxGame::SystemAPI().GetCurrentTime() - task->startTime);
    measurement.responseLength = length;
    measurement.result = result;
    measurement.text += text.substr(0, kMaxEndText);
    m_running.erase(task);

    if (measurement.account == 0) {
        AppendBounded(m_waiting, std::move(measurement));
    } else {
        LxGame::GetNoxLoggerInstance()->OutputTraceLog("nErrCode = %d", result);
        m_adapter->ReportData(measurement);
    }
    return true;
}

}  // namespace Monitor
