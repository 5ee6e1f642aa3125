// The statistics collector: two short queues, sent over a link of its own, and dumped to a file when the app may end.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "hall/api/timer_manager.h"
#include "hall/transport/packet/base_protocol_handler_imp.h"
#include "hall/transport/statistics/record_builders.h"
#include "hall/transport/statistics/report_handlers.h"
#include "hall/transport/statistics/statistic_config.h"
#include "hall/transport/statistics/statistic_info_collector.h"

namespace LxGame {

// Set by the first login, so that the hall-launch record goes out once for each process.
inline bool g_bReportHallInfo = false;

class CStatisticInfoCollector final : public IStatisticInfoCollector,
                                      public IEventImpl<IBaseProtocolHandlerEvent>,
                                      public IEventImpl<IReportedStatisticInfoProtocolHandlerEvent>,
                                      public IEventImpl<IOSSStdReportedStatisticInfoProtocolHandlerEvent>,
                                      public ITimerEventHandler {
public:
    ~CStatisticInfoCollector() override { Unitialize(); }

    bool Initialize() override;
    void Unitialize() override;

    void ReportGameUserActionStatisticInfo(const OssStdGameUserActionStatisticInfo* info) override;
    bool ReportStatisticInfo(const tagStatisticInfo& info) override;
    bool ReportStatisticInfo(tagStatisticInfo& info, int type) override;
    void StartSendReportInfo() override;

    void OnStartGame() override {}
    void OnExitGame(int32_t reason) override;
    void OnBeginEnterRoom() override;
    void OnEndEnterRoom(bool ok, bool vip) override;
    void OnBeginLogin() override;
    void OnEndLogin(bool ok, bool flag) override;
    void OnBeginReconnecting() override { ++m_facts.reconnects; }
    void OnEnterInterrupt() override;
    void OnLeaveInterrupt() override { ReadDumpStatisticInfo(); }
    void OnLaunchFromHall() override;

    void OnTimer(uint32_t id) override;
    void OnConnConnected(bool ok, int error) override;
    void OnConnDisConnect() override;
    void OnReleaseConn() override;

    // Drops the queued records whose kind the configuration does not ask for.
    void ClearUnReportInfo();
    // The standard queue, in order.
    std::vector<tagOSS_STD_STAT_INFO> OssStdCreateTemporanyInfoBuffer() const { return m_standardQueue; }
    // Finds nothing: the server list is in the game's XML file.
    static bool GetServerListByINI() { return false; }

private:
    static constexpr uint32_t kReportTimer = 112;
    static constexpr uint32_t kConnectTimer = 119;

    enum class LinkState { Idle, Connecting, Connected };

    bool IsWanted(int32_t reportId) const;
    void BuildAndReport(int32_t type);
    void Enqueue(const tagStatisticInfo& info);
    void TrimQueue();
    void DropOldest(size_t count);
    void DumpStatisticUnreportInfo();
    void ReadDumpStatisticInfo();

    void StartTimer(uint32_t id, uint32_t milliseconds);
    static void StopTimer(uint32_t id);
    void SendOrConnect();
    BillAddress GetBillAdress();
    uint32_t DefaultBillHost();
    void ConnectToStatisticServer();
    tagStatisticInfoCollection MakeStatisticProtocolStruct();
    void SendStatisticInfo();
    void SendOSSStdStatisticInfo();

    CReportedStatisticInfoProtocolHandler m_reportHandler;
    COSSStdReportedStatisticInfoProtocolHandler m_standardHandler;
    std::unique_ptr<CBaseProtocolHandlerImp> m_link;  // from Initialize to Unitialize
    LinkState m_linkState = LinkState::Idle;
    std::optional<BillAddress> m_billAddress;  // drawn from the game's lists
    std::optional<uint32_t> m_defaultBillHost;

    uint32_t m_uin = 0;
    uint32_t m_startTime = 0;
    SessionFacts m_facts;
    std::optional<std::vector<int32_t>> m_reportIds;  // everything passes until it is loaded
    std::vector<tagReportBuffer> m_queue;
    std::vector<tagOSS_STD_STAT_INFO> m_standardQueue;
    std::optional<OssStdStatisticHead> m_standardHead;
};

}  // namespace LxGame
