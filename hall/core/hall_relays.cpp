// The hall core's operations that only pass something on: from its owner to a module, or back.
#include "hall/api/mix_data_manager.h"
#include "hall/api/nox_logger.h"
#include "hall/api/system_api.h"
#include "hall/core/client_type.h"
#include "hall/core/nox_hall_imp.h"
#include "hall/transport/statistics/statistic_info_collector.h"

namespace LxGame {
namespace {

constexpr char kUnknownGender = 'N';
constexpr int16_t kNoFace = -1;

}  // namespace

int CNoxHallImp::GetClientType() const {
    return ClientTypeOf(SystemAPI().GetDeviceType());
}

std::string CNoxHallImp::GetUpgradeUrl() const {
    return m_modules.Call(&IMixDataManager::GetUpgradeUrl);
}

std::string CNoxHallImp::GetCGIHost() const {
    return m_modules.Call(&IMixDataManager::GetCGIHost);
}

void CNoxHallImp::SetCGICookieParam(const char* cookie) {
    if (!cookie) return;
    m_cgiCookie = cookie;
    GetNoxLoggerInstance()->OutputTraceLog("The CGI cookie is set");
}

void CNoxHallImp::SetLumoSelfInfo(ILumoSelfInfo* account) {
    m_modules.Call(&ILumoLoginInfo::SetLumoSelfInfo, account);
}

uint32_t CNoxHallImp::GetAccountFromCGI() const {
    return m_loginFromMessenger ? LoggedInUin() : 0;
}

std::vector<uint8_t> CNoxHallImp::GetST() const {
    return m_modules.Call(&ILumoLoginInfo::GetSignature);
}

char CNoxHallImp::GetLumoGender() const {
    const auto* login = m_modules.Get<ILumoLoginInfo>();
    return login ? login->GetGender() : kUnknownGender;
}

uint8_t CNoxHallImp::GetLumoNickLen() const {
    return m_modules.Call(&ILumoLoginInfo::GetNickLen);
}

const char* CNoxHallImp::GetLumoNickName() const {
    const auto* login = m_modules.Get<ILumoLoginInfo>();
    return login ? login->GetNickName() : "";
}

int16_t CNoxHallImp::GetFaceID() const {
    const auto* login = m_modules.Get<ILumoLoginInfo>();
    return login ? login->GetLumoFaceID() : kNoFace;
}

bool CNoxHallImp::QueryHallUserDetail(int kinds, uint32_t uin) {
    return m_modules.Call(&IHallUserDetailInfoManager::Query, kinds, uin);
}

const HallUserDetailInfo* CNoxHallImp::GetSelfUserDetailInfo() const {
    const auto* details = m_modules.Get<IHallUserDetailInfoManager>();
    return details ? &details->GetSelfUserDetailInfo() : nullptr;
}

void CNoxHallImp::OnResponseQuery(int kind, bool ok, uint32_t uin, const UserQueryAnswer& answer) {
    Tell(&Sink::OnResponseQuery, kind, ok, uin, answer);
}

void CNoxHallImp::RequestGameOnlineNumber(int16_t gameId) {
    m_modules.Call(&IGameHallProtocolManager::RequestGameOnlineNumber, gameId);
}

bool CNoxHallImp::RequestBuy(tagBuyItemRequest* request) {
    auto* proxy = m_modules.Get<IGameHallProtocolManager>();
    if (!proxy || !request) return false;
    StartTimer(kBuyTimer);
    proxy->RequestBuy(*request);
    return true;
}

void CNoxHallImp::OnResponseBuyResult(int result) {
    StopTimer(kBuyTimer);
    Tell(&Sink::OnResponseBuyResult, result);
}

void CNoxHallImp::ResFetchMissionStatus() {
    m_modules.Call(&IGameHallProtocolManager::ResFetchMissionStatus);
}

void CNoxHallImp::ResSubmitMisson() {
    m_modules.Call(&IGameHallProtocolManager::ResSubmitMisson);
}

void CNoxHallImp::OnResponseGameMissionCfg() {
    Tell(&Sink::OnGetGameMissionCfgInfo);
}

void CNoxHallImp::OnResponseFetchMissionStatus(const _CRspFetchMissionStatus& answer) {
    Tell(&Sink::OnResponseFetchMissionStatus, &answer);
}

void CNoxHallImp::OnResponseSubmitMisson(const _CRspSubmitMisson& answer) {
    Tell(&Sink::OnResponseSubmitMisson, &answer);
}

void CNoxHallImp::OnResponseMissionComplete(const _CNotifyMissionComplete& notice) {
    Tell(&Sink::OnResponseMissionComplete, &notice);
}

bool CNoxHallImp::IsReConnecting() const {
    return m_modules.Call(&IMainSvrProtocolManager::IsReConnecting);
}

void CNoxHallImp::OnStartGame() {
    m_modules.Call(&IStatisticInfoCollector::OnStartGame);
    m_modules.Call(&IMainSvrProtocolManager::OnStartGame);
}

void CNoxHallImp::OnExitGame(long value) {
    m_modules.Call(&IStatisticInfoCollector::OnExitGame, static_cast<int32_t>(value));
}

void CNoxHallImp::OnEndGame() {
    m_modules.Call(&IMainSvrProtocolManager::OnExitGame);
}

IStatisticInfoCollector* CNoxHallImp::GetStatisticInfoCollector() const {
    return m_modules.Get<IStatisticInfoCollector>();
}

void CNoxHallImp::ReportGameUserActionStatisticInfo(const OssStdGameUserActionStatisticInfo* info) {
    m_modules.Call(&IStatisticInfoCollector::ReportGameUserActionStatisticInfo, info);
}

void CNoxHallImp::ReportStatisticInfo(const tagStatisticInfo* info) {
    auto* statistics = GetStatisticInfoCollector();
    if (statistics && info) statistics->ReportStatisticInfo(*info);
}

}  // namespace LxGame
