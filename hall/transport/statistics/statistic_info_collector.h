// The hall module that builds statistic records along the life cycle and reports them to the statistics server.
#pragma once

#include "hall/api/event_producer.h"
#include "hall/api/nox_object.h"
#include "hall/api/statistic_info.h"

namespace LxGame {

class IStatisticInfoCollector : public KOR::IEventProducerImpl<KOR::IEvent, INoxObject> {
public:
    static constexpr HallModule kModuleId = HallModule::StatisticInfoCollector;

    virtual void ReportGameUserActionStatisticInfo(const OssStdGameUserActionStatisticInfo* info) = 0;
    // Queues a ready record, unless the game's configuration does not ask for its report id.
    virtual bool ReportStatisticInfo(const tagStatisticInfo& info) = 0;
    // Builds the record of a report id into `info`, queues it whatever the configuration says, and starts sending.
    virtual bool ReportStatisticInfo(tagStatisticInfo& info, int type) = 0;
    virtual void StartSendReportInfo() = 0;

    virtual void OnStartGame() = 0;
    virtual void OnExitGame(int32_t reason) = 0;
    virtual void OnBeginEnterRoom() = 0;
    virtual void OnEndEnterRoom(bool ok, bool vip) = 0;
    virtual void OnBeginLogin() = 0;
    virtual void OnEndLogin(bool ok, bool flag) = 0;
    virtual void OnBeginReconnecting() = 0;
    virtual void OnEnterInterrupt() = 0;
    virtual void OnLeaveInterrupt() = 0;
    virtual void OnLaunchFromHall() = 0;
};

}  // namespace LxGame
