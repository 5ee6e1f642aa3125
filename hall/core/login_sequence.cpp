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

constexpr int kMaxConnectAttempts = 3;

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
    if (m_connectAfterLogin) {
        m_nStatus = HallStatus::ConnectingToProxy;  // a new login begins with the directory, whatever the last left
        ConnectToVarroSvr(false);
    }
    m_modules.Call(&IStatisticInfoCollector::OnEndLogin, true, verifyShown);
}

// The owner dials again as soon as it hears of a lost link. From the room list the directory is asked for again on
// the new link; an entry under way, or a room, stays where it is, and an entry asks its quick game on the new link.
void CNoxHallImp::ConnectToVarroSvr(bool byDefaultAddress) {
    if (m_nStatus <= HallStatus::RoomList) m_nStatus = HallStatus::ConnectingToProxy;
    m_autoConnect = true;
    ConnectToVarro(byDefaultAddress);
}

void CNoxHallImp::ConnectToVarro(bool byDefaultAddress) {
    platform::Log(platform::LogLevel::Debug, "CNoxHallImp", "start to connect to varro");
    auto* proxy = m_modules.Get<Proxy>();
    if (!proxy || PutOffDial(byDefaultAddress)) return;
    StopTimer(kRedialTimer);  // this dial stands for one put off
    GetNoxLoggerInstance()->OutputTraceLog("Start Connect to Varro%s", byDefaultAddress ? " by default address" : "");
    ++m_connectAttempts;
    m_retryOnTimeoutOnly = false;
    ListenToProxy(*proxy);
    if (proxy->ConnectToSvr(byDefaultAddress)) {
        StopTimer(kTryConnectTimer);
    } else if (m_timers && !m_timers->IsActiveTimer(kTryConnectTimer.id)) {
        StartTimer(kTryConnectTimer);
    }
    if (m_autoConnect) StartTimer(kProxyConnectTimer);
    BeginOperation();
}

// After a link that the proxy dropped at once, whoever dials waits out the second: at most a dial a second.
bool CNoxHallImp::PutOffDial(bool byDefaultAddress) {
    if (m_shortProxyLinks == 0 || SystemAPI().GetCurrentTime() - m_proxyDroppedAt >= kShortLinkMs) return false;
    m_redialByDefaultAddress = byDefaultAddress;
    if (m_timers && !m_timers->IsActiveTimer(kRedialTimer.id)) StartTimer(kRedialTimer);
    return true;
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

void CNoxHallImp::OnConnectProxySuccess() {
    m_proxyLinkedAt = SystemAPI().GetCurrentTime();
    m_connectAttempts = 0;
    StopTimer(kProxyConnectTimer);
    m_autoConnect = true;
    GetNoxLoggerInstance()->OutputTraceLog("Connect to Varro Succ! time cost : %d", OperationTime());
    if (m_nStatus == HallStatus::ConnectingToProxy) {
        RequestDirInfo();
    } else if (m_nStatus == HallStatus::QuickGameAsked && !m_roomAssigned) {
        StartRequestQuickGame();  // a request sent on a link that was lost went with it
    }
    StartTimer(kHeartbeatTimer);
    Tell(&Sink::OnProxyConnect, true);
}

void CNoxHallImp::OnConnectProxyFailed(int error) {
    if (m_retryOnTimeoutOnly && error != kConnectTimedOut) return;
    StopTimer(kProxyConnectTimer);
    m_autoConnect = true;
    if (!m_modules.Call(&Proxy::IsBaseProtocolValid)) RetryOrGiveUpConnectProxy(error);
}

void CNoxHallImp::RetryOrGiveUpConnectProxy(int error) {
    Monitor::GetMonitorServiceInstance()->EndMonitorEvent(kProxyConnectMeasurement, 0, 0, error);
    if (m_connectAttempts >= kMaxConnectAttempts) return GiveUpConnectProxy(error);
    StopTimer(kTryConnectTimer);
    ConnectToVarro(true);
    Tell(&Sink::OnConnectRetry, eumCONNTYPE::Proxy, m_connectAttempts);
}

void CNoxHallImp::GiveUpConnectProxy(int error) {
    auto* proxy = m_modules.Get<Proxy>();
    if (!proxy) return;
    m_connectAttempts = 0;  // the next login gets its retries too
    if (!m_loginCancelled) {
        proxy->DoSimulatorDisconnect();
        if (!proxy->IsReConnecting()) ReportConnectProxyFailure(error);
        proxy->StopReConnecting();
    }
    StopTimer(kTryConnectTimer);

    // The game answers a disconnect by connecting again. That attempt's success must be heard; its failure waits for
    // the time-out, or a proxy that is down would be dialled without a pause.
    m_retryOnTimeoutOnly = m_connectAttempts > 0;
    if (!m_retryOnTimeoutOnly) proxy->RemoveListener<IGameHallProtocolManagerEvent>(this);
}

// A login that had reached the room list goes back to it, without the directory that it asked for again, so that the
// next entry dials anew.
void CNoxHallImp::ReportConnectProxyFailure(int error) {
    ShowMessage(GetNoxHallStringByFormat(
        error == kConnectTimedOut ? kTextProxyConnectTimedOut : kTextProxyConnectFailed, error));
    Tell(&Sink::OnConnectFailed, eumCONNTYPE::Proxy);
    if (m_nStatus == HallStatus::QuickGameAsked) {
        ReturnToRoomList();
    } else if (m_nStatus == HallStatus::ConnectingToProxy && m_roomListReached) {
        for (const Timer timer : {kBaseInfoTimer, kStuffTimer, kSelfDetailTimer}) StopTimer(timer);
        m_nStatus = HallStatus::RoomList;
    }
}

// Each link that the proxy takes and drops at once resets the connect attempts, so such links are counted apart: as
// many of them in a row as the attempts allowed are a connect given up, and the owner is not sent to dial again. The
// hall's own drop of the link, as a reconnect of the room makes it, says nothing of the proxy and is not counted.
void CNoxHallImp::OnConnectProxyDisconnect() {
    StopTimer(kHeartbeatTimer);
    const std::optional<uint32_t> linkedAt = std::exchange(m_proxyLinkedAt, std::nullopt);
    if (!m_modules.Call(&Proxy::IsReConnecting)) {
        m_proxyDroppedAt = SystemAPI().GetCurrentTime();
        const bool shortLink = linkedAt && m_proxyDroppedAt - *linkedAt < kShortLinkMs;
        m_shortProxyLinks = shortLink ? m_shortProxyLinks + 1 : 0;
    }
    if (m_shortProxyLinks >= kMaxConnectAttempts) {
        m_shortProxyLinks = 0;
        return ReportConnectProxyFailure(kLinkClosedByPeer);
    }
    if (!m_sink) return;
    GetNoxLoggerInstance()->OutputTraceLog("OnConnectProxyDisconnect");
    Tell(&Sink::OnConnDisconnect, eumCONNTYPE::Proxy);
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

void CNoxHallImp::TrySetRoomListdStatus() {
    if (!m_bGetLumoBaseInfoRsp || !m_bGetMainSvrListRsp) return;
    m_nStatus = HallStatus::RoomList;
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
    m_modules.Call(&Proxy::Release);
    for (const Timer timer : {kProxyConnectTimer, kTryConnectTimer, kRedialTimer, kHeartbeatTimer, kBaseInfoTimer,
                              kStuffTimer, kSelfDetailTimer}) {
        StopTimer(timer);
    }
    m_loginCancelled = true;
    m_roomListReached = false;
    m_connectAttempts = 0;
    m_nStatus = HallStatus::Idle;
}

void CNoxHallImp::Exit() {
    GetNoxLoggerInstance()->OutputTraceLog("CNoxHallImp::Exit  m_nStatus:%d", static_cast<int>(m_nStatus));
    StopTimer(kHeartbeatTimer);
    m_modules.Call(&Proxy::Release);
    if (IsInRoom()) m_modules.Call(&IMainSvrProtocolManager::LeaveRoom, true);
}

}  // namespace LxGame
