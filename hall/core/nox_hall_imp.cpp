#include "hall/core/nox_hall_imp.h"

#include "hall/api/lumo_login_info.h"
#include "hall/api/mix_data_manager.h"
#include "hall/api/nox_logger.h"
#include "hall/api/system_api.h"
#include "hall/core/table/game/game_proxy.h"
#include "hall/core/table/kick_player_adapter.h"
#include "hall/transport/net/net_manager.h"
#include "hall/transport/statistics/statistic_info_collector.h"

namespace LxGame {
namespace {

constexpr uint32_t kUpdateWaitMicroseconds = 200;

// Not a smart pointer: the core must not be torn down at exit, when the services that it uses may be gone.
CNoxHallImp* g_NoxHall = nullptr;

CNoxHallImp& Hall() {
    if (!g_NoxHall) g_NoxHall = new CNoxHallImp;
    return *g_NoxHall;
}

}  // namespace

INoxHall* GetNoxHallInstance() {
    return &Hall();
}

void ReleaseNoxHall() {
    if (!g_NoxHall) return;
    g_NoxHall->Unitialize();  // while the modules can still reach the core
    delete std::exchange(g_NoxHall, nullptr);
}

void CallGameUICmd(eumCALLGAMEUICMD command, const std::string& text) {
    Hall().CallGameUICmd(command, text);
}

void CNoxHallImp::CallGameUICmd(eumCALLGAMEUICMD command, const std::string& text) {
    Tell(&Sink::OnCallGameUICmd, command, text.c_str());
    if (command == eumCALLGAMEUICMD::MultiLogin) Tell(&Sink::OnUserMultiLogin);
}

bool CNoxHallImp::Initialize(int16_t gameId, ITimerManager* timers) {
    if (gameId < 1) m_connectAfterLogin = false;
    m_gameId = gameId;
    m_timers = g_pTimerManager = timers;
    m_operationStart = 0;
    if (!m_modules.Create()) return false;

    SetGameID(gameId);  // before the modules start: the configuration files are named after it
    const bool started = m_modules.Initialize();
    GetKickPlayerAdapterInstance()->Initialize();
    if (m_game) SetGamePtr(m_game);
    m_modules.Get<IHallUserDetailInfoManager>()->AddListener<IHallUserDetailInfoManagerEvent>(this);
    return started;
}

void CNoxHallImp::Unitialize() {
    if (auto* details = m_modules.Get<IHallUserDetailInfoManager>())
        details->RemoveListener<IHallUserDetailInfoManagerEvent>(this);
    if (auto* proxy = m_modules.Get<IGameHallProtocolManager>())
        proxy->RemoveListener<IGameHallProtocolManagerEvent>(this);
    if (auto* room = m_modules.Get<IMainSvrProtocolManager>()) room->RemoveListener<IMainSvrProtocolManagerEvent>(this);
    for (const Timer timer : {kProxyConnectTimer, kBaseInfoTimer, kStuffTimer, kSelfDetailTimer, kQuickGameTimer,
                              kHeartbeatTimer, kOnlineNumberTimer, kTryConnectTimer, kRedialTimer, kBuyTimer}) {
        StopTimer(timer);
    }
    ReleaseWebClients();  // they hold connections of the net manager
    m_modules.Unitialize();
    GetKickPlayerAdapterInstance()->Unitialize();
    if (std::exchange(m_timers, nullptr)) g_pTimerManager = nullptr;
}

void CNoxHallImp::Update() {
    m_modules.Call(&INetManager::Update, kUpdateWaitMicroseconds);
}

void CNoxHallImp::PauseEvent() {
    m_modules.Call(&INetManager::Pause);
}

void CNoxHallImp::RestoreEvent() {
    m_modules.Call(&INetManager::Restore);
}

void CNoxHallImp::SetGameID(int16_t gameId) {
    m_gameId = gameId;
    m_modules.Call(&IMixDataManager::SetGameID, gameId);
}

void CNoxHallImp::SetGamePtr(INoxGame* game) {
    m_game = game;
    m_modules.Call(&IGameProxy::SetIGamePtr, game);
}

INoxGameSite* CNoxHallImp::GetGameSite() {
    return m_modules.Call(&IGameProxy::GetGameSite);
}

void CNoxHallImp::EnterInterrupt() {
    m_inInterrupt = true;
    m_modules.Call(&IMainSvrProtocolManager::EnterInterrupt);
    m_modules.Call(&IMixDataManager::Save);
    GetNoxLoggerInstance()->OutputTraceLog("EnterInterrupt Now = %u", SystemAPI().GetCurrentTime());
    m_modules.Call(&IStatisticInfoCollector::OnEnterInterrupt);
    StopTimer(kHeartbeatTimer);
}

void CNoxHallImp::LeaveInterrupt() {
    GetNoxLoggerInstance()->OutputTraceLog("LeaveInterrupt Now = %u", SystemAPI().GetCurrentTime());
    if (IsInRoom()) m_modules.Call(&IMainSvrProtocolManager::LeaveInterrupt);
    m_modules.Call(&IStatisticInfoCollector::OnLeaveInterrupt);
    StartTimer(kHeartbeatTimer);
    m_inInterrupt = false;
}

void CNoxHallImp::StartTimer(Timer timer) {
    if (m_timers) m_timers->AddTimer(timer.id, timer.milliseconds, this);
}

void CNoxHallImp::StopTimer(Timer timer) {
    if (m_timers) m_timers->DeleteTimer(timer.id);
}

void CNoxHallImp::OnTimer(uint32_t id) {
    GetNoxLoggerInstance()->OutputTraceLog("Timer TimeOut. Timer = %u", id);
    const auto failLogin = [this](Timer timer, void (CNoxHallImp::*report)(int)) {
        StopTimer(timer);
        (this->*report)(kRequestTimedOut);
        CancelLoginProcess();
    };
    switch (id) {
        case kProxyConnectTimer.id: return OnConnectProxyFailed(kConnectTimedOut);
        case kBaseInfoTimer.id: return failLogin(kBaseInfoTimer, &CNoxHallImp::OnRspLumoBaseInfoFailed);
        case kStuffTimer.id: return failLogin(kStuffTimer, &CNoxHallImp::OnRspStuffFailed);
        case kSelfDetailTimer.id: return failLogin(kSelfDetailTimer, &CNoxHallImp::OnRspSelfDetailInfoFailed);
        case kQuickGameTimer.id: StopTimer(kQuickGameTimer); return OnRspQuickGameFailed(kRequestTimedOut);
        case kHeartbeatTimer.id: return SendHeartbeat();
        case kOnlineNumberTimer.id: m_modules.Call(&IGameHallProtocolManager::RequestOnlineNumber); return;
        case kTryConnectTimer.id: m_redial.autoConnect = false; return ConnectToVarro(false);
        case kRedialTimer.id: return DialPutOff();
        case kBuyTimer.id: return OnResponseBuyResult(kRequestTimedOut);
        default: return;
    }
}

// Without the login info there is no account to keep alive.
void CNoxHallImp::SendHeartbeat() {
    const ILumoLoginInfo* login = FindHallModule<ILumoLoginInfo>();
    if (m_inInterrupt || !login) return;
    m_modules.Call(&IGameHallProtocolManager::SendHeartPacket, login->GetUIN(), false, SystemAPI().GetGameVersion());
}

void CNoxHallImp::BeginOperation() {
    m_operationStart = SystemAPI().GetCurrentTime();
}

int CNoxHallImp::OperationTime() const {
    return static_cast<int>(SystemAPI().GetCurrentTime() - m_operationStart);
}

}  // namespace LxGame
