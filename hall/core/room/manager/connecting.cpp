// The manager's connection: making it, proving it alive, and rebuilding it when it is lost.
#include <utility>

#include "common/ipv4.h"
#include "common/strings.h"
#include "hall/api/lumo_login_info.h"
#include "hall/api/mix_data_manager.h"
#include "hall/api/nox_hall.h"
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
constexpr int kMaxUnheldRecoveries = 3;
constexpr uint32_t kHeldAfterMs = 4000;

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

// An entry that the table's leaving at a lost link did not ask for begins with no row: he left, or logged in anew.
void CMainSvrProtocolManagerImp::StartConnectToMainServer() {
    if (!std::exchange(m_recovery.enteringAgain, false)) EndRecoveryRow();
    StartTimer(kConnectTimer);
    m_enmRoomStatus = RoomStatus::Entering;
    m_startTick = SystemAPI().GetCurrentTime();
    ConnectToMainServer();
}

void CMainSvrProtocolManagerImp::ConnectToMainServer() {
    m_progress = {};
    if (!m_link) return;
    if (const uint32_t pause = PauseBeforeNextLink(); pause > 0) return StartTimer(kTryConnectTimer, pause);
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
        m_dialledAt = SystemAPI().GetCurrentTime();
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
            // A refused connect is most often a server that restarts: the tries are a second apart, so that they
            // span its restart.
            CLocalSetting::SetInt("MainSvr", "port", 0);
            Disconnect();
            return StartTimer(kTryConnectTimer, kRetryAfterDropMs);
    }
}

void CMainSvrProtocolManagerImp::GiveUpConnecting(int code) {
    EndRecoveryRow();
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

// What a lost link leads to, in this order:
// - in no room, nothing;
// - while the room is being entered, the same attempt dials again after a pause;
// - a hand got back after a lost link and lost again before it held, for the third time in a row, is given up, and so
//   is a room got back with no hand in it and lost before it held, once its row is three time-outs old;
// - a link that a reconnect made and that is lost within a second goes on with that reconnect, at its pace;
// - a link lost while the replay is awaited has not given the hand back yet, so the attempt that asked for it goes on,
//   as the replay's time-out would carry it on;
// - any other link lost at the table, or in a synchronised room, starts a reconnect.
CMainSvrProtocolManagerImp::AfterLoss CMainSvrProtocolManagerImp::ChooseAfterLoss() const {
    if (m_enmRoomStatus == RoomStatus::Idle) return AfterLoss::Nothing;
    if (!CheckNeedReConnect()) return AfterLoss::RetryEntry;
    if (IsLastLossOnTrial()) return AfterLoss::GiveUp;
    if (IsReconnectLinkShort()) return AfterLoss::ResumeReconnect;
    if (m_progress.replayAsked) return AfterLoss::RetryEntry;
    return AfterLoss::Reconnect;
}

void CMainSvrProtocolManagerImp::OnConnDisConnect() {
    GetNoxLoggerInstance()->OutputTraceLog("CMainSvrProtocolManagerImp::OnConnDisConnect");
    const AfterLoss next = ChooseAfterLoss();
    NoteLossOnTrial();
    switch (next) {
        case AfterLoss::Nothing: return;
        case AfterLoss::RetryEntry: return RetryEntry();
        case AfterLoss::GiveUp: return GiveUpRecovering();
        case AfterLoss::ResumeReconnect: ResumeReconnecting(); break;
        case AfterLoss::Reconnect: StartReConnecting(); break;
    }
    m_linkStatistic.DisConnect(enmLinkDisConnectReason::LinkDropped);
}

void CMainSvrProtocolManagerImp::RetryEntry() {
    if (m_progress.loggedIn || m_progress.entered || m_progress.synchronised) SendLeaveRoomAndLogout();
    StopTimer(kEnterRoomTimer);
    StopTimer(kReplayTimer);
    RetryAfterDrop();
}

// A server that takes each link and drops it at once would otherwise be dialled again at every pump, for as long as
// it keeps doing so: each connect stops the connect timer, and each drop the enter-room timer. So a dropped link is
// made again only after a pause, and the attempt ends as the enter-room timer would end it once it is as old as that
// timer allows. The new dial is timed as the first one was, so that one that nobody answers ends the attempt too.
void CMainSvrProtocolManagerImp::RetryAfterDrop() {
    if (ElapsedSinceStart() >= EnterRoomLimitMs()) return GiveUpEntering();
    StartTimer(kTryConnectTimer, kRetryAfterDropMs);
    const ITimerManager* timers = GetTimerManager();
    if (timers && !timers->IsActiveTimer(kConnectTimer)) StartTimer(kConnectTimer);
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

// A room may give the hand back and lose the link again soon after, time after time: each reconnect gets the hand back,
// and the player never gets to play it. So a hand got back is on trial until its link has proved itself: the room
// answers a heartbeat on it, or the table tells of the hand four seconds after it was back. The third link in a row
// lost on trial is not made again, and the player is told that the room's link is lost. A room that the table leaves on
// trial, to enter it again at once, is a loss on trial too. A row that ends otherwise, with his own leaving, a new
// entry that the table did not ask for, a connect, an entry or a replay that fails, or long past, leaves no count for
// the next hand got back.
bool CMainSvrProtocolManagerImp::IsLastLossOnTrial() const {
    if (!m_recovery.onTrial) return false;
    if (m_recovery.roomOnly) {
        return !HasRoomHeld() && SystemAPI().GetCurrentTime() - *m_recovery.roomsLostSince >= RoomRowLimitMs();
    }
    return m_recovery.unheld + 1 >= kMaxUnheldRecoveries;
}

void CMainSvrProtocolManagerImp::NoteLossOnTrial() {
    if (!std::exchange(m_recovery.onTrial, false)) return;
    if (m_recovery.roomOnly) {
        if (HasRoomHeld()) EndRecoveryRow();
        return;
    }
    ++m_recovery.unheld;
    m_recovery.lostAt = SystemAPI().GetCurrentTime();
}

// A row whose last loss is long past is over however it ended, and a hand got back then begins a new one.
void CMainSvrProtocolManagerImp::StartRecoveryTrial() {
    const uint32_t now = SystemAPI().GetCurrentTime();
    if (m_recovery.unheld > 0 && now - m_recovery.lostAt >= RowLapseMs()) EndRecoveryRow();
    m_recovery.onTrial = true;
    m_recovery.roomOnly = false;
    m_recovery.backAt = now;
}

// A room got back with no hand in it, between hands or while matching, has no traffic of a table to prove its link: it
// has held once it has lasted four seconds. A room may lose each new link soon after, time after time, with the table
// idle and leaving the reconnects to this manager, each of them a success. So a row of rooms got back and lost before
// they held is given up at a loss that comes three time-outs or more after the row's first, and the player is told
// that the room's link is lost. The row goes on through the table's leaving to enter the room again.
void CMainSvrProtocolManagerImp::StartRoomTrial() {
    if (!m_recovery.roomsLostSince) m_recovery.roomsLostSince = m_startTick;
    m_recovery.onTrial = true;
    m_recovery.roomOnly = true;
    m_recovery.backAt = SystemAPI().GetCurrentTime();
}

bool CMainSvrProtocolManagerImp::HasRoomHeld() const {
    return SystemAPI().GetCurrentTime() - m_recovery.backAt >= kHeldAfterMs;
}

// The burst that gives the hand back, and the robots' plays soon after, prove no link: a message of the table that
// comes four seconds after the hand was back comes on a link that has carried the table's traffic that long.
void CMainSvrProtocolManagerImp::OnNotifyGameEvent(const tagNotifyGameEventParam&) {
    if (m_recovery.onTrial && SystemAPI().GetCurrentTime() - m_recovery.backAt >= kHeldAfterMs) EndRecoveryRow();
}

// The trial of the hand got back, and the count of the row with it.
void CMainSvrProtocolManagerImp::EndRecoveryRow() {
    m_recovery = {};
}

void CMainSvrProtocolManagerImp::GiveUpRecovering() {
    GetNoxLoggerInstance()->OutputTraceLog("GiveUpRecovering");
    EndRecoveryRow();
    LeaveRoom(true);
    FireEvent(&Event::OnConnectMainSvrDisconnect);
}

// No link is dialled sooner than a second after the last dial, whether the dial is this manager's reconnect or the
// table's entry of the room again: an attempt that ends with a lost link may be followed at once by another, and a
// room that takes each link and loses it soon after would be dialled twice at once.
uint32_t CMainSvrProtocolManagerImp::PauseBeforeNextLink() const {
    if (!m_dialledAt) return 0;
    const uint32_t since = SystemAPI().GetCurrentTime() - *m_dialledAt;
    return since < kRetryAfterDropMs ? kRetryAfterDropMs - since : 0;
}

bool CMainSvrProtocolManagerImp::CheckNeedReConnect() const {
    return m_enmRoomStatus == RoomStatus::Seated ||
           (m_enmRoomStatus == RoomStatus::Entering && m_progress.synchronised);
}

// The listener hears of the reconnect before the room is dialled: at a busy table it has the table leave the room and
// enter it again, and then this reconnect, left with the room, dials nothing. A lost link is one dial of the room.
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
    FireEvent(&Event::OnStartReconnect);
    if (IsReConnecting()) ConnectToMainServer();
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

// A hand got back may sit at a quiet table, as on his own turn, with no traffic of the table to prove its link before
// the heartbeat, a time-out later. So a hand on trial has one heartbeat more, as soon as that traffic would prove the
// link. Only its answer counts: its silence is left to the heartbeat, whose time-out tells a dead link as it always
// did.
void CMainSvrProtocolManagerImp::ScheduleLinkProof() {
    if (m_recovery.onTrial && kHeldAfterMs < m_timeOutMs) StartTimer(kProveLinkTimer, kHeldAfterMs);
}

void CMainSvrProtocolManagerImp::ProveLink() {
    StopTimer(kProveLinkTimer);
    if (!m_recovery.onTrial || GetNoxHallInstance()->IsInInterrupt()) return;
    SayHello(false);
    if (auto* hello = GetHandler<IHelloProtocolHandler>()) hello->StopHelloTimeOutTimer();
}

void CMainSvrProtocolManagerImp::StopSayHelloTimer() {
    GetNoxLoggerInstance()->OutputTraceLog("StopSayHelloTimer");
    StopTimer(eumTimerProtocolHello);
    StopTimer(kProveLinkTimer);
    if (auto* hello = GetHandler<IHelloProtocolHandler>()) hello->StopHelloTimeOutTimer();
}

void CMainSvrProtocolManagerImp::OnSayHelloResult(const tagResponseHelloParam&, bool) {
    GetNoxLoggerInstance()->OutputTraceLog("OnSayHelloResult");
    EndRecoveryRow();
}

void CMainSvrProtocolManagerImp::OnSayHelloReponseTimeOut(bool afterInterrupt) {
    if (!CheckNeedReConnect()) return;
    GetNoxLoggerInstance()->OutputTraceLog("OnSayHelloReponseTimeOut");
    Disconnect();
    m_linkStatistic.DisConnect(afterInterrupt ? enmLinkDisConnectReason::Interrupt
                                              : enmLinkDisConnectReason::HelloTimedOut);
    const bool last = IsLastLossOnTrial();
    NoteLossOnTrial();
    last ? GiveUpRecovering() : StartReConnecting();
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
