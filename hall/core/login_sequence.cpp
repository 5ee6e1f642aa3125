// The hall core from the account login to the room list: the link to the access proxy, then the directory.
#include "hall/api/hall_strings.h"
#include "hall/api/mix_data_manager.h"
#include "hall/api/nox_logger.h"
#include "hall/api/system_api.h"
#include "hall/core/hall_string_ids.h"
#include "hall/core/nox_hall_imp.h"
#include "hall/transport/monitor/monitor_service.h"
#include "hall/transport/statistics/statistic_info_collector.h"
#include "platform/log/log.h"

namespace LxGame {
namespace {

using Proxy = IGameHallProtocolManager;

// The last three digits of a scene id name its game.
int GameOfScene(uint32_t sceneId) {
    return static_cast<int>(sceneId % 1000);
}

}  // namespace

void CNoxHallImp::OnAuthBegin() {
    m_modules.Call(&IStatisticInfoCollector::OnBeginLogin);
}

void CNoxHallImp::OnAuthFailure(bool verifyShown) {
    m_modules.Call(&IStatisticInfoCollector::OnEndLogin, false, verifyShown);
}

void CNoxHallImp::OnAuthSuccess(bool verifyShown) {
    GetNoxLoggerInstance()->OutputTraceLog("OnAuthSucces to NoxHall.");
    m_loginCancelled = false;
    m_roomListReached = false;
    m_modules.Call(&ILumoLoginInfo::OnRefreshOptionalData);
    EndEntryUnderWay();
    if (m_connectAfterLogin) {
        m_nStatus = HallStatus::ConnectingToProxy;  // a new login begins with the directory, whatever the last left
        ConnectToVarroSvr(false);
    }
    m_modules.Call(&IStatisticInfoCollector::OnEndLogin, true, verifyShown);
}

// An entry left under way by the last login is over: its quick game is not waited for, and a room that it was
// entering is left, so that nothing of it reaches the new login.
void CNoxHallImp::EndEntryUnderWay() {
    if (m_nStatus != HallStatus::QuickGameAsked) return;
    StopTimer(kQuickGameTimer);
    if (std::exchange(m_roomAssigned, false)) m_modules.Call(&IMainSvrProtocolManager::LeaveRoom, false);
}

// The newest listener hears first, and the modules that store an answer must have it before the core announces it.
void CNoxHallImp::ListenToProxy(Proxy& proxy) {
    using Listener = IGameHallProtocolManagerEvent;
    proxy.AddListener<Listener>(this);
    for (Listener* store : {dynamic_cast<Listener*>(m_modules.Get<ILumoLoginInfo>()),
                            dynamic_cast<Listener*>(m_modules.Get<IMixDataManager>())}) {
        if (store) proxy.AddListener<Listener>(store);
    }
}

void CNoxHallImp::RequestDirInfo() {
    auto* proxy = m_modules.Get<Proxy>();
    if (!proxy) return;
    GetNoxLoggerInstance()->OutputTraceLog("Start Request DirInfo.");
    m_bGetSceneOnlineRsp = m_bGetGamePrivateCfgRsp = m_bGetMainSvrListRsp = m_bGetSelfDetailInfoRsp = false;
    m_bGetLumoBaseInfoRsp = m_loginFromMessenger;  // such a login brings its base info along
    if (!m_bGetLumoBaseInfoRsp) {
        StartTimer(kBaseInfoTimer);
        proxy->RequestLumoBaseInfo();
    }
    StartTimer(kStuffTimer);
    StartTimer(kSelfDetailTimer);
    proxy->RequestStuffInfo();
    m_modules.Call(&IHallUserDetailInfoManager::RequesetSelfDetailInfo);
    BeginOperation();
}

void CNoxHallImp::OnResponseLumoBaseInfo(int result, const _tagLumoBaseInfo& info) {
    StopTimer(kBaseInfoTimer);
    if (result != 0) {
        GetNoxLoggerInstance()->OutputErrLog("Response LumoBaseInfo Failed. Errcode = %d", result);
        return OnRspLumoBaseInfoFailed(result);
    }
    GetNoxLoggerInstance()->OutputTraceLog("Response LumoBaseInfo Succed. Uin = %u, NickName = %s, Gender = %c",
                                           info.uin, info.nick.c_str(), info.gender);
    m_bGetLumoBaseInfoRsp = true;
    TrySetRoomListdStatus();
    CheckToNotifyGameSceneOnline();
}

void CNoxHallImp::OnResponsepMainSvrListInfo(common::ByteView) {
    m_bGetMainSvrListRsp = true;
    TrySetRoomListdStatus();
}

void CNoxHallImp::OnResponseGamePrivateCfg() {
    m_bGetGamePrivateCfgRsp = true;
    TrySetRoomListdStatus();
    CheckToNotifyGameSceneOnline();
}

void CNoxHallImp::OnResponseSelfDetailInfo(bool ok, const HallUserDetailInfo* detail) {
    StopTimer(kSelfDetailTimer);
    if (!ok) return OnRspSelfDetailInfoFailed(0);
    GetNoxLoggerInstance()->OutputTraceLog("Response SelfDetailInfo Succed.");
    m_bGetSelfDetailInfoRsp = true;
    Tell(&Sink::OnResponseSelfDetailInfo, true, detail);
    CheckToNotifyGameSceneOnline();
}

void CNoxHallImp::OnResponseSceneOnlineInfo(std::span<const _tagSceneOnlineNode> scenes) {
    GetNoxLoggerInstance()->OutputTraceLog("OnResponseSceneOnlineInfo nNum = %zu", scenes.size());
    _tagGameOnlineNum numbers;
    numbers.gameId = scenes.empty() ? m_gameId : GameOfScene(scenes.front().sceneId);
    if (numbers.gameId == m_gameId) {
        m_bGetSceneOnlineRsp = true;
        CheckToNotifyGameSceneOnline();
        Tell(&Sink::OnGetSceneOnlineInfo);
    }
    if (scenes.empty()) return;
    for (const _tagSceneOnlineNode& scene : scenes) {
        numbers.scenes.push_back({.sceneId = scene.sceneId, .onlineCount = scene.onlineCount});
    }
    Tell(&Sink::OnGetGameOnlineNumber, &numbers);
}

// Answers that come once an entry has begun leave its status alone.
void CNoxHallImp::TrySetRoomListdStatus() {
    if (!m_bGetLumoBaseInfoRsp || !m_bGetMainSvrListRsp) return;
    if (m_nStatus <= HallStatus::RoomList) m_nStatus = HallStatus::RoomList;
    m_roomListReached = true;
    Tell(&Sink::OnGetLumoBaseInfoSuccess);
    m_modules.Call(&IStatisticInfoCollector::StartSendReportInfo);
}

// The online numbers are not waited for; when they come later, the directory is announced once more.
void CNoxHallImp::CheckToNotifyGameSceneOnline() {
    GetNoxLoggerInstance()->OutputTraceLog(
        "CheckToNotifyGameSceneOnline  m_bGetSceneOnlineRsp:%d, m_bGetGamePrivateCfgRsp:%d, m_bGetLumoBaseInfoRsp:%d, "
        "m_bGetSelfDetailInfoRsp:%d",
        m_bGetSceneOnlineRsp, m_bGetGamePrivateCfgRsp, m_bGetLumoBaseInfoRsp, m_bGetSelfDetailInfoRsp);
    if (!m_bGetGamePrivateCfgRsp || !m_bGetLumoBaseInfoRsp || !m_bGetSelfDetailInfoRsp) return;
    StopTimer(kStuffTimer);
    GetNoxLoggerInstance()->OutputTraceLog("Request DirInfo Succ! time cost : %d", OperationTime());
    if (m_loginCancelled) return;
    m_modules.Call(&IMixDataManager::PrepareSceneTreeData);
    Tell(&Sink::OnGetGamePrivateCfgInfo);
    Tell(&Sink::OnGetStuffSuccess);
}

void CNoxHallImp::OnRspLumoBaseInfoFailed(int code) {
    ShowMessage(
        GetNoxHallStringByFormat(code == kRequestTimedOut ? kTextDirectoryTimedOut : kTextBaseInfoFailed, code));
    Exit();
    Tell(&Sink::OnGetLumoBaseInfoFailed, code);
}

void CNoxHallImp::OnRspSelfDetailInfoFailed(int code) {
    ShowMessage(GetNoxHallString(code == kRequestTimedOut ? kTextSelfDetailTimedOut : kTextSelfDetailFailed));
    Exit();
    Tell(&Sink::OnResponseSelfDetailInfo, false, nullptr);
}

void CNoxHallImp::OnRspStuffFailed(int code) {
    ShowMessage(GetNoxHallString(kTextDirectoryTimedOut));
    Exit();
    Tell(&Sink::OnGetStuffFailed, code);
}

void CNoxHallImp::CancelLoginProcess() {
    EndEntryUnderWay();
    m_modules.Call(&Proxy::Release);
    for (const Timer timer : {kProxyConnectTimer, kTryConnectTimer, kRedialTimer, kHeartbeatTimer, kBaseInfoTimer,
                              kStuffTimer, kSelfDetailTimer}) {
        StopTimer(timer);
    }
    m_loginCancelled = true;
    m_roomListReached = false;
    m_redial = {};  // the next login dials afresh
    m_nStatus = HallStatus::Idle;
}

void CNoxHallImp::Exit() {
    GetNoxLoggerInstance()->OutputTraceLog("CNoxHallImp::Exit  m_nStatus:%d", static_cast<int>(m_nStatus));
    StopTimer(kHeartbeatTimer);
    m_modules.Call(&Proxy::Release);
    if (IsInRoom()) m_modules.Call(&IMainSvrProtocolManager::LeaveRoom, true);
}

}  // namespace LxGame
