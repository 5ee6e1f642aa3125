// How the hall core makes the access proxy's link, and makes it again when it is lost. The rule, in one place:
// - One loss, one dial. The owner, the table's entry of its room again and the room's reconnect each ask for the link
//   when it is lost; a dial that is under way (timer 101 running) or put off (timer 118) serves them all.
// - Three attempts, paced. A connect that fails is tried again with the default address, three attempts in all: at
//   once after its time-out (timer 101, 5 s), a second later after a refusal, so that they span a proxy that restarts.
//   A link that the proxy drops within a second is short: the next dial waits out the second, and three short links in
//   a row are a connect given up. The hall's own drops of the link, as a reconnect of the room makes them, are none.
// - One answer. A connect given up is told once (hall string 26 or 27, and the owner's OnConnectFailed); an entry under
//   way, or a login that had reached the room list, goes back to the room list, so that the next tap dials anew. An
//   entry whose room was already assigned ends at the room's side too, so that it seats nobody behind the box.
// - One last dial. The owner answers the give-up's disconnect by dialling once more; that dial's success is heard, its
//   failure ends the connect with no new row of attempts and no second answer.
// - Where it leaves the player. The owner's dial keeps an entry (status 3) or a room (4 to 6) where it is, and an entry
//   asks its quick game on the new link, within the bound of its first request (timer 107). From the room list the
//   directory is asked for again, unless a tap on a room comes first, which then waits for the link.
#include "hall/api/hall_strings.h"
#include "hall/api/nox_logger.h"
#include "hall/api/system_api.h"
#include "hall/core/hall_string_ids.h"
#include "hall/core/nox_hall_imp.h"
#include "hall/transport/monitor/monitor_service.h"
#include "platform/log/log.h"

namespace LxGame {
namespace {

using Proxy = IGameHallProtocolManager;

constexpr int kMaxConnectAttempts = 3;

}  // namespace

// The owner dials again as soon as it hears of a lost link. From the room list the directory is asked for again on
// the new link; an entry under way, or a room, stays where it is, and an entry asks its quick game on the new link.
void CNoxHallImp::ConnectToVarroSvr(bool byDefaultAddress) {
    if (m_nStatus <= HallStatus::RoomList) m_nStatus = HallStatus::ConnectingToProxy;
    m_redial.autoConnect = true;
    ConnectToVarro(byDefaultAddress);
}

void CNoxHallImp::ConnectToVarro(bool byDefaultAddress) {
    platform::Log(platform::LogLevel::Debug, "CNoxHallImp", "start to connect to varro");
    auto* proxy = m_modules.Get<Proxy>();
    if (!proxy || JoinDial(byDefaultAddress) || PutOffDial(byDefaultAddress)) return;
    StopTimer(kRedialTimer);  // this dial stands for one put off
    GetNoxLoggerInstance()->OutputTraceLog("Start Connect to Varro%s", byDefaultAddress ? " by default address" : "");
    ++m_redial.attempts;
    if (m_redial.givingUp) m_redial.lastDial = true;
    ListenToProxy(*proxy);
    // Before the connect, which may succeed at once and stop it.
    if (m_redial.autoConnect) StartTimer(kProxyConnectTimer);
    if (proxy->ConnectToSvr(byDefaultAddress)) {
        StopTimer(kTryConnectTimer);
    } else if (m_timers && !m_timers->IsActiveTimer(kTryConnectTimer.id)) {
        StartTimer(kTryConnectTimer);
    }
    BeginOperation();
}

// After a link that the proxy dropped at once, whoever dials waits out the second: at most a dial a second.
bool CNoxHallImp::PutOffDial(bool byDefaultAddress) {
    if (m_redial.shortLinks == 0 || SystemAPI().GetCurrentTime() - m_redial.droppedAt >= kShortLinkMs) return false;
    PutOffDialASecond(byDefaultAddress);
    return true;
}

void CNoxHallImp::PutOffDialASecond(bool byDefaultAddress) {
    m_redial.byDefaultAddress = byDefaultAddress;
    StartTimer(kRedialTimer);
}

// One lost link, one dial: the owner, the table's entry and the room's reconnect all ask for the proxy when it is lost,
// and a dial that is under way, or put off, serves each of them. A dial of another would drop the one before, and
// count as an attempt of its own. Any of them that asks for the default address has it.
bool CNoxHallImp::JoinDial(bool byDefaultAddress) {
    if (!m_timers) return false;
    if (m_timers->IsActiveTimer(kRedialTimer.id)) {
        m_redial.byDefaultAddress |= byDefaultAddress;
        return true;
    }
    return m_redial.autoConnect && m_timers->IsActiveTimer(kProxyConnectTimer.id);
}

void CNoxHallImp::OnConnectProxySuccess() {
    m_redial.linkedAt = SystemAPI().GetCurrentTime();
    m_redial.attempts = 0;
    m_redial.lastDial = false;
    StopTimer(kProxyConnectTimer);
    m_redial.autoConnect = true;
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
    StopTimer(kProxyConnectTimer);
    m_redial.autoConnect = true;
    if (m_modules.Call(&Proxy::IsBaseProtocolValid)) return;
    if (m_redial.lastDial) return EndConnectProxy(error);
    RetryOrGiveUpConnectProxy(error);
}

// A refused connect is most often a proxy that restarts: its retry waits a second, so that the tries span the
// restart. One that timed out has waited long enough.
void CNoxHallImp::RetryOrGiveUpConnectProxy(int error) {
    Monitor::GetMonitorServiceInstance()->EndMonitorEvent(kProxyConnectMeasurement, 0, 0, error);
    if (m_redial.attempts >= kMaxConnectAttempts) return GiveUpConnectProxy(error);
    StopTimer(kTryConnectTimer);
    if (error == kConnectTimedOut) return RetryConnectProxy();
    m_redial.retryPutOff = true;
    PutOffDialASecond(true);
}

void CNoxHallImp::RetryConnectProxy() {
    m_redial.retryPutOff = false;
    ConnectToVarro(true);
    Tell(&Sink::OnConnectRetry, eumCONNTYPE::Proxy, m_redial.attempts);
}

// The dial put off, a retry's or another's.
void CNoxHallImp::DialPutOff() {
    StopTimer(kRedialTimer);
    m_redial.retryPutOff ? RetryConnectProxy() : ConnectToVarro(m_redial.byDefaultAddress);
}

void CNoxHallImp::GiveUpConnectProxy(int error) {
    auto* proxy = m_modules.Get<Proxy>();
    if (!proxy) return;
    m_redial.attempts = 0;  // the next login gets its retries too
    if (!m_loginCancelled) {
        // The game answers the disconnect, or the failure, by connecting again: that is the last dial, whose success
        // must be heard.
        m_redial.givingUp = true;
        proxy->DoSimulatorDisconnect();
        if (!proxy->IsReConnecting()) ReportConnectProxyFailure(error);
        m_redial.givingUp = false;
        proxy->StopReConnecting();
    }
    StopTimer(kTryConnectTimer);
    if (!m_redial.lastDial) proxy->RemoveListener<IGameHallProtocolManagerEvent>(this);
}

// The last dial failed too: the connect given up has been told, and nothing more is tried until someone asks.
void CNoxHallImp::EndConnectProxy(int error) {
    Monitor::GetMonitorServiceInstance()->EndMonitorEvent(kProxyConnectMeasurement, 0, 0, error);
    m_redial.lastDial = false;
    m_redial.attempts = 0;
    StopTimer(kTryConnectTimer);
    if (auto* proxy = m_modules.Get<Proxy>()) proxy->RemoveListener<IGameHallProtocolManagerEvent>(this);
}

// A login that had reached the room list goes back to it, without the directory that it asked for again, so that the
// next entry dials anew.
void CNoxHallImp::ReportConnectProxyFailure(int error) {
    ShowMessage(GetNoxHallStringByFormat(
        error == kConnectTimedOut ? kTextProxyConnectTimedOut : kTextProxyConnectFailed, error));
    Tell(&Sink::OnConnectFailed, eumCONNTYPE::Proxy);
    if (m_nStatus == HallStatus::QuickGameAsked) {
        // The room's side of the entry ends with it, told no more than the entry's failure.
        if (m_roomAssigned) m_modules.Call(&IMainSvrProtocolManager::LeaveRoom, false);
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
    const std::optional<uint32_t> linkedAt = std::exchange(m_redial.linkedAt, std::nullopt);
    if (!m_modules.Call(&Proxy::IsReConnecting)) {
        m_redial.droppedAt = SystemAPI().GetCurrentTime();
        const bool shortLink = linkedAt && m_redial.droppedAt - *linkedAt < kShortLinkMs;
        m_redial.shortLinks = shortLink ? m_redial.shortLinks + 1 : 0;
    }
    if (m_redial.shortLinks >= kMaxConnectAttempts) {
        m_redial.shortLinks = 0;
        return ReportConnectProxyFailure(kLinkClosedByPeer);
    }
    if (!m_sink) return;
    GetNoxLoggerInstance()->OutputTraceLog("OnConnectProxyDisconnect");
    Tell(&Sink::OnConnDisconnect, eumCONNTYPE::Proxy);
}

}  // namespace LxGame
