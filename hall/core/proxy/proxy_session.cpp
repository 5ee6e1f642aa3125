// The proxy manager's life cycle and its link.
#include "common/ipv4.h"
#include "common/settings.h"
#include "common/strings.h"
#include "hall/api/carrier.h"
#include "hall/api/mix_data_manager.h"
#include "hall/api/system_api.h"
#include "hall/core/proxy/game_hall_protocol_manager_imp.h"
#include "hall/transport/monitor/monitor_service.h"
#include "hall/transport/net/net_manager.h"
#include "hall/transport/packet/base_protocol_handler_imp.h"

namespace LxGame {
namespace {

constexpr size_t kMaxProxyPorts = 8;

}  // namespace

std::vector<IProtocolHandler*> CGameHallProtocolManagerImp::AllHandlers() {
    return {&m_quickGame, &m_baseInfo,      &m_dirStuff,      &m_appDirStuff,     &m_heartbeat,    &m_unlock,
            &m_beans,     &m_ecSystem,      &m_ecInfo,        &m_background,      &m_playerDetail, &m_vipNick,
            &m_buy,       &m_missionStatus, &m_missionSubmit, &m_missionComplete, &m_missionLogin, &m_missionLogout};
}

IProtocolHandler* CGameHallProtocolManagerImp::GetProtocolHandler(ProxyHandlerKind kind) {
    switch (kind) {
        case ProxyHandlerKind::JoyalBean: return &m_beans;
        case ProxyHandlerKind::ECInfo: return &m_ecInfo;
        case ProxyHandlerKind::Background: return &m_background;
        case ProxyHandlerKind::VipNick: return &m_vipNick;
        case ProxyHandlerKind::PlayerDetail: return &m_playerDetail;
        case ProxyHandlerKind::BuyItem: return &m_buy;
        case ProxyHandlerKind::AppDirStuff: return &m_appDirStuff;
        case ProxyHandlerKind::NewEcSys: return &m_ecSystem;
    }
    return nullptr;
}

bool CGameHallProtocolManagerImp::Initialize() {
    auto* netManager = FindHallModule<INetManager>();
    if (!netManager || m_link || !QueryInterfaceEx(m_loginInfo) || !QueryInterfaceEx(m_mixData)) return false;

    m_link = std::make_unique<CBaseProtocolHandlerImp>();
    if (!m_stuffAdapter.Initialize() || !m_link->Initialize(netManager)) return false;
    for (IProtocolHandler* handler : AllHandlers()) m_link->RegisterProtocolHandler(handler);

    GetNoxLoggerInstance()->OutputTraceLog("CGameHallProtocolManagerImp AddEventHandler IBaseProtocolHandlerEvent");
    m_link->AddListener<IBaseProtocolHandlerEvent>(this);
    m_missionComplete.AddListener<INotifyMissionCompleteProtocolHandlerEvent>(this);
    return true;
}

void CGameHallProtocolManagerImp::Unitialize() {
    m_loginInfo = nullptr;
    m_mixData = nullptr;
    StopListeningToHandlers();
    m_stuffAdapter.Unitialize();
    if (!m_link) return;

    GetNoxLoggerInstance()->OutputTraceLog("CGameHallProtocolManagerImp RemoveEventHandler IBaseProtocolHandlerEvent");
    m_link->RemoveListener<IBaseProtocolHandlerEvent>(this);
    for (IProtocolHandler* handler : AllHandlers()) m_link->UnregisterProtocolHandler(handler);
    m_link.reset();
}

void CGameHallProtocolManagerImp::StopListeningToHandlers() {
    m_stuffAdapter.RemoveListener<IStuffProtocolAdapterEvent>(this);
    m_baseInfo.RemoveListener<IRequestLumoBaseInfoProtocolHandlerEvent>(this);
    m_quickGame.RemoveListener<IQuickSvrProtocolHandlerEvent>(this);
    m_heartbeat.RemoveListener<ISNSHeartProtocolHandlerEvent>(this);
    m_buy.RemoveListener<IBuyItemProtocolHandlerEvent>(this);
    m_missionStatus.RemoveListener<IRspFetchMissionStatusProtocolHandlerEvent>(this);
    m_missionSubmit.RemoveListener<IRspSubmitMissonProtocolHandlerEvent>(this);
    m_missionComplete.RemoveListener<INotifyMissionCompleteProtocolHandlerEvent>(this);
    m_missionLogin.RemoveListener<IRspMissionLoginProtocolHandlerEvent>(this);
    m_missionLogout.RemoveListener<IRspMissionLogoutProtocolHandlerEvent>(this);
    EndUnlock();
}

bool CGameHallProtocolManagerImp::ConnectToSvr(bool byDefaultAddress) {
    if (!m_link || !m_mixData) return false;
    if (!byDefaultAddress) return ConnectToListedAddress();
    ConnectToDefaultAddress();
    return true;
}

void CGameHallProtocolManagerImp::ConnectToDefaultAddress() {
    const common::Settings& settings = common::GetSettings();
    const std::optional<uint32_t> ip = common::ResolveHost(settings.proxyHost);
    if (!ip) {
        GetNoxLoggerInstance()->OutputErrLog("Can't resolve %s", settings.proxyHost.c_str());
        return;
    }
    GetNoxLoggerInstance()->OutputTraceLog("Start To Connect to Varro with default addr. IP = %u, Port = %u", *ip,
                                           settings.proxyPort);
    m_link->ConnectToServer(*ip, std::span(&settings.proxyPort, 1));
}

bool CGameHallProtocolManagerImp::ConnectToListedAddress() {
    INoxLogger& log = *GetNoxLoggerInstance();
    const int networkType = NetworkTypeWithCarrier(SystemAPI().GetNetWorkType());
    const std::optional<ServerAddress> proxy = m_mixData->QueryVarroInfo(kMaxProxyPorts, networkType);
    if (!proxy) {
        log.OutputErrLog("Can't find Varro IP");
        return false;
    }
    log.OutputTraceLog("Start To Connect to Varro with xmllist. IP = %u", proxy->ip);
    if (m_link->ConnectToServer(proxy->ip, proxy->ports) != 0) return false;

    const std::string address = common::AddressToText(proxy->ip);
    const uint16_t port = proxy->ports.front();
    log.OutputTraceLog("Start To Connect to Varro. IP = %s, Port = %u", address.c_str(), port);
    Monitor::GetMonitorServiceInstance()->BeginMonitorEvent(kProxyConnectMeasurement, 0, 0, address, port,
                                                            SystemAPI().GetAPNTypeStr(),
                                                            common::Format("NetworkType=%d", networkType));
    return true;
}

void CGameHallProtocolManagerImp::OnConnConnected(bool ok, int error) {
    Monitor::GetMonitorServiceInstance()->EndMonitorEvent(kProxyConnectMeasurement, 0, 0, ok ? 0 : error);
    if (ok) {
        GetNoxLoggerInstance()->OutputTraceLog("Connect Proxy Success");
        FireEvent(&Event::OnConnectProxySuccess);
        ResMissionLogin();
    } else {
        GetNoxLoggerInstance()->OutputErrLog("Connect Proxy Failed. ErrCode = %d", error);
        m_link->Disconnect();
        FireEvent(&Event::OnConnectProxyFailed, error);
    }
    m_reconnecting = false;
}

void CGameHallProtocolManagerImp::OnConnDisConnect() {
    GetNoxLoggerInstance()->OutputTraceLog("Varro Disconnect");
    m_link->Disconnect();
    FireEvent(&Event::OnConnectProxyDisconnect);
}

void CGameHallProtocolManagerImp::Release() {
    ResMissionLogout();
    GetNoxLoggerInstance()->OutputTraceLog("CGameHallProtocolManagerImp::Release");
    if (m_link) m_link->Disconnect();
}

void CGameHallProtocolManagerImp::DoSimulatorDisconnect() {
    if (!m_link) return;
    GetNoxLoggerInstance()->OutputTraceLog("Start Varro DoSimulatorDisconnect");
    m_link->DoSimulatorDisconnect();
}

void CGameHallProtocolManagerImp::StartReConnecting() {
    m_reconnecting = true;
    DoSimulatorDisconnect();
}

bool CGameHallProtocolManagerImp::SendHeartPacket(uint32_t uin, bool flag, uint32_t gameVersion) {
    if (!m_heartbeat.SendHeartPacket(uin, flag, gameVersion)) return false;
    m_heartbeat.AddListener<ISNSHeartProtocolHandlerEvent>(this);
    return true;
}

void CGameHallProtocolManagerImp::OnRespHeartPacket() {
    m_heartbeat.RemoveListener<ISNSHeartProtocolHandlerEvent>(this);
}

void CGameHallProtocolManagerImp::OnSaySNSHelloReponseTimeOut() {
    GetNoxLoggerInstance()->OutputTraceLog("CGameHallProtocolManagerImp::SNS Hello Time out, varro is disconnected");
    OnConnDisConnect();
}

}  // namespace LxGame
