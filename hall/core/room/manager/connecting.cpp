// The manager's connection: making it, proving it alive, and rebuilding it when it is lost.
#include "common/ipv4.h"
#include "common/strings.h"
#include "hall/api/lumo_login_info.h"
#include "hall/api/mix_data_manager.h"
#include "hall/api/nox_logger.h"
#include "hall/api/system_api.h"
#include "hall/core/config/xml_settings.h"
#include "hall/core/room/manager/main_svr_protocol_manager_imp.h"
#include "hall/core/room/room_texts.h"

namespace LxGame {
namespace {

constexpr char kConnectEvent[] = "ConnectMainSvr";
constexpr uint16_t kRouteType = 1;
constexpr uint16_t kRouteServerType = 0;
constexpr uint32_t kRetryAfterDropMs = 1000;

std::optional<ServerAddress> FindAddress(const IMixDataManager& mixData) {
    const std::optional<_tagServerNode2> server = mixData.GetSvrDetailBySvrID2(mixData.GetServerID());
    return server ? mixData.QueryMainSvrInfoByNetwork2(*server) : std::nullopt;
}

void BeginConnectEvent(const ServerAddress& address, int16_t serverId) {
    Monitor::GetMonitorServiceInstance()->BeginMonitorEvent(
        kConnectEvent, 0, 0, common::AddressToText(address.ip), address.ports.empty() ? 0 : address.ports.front(),
        SystemAPI().GetAPNTypeStr(), common::Format("SvrID=%d", serverId));
}

void EndConnectEvent(int result) {
    Monitor::GetMonitorServiceInstance()->EndMonitorEvent(kConnectEvent, 0, 0, result);
}

}  // namespace

void CMainSvrProtocolManagerImp::StartConnectToMainServer() {
    StartTimer(kConnectTimer);
    m_enmRoomStatus = RoomStatus::Entering;
    m_startTick = SystemAPI().GetCurrentTime();
    ConnectToMainServer();
}

void CMainSvrProtocolManagerImp::ConnectToMainServer() {
    m_progress = {};
    if (!m_link) return;
    const std::optional<ServerAddress> address = FindAddress(*m_mixData);
    if (!address) {
        GetNoxLoggerInstance()->OutputErrLog("Start Connect MainSvr Failed");
        return OnConnMainSvrFailed(kMainSvrNoAddress);
    }
    GetNoxLoggerInstance()->OutputTraceLog("Start Connect Mainsvr IP = %ld, Succed", static_cast<long>(address->ip));
    if (++m_addressTries >= m_mixData->GetMaxRetryIPTimes()) return OnConnMainSvrFailed(kMainSvrTooManyAddresses);
    ConnectTo(*address);
}

void CMainSvrProtocolManagerImp::ConnectTo(const ServerAddress& address) {
    if (m_link->ConnectToServer(address.ip, address.ports) == 0) {
        StopTimer(kTryConnectTimer);
        BeginConnectEvent(address, m_mixData->GetServerID());
    } else {
        Disconnect();
        StartTimer(kTryConnectTimer);
    }
    m_linkStatistic.SetSvrIP(address.ip);
}

void CMainSvrProtocolManagerImp::Disconnect() {
    if (m_link) m_link->Disconnect();
}

void CMainSvrProtocolManagerImp::RetryConnection() {
    m_linkStatistic.Reconnect();
    Disconnect();
    ConnectToMainServer();
}

void CMainSvrProtocolManagerImp::DoSimulatorDisconnect() {
    if (!m_link) return;
    GetNoxLoggerInstance()->OutputTraceLog("Start MainSvr DoSimulatorDisconnect");
    m_link->DoSimulatorDisconnect();
}

void CMainSvrProtocolManagerImp::OnConnConnected(bool connected, int error) {
    EndConnectEvent(connected ? 0 : error);
    if (!connected) {
        GetNoxLoggerInstance()->OutputErrLog("Connect To MainSvr Failed, ErrCode = %d", error);
        return OnConnMainSvrFailed(error);
    }
    m_addressTries = 0;
    if (IsReConnecting()) {
        m_reconnectLinkedAt = SystemAPI().GetCurrentTime();
    } else {
        m_reconnectLinkedAt.reset();
    }
    GetNoxLoggerInstance()->OutputTraceLog("Connect MainSvr Success");
    StopTimer(kConnectTimer);
    // The listener books the route here, so that request goes out ahead of the login.
    FireEvent(&Event::OnConnectMainSvrSuccess);
    StartEnterRoom();
}

void CMainSvrProtocolManagerImp::OnConnMainSvrFailed(int code) {
    EndConnectEvent(code);
    switch (code) {
        case kMainSvrConnectTimeOut:
            GetNoxLoggerInstance()->OutputTraceLog("Error connect mainsvr timeout");
            return GiveUpConnecting(code);
        case kMainSvrTooManyAddresses:
            GetNoxLoggerInstance()->OutputTraceLog("Error connect mainsvr exceeds max retry times");
            return GiveUpConnecting(code);
        case kMainSvrNoAddress:
            GetNoxLoggerInstance()->OutputTraceLog("Error Get MainSvr IP Failed");
            m_addressTries = 0;
            StopTimer(kTryConnectTimer);
            // A reconnect is ended by the connect timer.
            if (!IsReConnecting()) StopTimer(kConnectTimer);
            ShowLocalErrMsg(code);
            return FireEvent(&Event::OnConnectMainSvrFailed, code);
        default:
            CLocalSetting::SetInt("MainSvr", "port", 0);
            Disconnect();
            return ConnectToMainServer();
    }
}

void CMainSvrProtocolManagerImp::GiveUpConnecting(int code) {
    m_addressTries = 0;
    StopTimer(kTryConnectTimer);
    StopTimer(kConnectTimer);
    if (IsReConnecting()) {
        GiveUpReconnecting();
    } else {
        ShowLocalErrMsg(code);
    }
    Disconnect();
    FireEvent(&Event::OnConnectMainSvrFailed, code);
}

void CMainSvrProtocolManagerImp::RequestBookRouter(uint32_t uin, uint16_t serverId) {
    if (!m_link) return;
    m_link->SetProtocolHeadField(kDialogNone);
    GetHandler<IBookRouterProtocolHandler>()->ReqBookRouter(
        {.uin = uin, .routeType = kRouteType, .serverType = kRouteServerType, .serverId = serverId});
}

void CMainSvrProtocolManagerImp::OnRouteResult(uint32_t result) {
    if (result == 0) return;
    ShowLocalErrMsg(static_cast<int>(result));
    FireEvent(&Event::OnRouteFailed, result);
}

// A link lost while the replay is awaited has not given the hand back yet, so the attempt goes on as the replay's
// time-out would carry it on, rather than as a new reconnect.
void CMainSvrProtocolManagerImp::OnConnDisConnect() {
    GetNoxLoggerInstance()->OutputTraceLog("CMainSvrProtocolManagerImp::OnConnDisConnect");
    if (CheckNeedReConnect() && (IsReconnectLinkShort() || !m_progress.replayAsked)) {
        IsReconnectLinkShort() ? ResumeReconnecting() : StartReConnecting();
        m_linkStatistic.DisConnect(enmLinkDisConnectReason::LinkDropped);
    } else if (m_enmRoomStatus != RoomStatus::Idle) {
        if (m_progress.loggedIn || m_progress.entered || m_progress.synchronised) SendLeaveRoomAndLogout();
        StopTimer(kEnterRoomTimer);
        StopTimer(kReplayTimer);
        RetryAfterDrop();
    }
}

// A server that takes each link and drops it at once would otherwise be dialled again at every pump, for as long as
// it keeps doing so: each connect stops the connect timer, and each drop the enter-room timer. So a dropped link is
// made again only after a pause, and the attempt ends as the enter-room timer would end it once it is as old as that
// timer allows.
void CMainSvrProtocolManagerImp::RetryAfterDrop() {
    if (ElapsedSinceStart() >= EnterRoomLimitMs()) return GiveUpEntering();
    StartTimer(kTryConnectTimer, kRetryAfterDropMs);
}

// A server may answer up to the synchronisation and then drop each link: each new reconnect would take the start tick
// anew and dial at once. A link that a reconnect made and that is dropped this soon is that reconnect's failure, so the
// reconnect goes on, as from a link dropped while entering, at that pace and up to that age.
bool CMainSvrProtocolManagerImp::IsReconnectLinkShort() const {
    return m_reconnectLinkedAt && SystemAPI().GetCurrentTime() - *m_reconnectLinkedAt < kRetryAfterDropMs;
}

void CMainSvrProtocolManagerImp::ResumeReconnecting() {
    GetNoxLoggerInstance()->OutputTraceLog("ResumeReConnecting");
    m_reconnectLinkedAt.reset();
    StopTimer(kReplayTimer);
    StopTimer(kSitDownTimer);
    m_enmRoomStatus = RoomStatus::Reconnecting;
    m_playerId = kNoPlayerId;
    m_progress = {};
    StopSayHelloTimer();
    Disconnect();
    RetryAfterDrop();
}

bool CMainSvrProtocolManagerImp::CheckNeedReConnect() const {
    return m_enmRoomStatus == RoomStatus::Seated ||
           (m_enmRoomStatus == RoomStatus::Entering && m_progress.synchronised);
}

void CMainSvrProtocolManagerImp::StartReConnecting() {
    GetNoxLoggerInstance()->OutputTraceLog("StartReConnecting");
    if (m_changingTable) {
        StopTimer(kSitDownTimer);
        OnSitDownFailed(kMainSvrNoAnswer);
    }
    m_linkStatistic.Reconnect();
    m_enmRoomStatus = RoomStatus::Reconnecting;
    m_startTick = SystemAPI().GetCurrentTime();
    m_playerId = kNoPlayerId;
    StopSayHelloTimer();
    Disconnect();
    StartTimer(kConnectTimer);
    ConnectToMainServer();
    FireEvent(&Event::OnStartReconnect);
}

void CMainSvrProtocolManagerImp::EndFailedReconnect() {
    m_linkStatistic.ReconnectFailed();
    FireEvent(&Event::OnEndReconnect, Event::kNotReconnected);
}

// The player reads that the reconnect failed, not why.
void CMainSvrProtocolManagerImp::GiveUpReconnecting() {
    m_enmRoomStatus = RoomStatus::Idle;
    ShowLocalErrMsg(kMainSvrReconnectFailed);
    EndFailedReconnect();
}

void CMainSvrProtocolManagerImp::SayHello(bool afterInterrupt) {
    auto* hello = GetHandler<IHelloProtocolHandler>();
    if (!hello) return;
    hello->AddListener<IHelloProtocolHandlerEvent>(this);
    hello->SayHello(m_playerId, {.uin = m_loginInfo->GetUIN(), .tick = SystemAPI().GetCurrentTime()}, afterInterrupt);
}

void CMainSvrProtocolManagerImp::StartSayHelloTimer() {
    const ITimerManager* timers = GetTimerManager();
    if (timers && timers->IsActiveTimer(eumTimerProtocolHello)) StopSayHelloTimer();
    GetNoxLoggerInstance()->OutputTraceLog("StartSayHelloTimer");
    StartTimer(eumTimerProtocolHello);
}

void CMainSvrProtocolManagerImp::StopSayHelloTimer() {
    GetNoxLoggerInstance()->OutputTraceLog("StopSayHelloTimer");
    StopTimer(eumTimerProtocolHello);
    if (auto* hello = GetHandler<IHelloProtocolHandler>()) hello->StopHelloTimeOutTimer();
}

void CMainSvrProtocolManagerImp::OnSayHelloResult(const tagResponseHelloParam&, bool) {
    GetNoxLoggerInstance()->OutputTraceLog("OnSayHelloResult");
}

void CMainSvrProtocolManagerImp::OnSayHelloReponseTimeOut(bool afterInterrupt) {
    if (!CheckNeedReConnect()) return;
    GetNoxLoggerInstance()->OutputTraceLog("OnSayHelloReponseTimeOut");
    Disconnect();
    m_linkStatistic.DisConnect(afterInterrupt ? enmLinkDisConnectReason::Interrupt
                                              : enmLinkDisConnectReason::HelloTimedOut);
    StartReConnecting();
}

void CMainSvrProtocolManagerImp::EnterInterrupt() {
    StopSayHelloTimer();
    m_linkStatistic.EnterInterrupt();
}

void CMainSvrProtocolManagerImp::LeaveInterrupt() {
    if (!CheckNeedReConnect()) return;
    SayHello(true);
    StartSayHelloTimer();
}

}  // namespace LxGame
