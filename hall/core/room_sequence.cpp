// The hall core from the room list to a seat: the quick game, the main server's room, and the table.
#include "common/byte_writer.h"
#include "common/strings.h"
#include "hall/api/hall_strings.h"
#include "hall/api/mix_data_manager.h"
#include "hall/api/nox_logger.h"
#include "hall/core/hall_string_ids.h"
#include "hall/core/nox_hall_imp.h"
#include "hall/core/proxy/handlers/quick_game.h"
#include "hall/core/proxy/handlers/unlock.h"
#include "hall/core/room/events/room_event_dispatcher.h"
#include "hall/core/table/players/table_player_manager.h"
#include "hall/transport/monitor/monitor_service.h"
#include "hall/transport/statistics/statistic_info_collector.h"
#include "platform/log/log.h"

namespace LxGame {
namespace {

using Proxy = IGameHallProtocolManager;
using Room = IMainSvrProtocolManager;

constexpr auto kResultWrongStatus = static_cast<int16_t>(45057);
constexpr int16_t kAnyGame = -1;

}  // namespace

bool CNoxHallImp::CheckCanEnterRoom() {
    if (m_modules.Call(&IMixDataManager::CheckVersionCanEnterGame)) return true;
    m_modules.Call(&IMixDataManager::PrepareSceneTreeData);  // shows the demand for an update again
    return false;
}

// An entry asked for again while it is under way goes on as it is: the table asks again when the proxy's link is lost
// meanwhile, and the entry's quick game follows on the next link.
bool CNoxHallImp::EnterGame(uint32_t sceneId) {
    platform::Log(platform::LogLevel::Debug, "CNoxHallImp",
                  common::Format("EnterGame SceneID = %u, m_nStatus = %d, m_bGetLumoBaseInfoRsp = %d", sceneId,
                                 static_cast<int>(m_nStatus), m_bGetLumoBaseInfoRsp));
    if (m_nStatus == HallStatus::QuickGameAsked && SceneAsked(sceneId) == m_sceneId) return true;
    if (!CanStartEntry()) {
        RefuseRoomEntry(kResultWrongStatus);
        ShowMessage(GetNoxHallString(kTextCannotEnterNow));
        return false;
    }
    if (!m_modules.Call(&IMixDataManager::CheckVersionCanEnterGame)) {
        GetNoxLoggerInstance()->OutputTraceLog("StartEnterGame. CheckVersion Failed. SceneID = %u", sceneId);
        CallGameUICmd(eumCALLGAMEUICMD::ForcedUpgrade, GetNoxHallString(kTextUpdateRequired));
        return false;
    }

    GetNoxLoggerInstance()->OutputTraceLog("StartEnterGame. SceneID = %u", sceneId);
    if (m_nStatus == HallStatus::ConnectingToProxy) {
        // The directory that the new link would ask for again is not waited for.
        for (const Timer timer : {kBaseInfoTimer, kStuffTimer, kSelfDetailTimer}) StopTimer(timer);
    }
    m_sceneId = SceneAsked(sceneId);
    m_nStatus = HallStatus::QuickGameAsked;
    m_roomAssigned = false;
    StopTimer(kQuickGameTimer);  // a new entry has a bound of its own
    if (m_modules.Call(&Proxy::IsBaseProtocolValid)) {
        m_modules.Call(&IStatisticInfoCollector::OnBeginEnterRoom);
        StartRequestQuickGame();
    } else {
        m_redial.autoConnect = true;
        ConnectToVarro(false);  // its success sends the request
    }
    return true;
}

// From the room list, or while matching. A login that has reached the room list may also be making the proxy's link
// again after a blink: the entry waits for that link, and asks its quick game on it.
bool CNoxHallImp::CanStartEntry() const {
    return m_nStatus == HallStatus::RoomList || m_nStatus == HallStatus::Matching ||
           (m_nStatus == HallStatus::ConnectingToProxy && m_roomListReached);
}

uint32_t CNoxHallImp::SceneAsked(uint32_t sceneId) const {
    return sceneId != 0 ? sceneId : m_modules.Call(&IMixDataManager::GetSceneID);
}

// The entry's bound runs from its first request: the same request sent again on a new link does not restart it.
void CNoxHallImp::StartRequestQuickGame() {
    if (!m_timers || !m_timers->IsActiveTimer(kQuickGameTimer.id)) StartTimer(kQuickGameTimer);
    if (auto* room = m_modules.Get<Room>()) room->AddListener<IMainSvrProtocolManagerEvent>(this);
    m_modules.Call(&Proxy::RequestQuickGame, m_gameId, m_sceneId);
    BeginOperation();
}

// An answer after the time-out is dropped: the player was told that the request failed, and may have left since.
void CNoxHallImp::OnResponseQuickGame(const _tagRspQuickGameInfo& answer) {
    if (!m_timers || !m_timers->IsActiveTimer(kQuickGameTimer.id)) return;
    StopTimer(kQuickGameTimer);
    INoxLogger& log = *GetNoxLoggerInstance();
    if (answer.result != 0) {
        log.OutputErrLog("OnResponseQuickGame Failed. SvrID = %d. Room = %d.", answer.serverId, answer.roomId);
        return OnRspQuickGameFailed(answer.result);
    }
    log.OutputTraceLog("OnResponseQuickGame Succed. SvrID = %d. Room = %d. time cost : %d", answer.serverId,
                       answer.roomId, OperationTime());
    m_redial.attempts = 0;
    m_roomAssigned = true;
    m_modules.Call(&IMixDataManager::SetServerID, answer.serverId);
    m_modules.Call(&IMixDataManager::SetSceneRoomID, answer.roomId);
    StartConnectMainSvr();
}

void CNoxHallImp::OnRspQuickGameFailed(int code) {
    ShowMessage(
        GetNoxHallStringByFormat(code == kRequestTimedOut ? kTextQuickGameTimedOut : kTextQuickGameFailed, code));
    ReturnToRoomList();
}

// Whatever gave the entry up, its quick game is not to fail it a second time.
void CNoxHallImp::ReturnToRoomList() {
    StopTimer(kQuickGameTimer);
    m_nStatus = HallStatus::RoomList;
    Tell(&Sink::OnEnterRoomFailed);
}

void CNoxHallImp::StartConnectMainSvr() {
    BeginOperation();
    m_modules.Call(&Room::StartConnectToMainServer);
}

void CNoxHallImp::OnConnectMainSvrSuccess() {
    GetNoxLoggerInstance()->OutputTraceLog("Connect MainSvr Succ! time cost : %d", OperationTime());
    const auto serverId = static_cast<uint16_t>(m_modules.Call(&IMixDataManager::GetServerID));
    m_modules.Call(&Room::RequestBookRouter, LoggedInUin(), serverId);
}

void CNoxHallImp::OnConnectMainSvrFailed(int code) {
    m_nStatus = HallStatus::RoomList;
    Monitor::GetMonitorServiceInstance()->EndMonitorEvent("ConnectMainSvr", 0, 0, code);
    Tell(&Sink::OnConnectFailed, eumCONNTYPE::MainServer);
    Tell(&Sink::OnEnterRoomFailed);
}

void CNoxHallImp::OnConnectMainSvrDisconnect() {
    if (!m_sink) return;
    GetNoxLoggerInstance()->OutputTraceLog("OnConnectMainSvrDisconnect");
    Tell(&Sink::OnConnDisconnect, eumCONNTYPE::MainServer);
}

bool CNoxHallImp::IsVip() const {
    const HallUserDetailInfo* self = GetSelfUserDetailInfo();
    return self && (self->vip.vipType == 1 || self->vip.vipType == 2);
}

// The owner hears of the entry only when the room has been synchronised.
void CNoxHallImp::OnEnterRoomSuccess() {
    m_modules.Call(&IMixDataManager::SetSceneID, static_cast<int16_t>(m_sceneId));
    m_modules.Call(&IRoomEventDispatcher::ProcessEnterRoom);
    m_modules.Call(&IStatisticInfoCollector::OnEndEnterRoom, true, IsVip());
}

void CNoxHallImp::OnEnterRoomFailed(const tagResponseEnterRoomParam* answer) {
    if (!answer || !m_sink) return;
    m_lastRefusal = *answer;
    m_modules.Call(&IStatisticInfoCollector::OnEndEnterRoom, false, IsVip());
    Tell(&Sink::OnEnterRoomFailed);
    m_modules.Call(&Room::LeaveRoom, true);
    m_nStatus = HallStatus::RoomList;
}

void CNoxHallImp::RefuseRoomEntry(int16_t result) {
    const tagResponseEnterRoomParam refusal{.result = result};
    OnEnterRoomFailed(&refusal);
}

void CNoxHallImp::OnSynRoomInfoSuccess() {
    m_nStatus = HallStatus::InRoom;
    Tell(&Sink::OnEnterRoomSuccess);
    if (!(m_gameParam & kGameParamAutoSitDown)) return;
    m_modules.Call(&Room::AutoSitDown);
    m_nStatus = HallStatus::Matching;
}

void CNoxHallImp::OnRoomLocked(int16_t type, int16_t serverId, int16_t roomId) {
    m_modules.Call(&Proxy::RequestUnLock, LoggedInUin(), m_gameId, type, serverId, roomId);
}

void CNoxHallImp::OnUnlockBeanFail(int16_t, enmUnLockBeamErr reason) {
    RefuseRoomEntry(static_cast<int16_t>(reason));
}

bool CNoxHallImp::QueryLockInfo() {
    const tagResponseEnterRoomParam::LockInfo& lock = m_lastRefusal.lock;
    stQueryLockInfo query{.uin = LoggedInUin(),
                          .gameId = kAnyGame,
                          .lockType = lock.type,
                          .serverId = lock.serverId,
                          .roomId = lock.roomId};
    // The head travels as raw bytes, so these two are not in network order.
    common::ByteWriter(query.head, common::ByteOrder::Little)
        .I16(m_lastRefusal.server.serverId)
        .I16(m_lastRefusal.server.roomId);
    return m_modules.Call(&Proxy::QueryLockInfo, query);
}

void CNoxHallImp::OnSitDownSuccess() {
    if (m_sink) m_nStatus = HallStatus::Seated;
    Tell(&Sink::OnSitDownSuccess);
}

void CNoxHallImp::OnSitDownMatching() {
    if (m_sink) m_nStatus = HallStatus::Matching;
    Tell(&Sink::OnSitDownMatching);
}

void CNoxHallImp::OnSitDownFailed(int code) {
    Tell(&Sink::OnSitDownFailed, code);
}

void CNoxHallImp::OnLeaveTable() {
    m_nStatus = HallStatus::InRoom;
    m_modules.Call(&ITablePlayerManager::ClearAllPlayer, false);
}

void CNoxHallImp::OnLeaveRoom() {
    m_nStatus = HallStatus::RoomList;
    Tell(&Sink::OnLeaveRoom);
    m_modules.Call(&IRoomEventDispatcher::ProcessLeaveRoom);
    m_modules.Call(&ITablePlayerManager::ClearAllPlayer, true);
}

void CNoxHallImp::OnReplaySuccess() {
    if (m_sink) m_nStatus = HallStatus::Seated;
    Tell(&Sink::OnReplaySuccess);
}

void CNoxHallImp::OnReplayFailed(int) {
    m_nStatus = HallStatus::InRoom;
    Tell(&Sink::OnReplayFailed);
}

// When the room's link is lost the proxy's is most likely dead too, so it is rebuilt alongside.
void CNoxHallImp::OnStartReconnect() {
    m_modules.Call(&Proxy::StartReConnecting);
    ConnectToVarro(false);
    m_modules.Call(&IRoomEventDispatcher::ProcessLeaveRoom);
    Tell(&Sink::OnStartReconnecting);
}

void CNoxHallImp::OnEndReconnect(unsigned long result) {
    Tell(result == kReconnected ? &Sink::OnReconnectSuccess : &Sink::OnReconnectFailed);
}

}  // namespace LxGame
