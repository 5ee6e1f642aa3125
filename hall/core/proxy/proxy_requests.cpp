// The proxy manager's requests. It listens to a handler from the request until the answer.
#include "hall/api/mix_data_manager.h"
#include "hall/api/nox_hall.h"
#include "hall/api/system_api.h"
#include "hall/core/proxy/game_hall_protocol_manager_imp.h"

namespace LxGame {
namespace {

constexpr uint32_t kUnlockTimer = 122;
constexpr uint32_t kUnlockTimeoutMs = 10000;
constexpr int16_t kUnlockResultRefused = 5;

}  // namespace

void CGameHallProtocolManagerImp::RequestLumoBaseInfo() {
    if (!m_loginInfo) return;
    m_baseInfo.AddListener<IRequestLumoBaseInfoProtocolHandlerEvent>(this);
    m_baseInfo.RequestLumoBaseInfo(
        {.uin = m_loginInfo->GetUIN(), .appId = m_loginInfo->GetAppID(), .signature = m_loginInfo->GetSignature()});
}

void CGameHallProtocolManagerImp::OnRespLumoBaseInfo(const _tagRespLumoBaseInfo& answer) {
    m_baseInfo.RemoveListener<IRequestLumoBaseInfoProtocolHandlerEvent>(this);
    FireEvent(&Event::OnResponseLumoBaseInfo, answer.result, answer.info);
}

// From here on the manager stays the adapter's listener, so that later online numbers reach it too.
void CGameHallProtocolManagerImp::RequestStuffInfo() {
    if (m_stuffAdapter.GetStuffNum() < 1) return;
    m_stuffAdapter.AddListener<IStuffProtocolAdapterEvent>(this);
    m_appDirStuff.ReqAppDirStuffProtocol(LoggedInUin(), SystemAPI().GetCurrentTime());
}

bool CGameHallProtocolManagerImp::RequestOnlineNumber() {
    return RequestGameOnlineNumber(IAppDirStuffProtocolHandler::kOwnGame);
}

bool CGameHallProtocolManagerImp::RequestGameOnlineNumber(int16_t gameId) {
    return m_stuffAdapter.GetStuffNum() > 0 &&
           m_appDirStuff.RequestAppDirOnlineInfo(LoggedInUin(), SystemAPI().GetCurrentTime(), gameId);
}

void CGameHallProtocolManagerImp::OnRspSceneOnlineInfo(std::span<const _tagSceneOnlineNode> scenes) {
    FireEvent(&Event::OnResponseSceneOnlineInfo, scenes);
}

void CGameHallProtocolManagerImp::OnDecodeEnd(uint32_t serverTime) {
    if (m_mixData) m_mixData->SetSvrTime(serverTime);
}

void CGameHallProtocolManagerImp::RequestQuickGame(int16_t gameId, uint32_t sceneId) {
    m_quickGame.AddListener<IQuickSvrProtocolHandlerEvent>(this);
    const auto clientType = static_cast<int16_t>(GetNoxHallInstance()->GetClientType());
    m_quickGame.RequestQuickGameInfo({.clientType = clientType, .gameId = gameId, .sceneId = sceneId});
}

void CGameHallProtocolManagerImp::OnRespQuickGameInfo(const _tagRspQuickGameInfo& answer) {
    m_quickGame.RemoveListener<IQuickSvrProtocolHandlerEvent>(this);
    FireEvent(&Event::OnResponseQuickGame, answer);
}

void CGameHallProtocolManagerImp::RequestBuy(tagBuyItemRequest& request) {
    m_buy.AddListener<IBuyItemProtocolHandlerEvent>(this);
    m_buy.BuyItem(request);
}

void CGameHallProtocolManagerImp::OnBuyItemResponse(const tagBuyItemResponse& answer) {
    // Removed before firing, or a purchase begun from inside the event would lose its answer.
    m_buy.RemoveListener<IBuyItemProtocolHandlerEvent>(this);
    FireEvent(&Event::OnResponseBuyResult, answer.result);
}

bool CGameHallProtocolManagerImp::QueryLockInfo(const stQueryLockInfo& query) {
    BeginUnlock(query.lockType);
    return m_unlock.QueryLockInfo(query);
}

void CGameHallProtocolManagerImp::RequestUnLock(uint32_t uin, int16_t gameId, int16_t lockType, int16_t serverId,
                                                int16_t roomId) {
    BeginUnlock(lockType);
    m_unlock.RequestUnlock(
        {.uin = uin, .gameId = gameId, .lockType = lockType, .serverId = serverId, .roomId = roomId});
}

void CGameHallProtocolManagerImp::BeginUnlock(int16_t lockType) {
    m_pendingLockType = lockType;
    m_unlock.AddListener<IUnLockProtocolEvent>(this);
    if (ITimerManager* timers = GetTimerManager()) timers->AddTimer(kUnlockTimer, kUnlockTimeoutMs, this);
}

void CGameHallProtocolManagerImp::EndUnlock() {
    if (!m_pendingLockType) return;
    m_pendingLockType.reset();
    m_unlock.RemoveListener<IUnLockProtocolEvent>(this);
    if (ITimerManager* timers = GetTimerManager()) timers->DeleteTimer(kUnlockTimer);
}

void CGameHallProtocolManagerImp::OnGetUnlockInfo(const stRspReqUnlock& answer) {
    EndUnlock();
    if (answer.result == 0) return FireEvent(&Event::OnUnlockBeanSucc, answer.unlockedValue);
    const auto reason = answer.result == kUnlockResultRefused ? enmUnLockBeamErr::Refused : enmUnLockBeamErr::Failed;
    FireEvent(&Event::OnUnlockBeanFail, answer.unlockedValue, reason);
}

void CGameHallProtocolManagerImp::OnTimer(uint32_t id) {
    if (id != kUnlockTimer || !m_pendingLockType) return;
    const int16_t lockType = *m_pendingLockType;
    EndUnlock();
    FireEvent(&Event::OnUnlockBeanFail, lockType, enmUnLockBeamErr::NoAnswer);
}

void CGameHallProtocolManagerImp::ResMissionLogin() {
    m_missionLogin.AddListener<IRspMissionLoginProtocolHandlerEvent>(this);
    m_missionLogin.ResMissionLogin({.uin = LoggedInUin(), .clientType = GetNoxHallInstance()->GetClientType()});
}

void CGameHallProtocolManagerImp::OnRspMissionLogin(const _CRspMissionLogin& answer) {
    m_missionLogin.RemoveListener<IRspMissionLoginProtocolHandlerEvent>(this);
    if (answer.result == 0) ResFetchMissionStatus();
}

void CGameHallProtocolManagerImp::ResMissionLogout() {
    m_missionLogout.AddListener<IRspMissionLogoutProtocolHandlerEvent>(this);
    m_missionLogout.ResMissionLogout({.uin = LoggedInUin()});
}

void CGameHallProtocolManagerImp::OnRspMissionLogout(const _CRspMissionLogout&) {
    m_missionLogout.RemoveListener<IRspMissionLogoutProtocolHandlerEvent>(this);
}

void CGameHallProtocolManagerImp::ResFetchMissionStatus() {
    const INoxHall& hall = *GetNoxHallInstance();
    m_missionStatus.AddListener<IRspFetchMissionStatusProtocolHandlerEvent>(this);
    m_missionStatus.ReqFetchMissionStatus(
        {.uin = LoggedInUin(), .gameId = hall.GetGameID(), .clientType = hall.GetClientType()});
}

void CGameHallProtocolManagerImp::OnRspFetchMissionStatus(const _CRspFetchMissionStatus& answer) {
    m_missionStatus.RemoveListener<IRspFetchMissionStatusProtocolHandlerEvent>(this);
    FireEvent(&Event::OnResponseFetchMissionStatus, answer);
}

void CGameHallProtocolManagerImp::ResSubmitMisson() {
    m_missionSubmit.AddListener<IRspSubmitMissonProtocolHandlerEvent>(this);
    m_missionSubmit.ResSubmitMisson({.uin = LoggedInUin(), .gameId = GetNoxHallInstance()->GetGameID()});
}

void CGameHallProtocolManagerImp::OnRspSubmitMisson(const _CRspSubmitMisson& answer) {
    m_missionSubmit.RemoveListener<IRspSubmitMissonProtocolHandlerEvent>(this);
    FireEvent(&Event::OnResponseSubmitMisson, answer);
}

void CGameHallProtocolManagerImp::OnNotifyMissionComplete(const _CNotifyMissionComplete& notice) {
    FireEvent(&Event::OnResponseMissionComplete, notice);
}

}  // namespace LxGame
