// The facade's operations that simply go on to the hall core.
#include "hall/runtime/facade/sdk_hall.h"

namespace LxGame {

void CSDKHall::SetGamePtr(INoxGame* game) {
    if (m_core) m_core->SetGamePtr(game);
}

INoxGameSite* CSDKHall::GetGameSite() {
    return m_core ? m_core->GetGameSite() : nullptr;
}

void CSDKHall::SetGameID(int16_t gameId) {
    m_core = GetNoxHallInstance();
    if (m_core) m_core->SetGameID(gameId);
}

int16_t CSDKHall::GetGameID() const {
    return m_core ? m_core->GetGameID() : int16_t{0};
}

int CSDKHall::GetHallVersion() const {
    return m_core ? m_core->GetVersion() : 0;
}

void CSDKHall::SetGameParam(uint32_t param) {
    if (m_core) m_core->SetGameParam(param);
}

uint32_t CSDKHall::GetGameParam() const {
    return m_core ? m_core->GetGameParam() : 0;
}

void CSDKHall::SetPlatformName(const char* name) {
    if (m_core) m_core->SetPlatformName(name);
}

const char* CSDKHall::GetPlatformName() const {
    return m_core ? m_core->GetPlatformName() : nullptr;
}

void CSDKHall::SetChannelID(int channelId) {
    if (m_core) m_core->SetChannelID(channelId);
}

int CSDKHall::GetChannelID() const {
    return m_core ? m_core->GetChannelID() : 0;
}

void CSDKHall::SetVistroCapability(int bits) {
    if (m_core) m_core->SetVistroCapability(bits);
}

std::string CSDKHall::GetUpgradeUrl() const {
    return m_core ? m_core->GetUpgradeUrl() : std::string();
}

void CSDKHall::ConnectToVarro(bool byDefaultAddress) {
    m_core = GetNoxHallInstance();
    if (m_core) m_core->ConnectToVarroSvr(byDefaultAddress);
}

void CSDKHall::RequestDirInfo() {
    if (m_core) m_core->RequestDirInfo();
}

void CSDKHall::RequestGameOnlineNumber(int16_t gameId) {
    if (m_core) m_core->RequestGameOnlineNumber(gameId);
}

void CSDKHall::Exit() {
    if (m_core) m_core->Exit();
}

bool CSDKHall::EnterGame(uint32_t sceneId) {
    return m_core && m_core->EnterGame(sceneId);
}

bool CSDKHall::QueryLockInfo() {
    return m_core && m_core->QueryLockInfo();
}

void CSDKHall::OnStartGame() {
    if (m_core) m_core->OnStartGame();
}

void CSDKHall::OnExitGame(long value) {
    if (m_core) m_core->OnExitGame(value);
}

void CSDKHall::OnEndGame() {
    if (m_core) m_core->OnEndGame();
}

void CSDKHall::EnterInterrupt() {
    if (m_core) m_core->EnterInterrupt();
}

void CSDKHall::LeaveInterrupt() {
    if (m_core) m_core->LeaveInterrupt();
}

void CSDKHall::PauseEvent() {
    if (m_core) m_core->PauseEvent();
}

void CSDKHall::RestoreEvent() {
    if (m_core) m_core->RestoreEvent();
}

char CSDKHall::GetLumoGender() const {
    return m_core ? m_core->GetLumoGender() : 'N';
}

uint8_t CSDKHall::GetLumoNickLen() const {
    return m_core ? m_core->GetLumoNickLen() : uint8_t{0};
}

const char* CSDKHall::GetLumoNickName() const {
    return m_core ? m_core->GetLumoNickName() : "";
}

int16_t CSDKHall::GetFaceID() const {
    return m_core ? m_core->GetFaceID() : int16_t{-1};
}

std::vector<uint8_t> CSDKHall::GetST() const {
    return m_core ? m_core->GetST() : std::vector<uint8_t>();
}

bool CSDKHall::QueryHallUserDetail(int kinds, uint32_t uin) {
    return m_core && m_core->QueryHallUserDetail(kinds, uin);
}

const HallUserDetailInfo* CSDKHall::GetSelfUserDetailInfo() const {
    return m_core ? m_core->GetSelfUserDetailInfo() : nullptr;
}

bool CSDKHall::RequestBuy(tagBuyItemRequest* request) {
    return m_core && m_core->RequestBuy(request);
}

void CSDKHall::ResFetchMissionStatus() {
    if (m_core) m_core->ResFetchMissionStatus();
}

void CSDKHall::ResSubmitMisson() {
    if (m_core) m_core->ResSubmitMisson();
}

void CSDKHall::ReportGameUserActionStatisticInfo(const OssStdGameUserActionStatisticInfo* info) {
    if (m_core) m_core->ReportGameUserActionStatisticInfo(info);
}

void CSDKHall::ReportStatisticInfo(const tagStatisticInfo* info) {
    if (m_core) m_core->ReportStatisticInfo(info);
}

void CSDKHall::InitZRTStatisticReport(bool test, int appId, const char* prefix) {
    if (m_core) m_core->InitZRTStatisticReport(test, appId, prefix);
}

std::string CSDKHall::GetCGIHost() const {
    return m_core ? m_core->GetCGIHost() : std::string();
}

void CSDKHall::SetCGICookieParam(const char* cookie) {
    if (m_core) m_core->SetCGICookieParam(cookie);
}

uint32_t CSDKHall::GetAccountFromCGI() const {
    return m_core ? m_core->GetAccountFromCGI() : 0;
}

std::string CSDKHall::GetBase64SKey() const {
    return m_core ? m_core->GetBase64SKey() : std::string();
}

void CSDKHall::RequestPublicKey() {
    if (m_core) m_core->RequestPublicKey();
}

void CSDKHall::SetTKOpenID(const char* openId) {
    if (m_core) m_core->SetTKOpenID(openId);
}

void CSDKHall::SetTKAccessToken(const char* accessToken) {
    if (m_core) m_core->SetTKAccessToken(accessToken);
}

void CSDKHall::AccessTKToken(const char* appId, const char* code) {
    if (m_core) m_core->AccessTKToken(appId, code);
}

void CSDKHall::AccessTKToken(const char* body) {
    if (m_core) m_core->AccessTKToken(body);
}

void CSDKHall::RefreshTKToken(const char* appId, const char* refreshToken) {
    if (m_core) m_core->RefreshTKToken(appId, refreshToken);
}

void CSDKHall::RefreshTKToken(const char* body) {
    if (m_core) m_core->RefreshTKToken(body);
}

}  // namespace LxGame
