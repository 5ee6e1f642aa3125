// The hall core's callbacks, fired on as events for the game.
#include "hall/runtime/facade/sdk_hall.h"

namespace LxGame {

void CSDKHall::OnConnDisconnect(eumCONNTYPE link) {
    FireEvent(&ISDKHallEvent::OnConnDisconnect, link);
}

void CSDKHall::OnConnectFailed(eumCONNTYPE link) {
    FireEvent(&ISDKHallEvent::OnConnectFailed, link);
}

void CSDKHall::OnConnectRetry(eumCONNTYPE link, int attempts) {
    FireEvent(&ISDKHallEvent::OnConnectRetry, link, attempts);
}

void CSDKHall::OnProxyConnect(bool connected) {
    FireEvent(&ISDKHallEvent::OnProxyConnect, connected);
}

void CSDKHall::OnGetLumoBaseInfoSuccess() {
    FireEvent(&ISDKHallEvent::OnGetLumoBaseInfoSuccess);
}

void CSDKHall::OnGetLumoBaseInfoFailed(int code) {
    FireEvent(&ISDKHallEvent::OnGetLumoBaseInfoFailed, code);
}

void CSDKHall::OnGetSceneOnlineInfo() {
    FireEvent(&ISDKHallEvent::OnGetSceneOnlineInfo);
}

void CSDKHall::OnGetGameOnlineNumber(const _tagGameOnlineNum* numbers) {
    FireEvent(&ISDKHallEvent::OnGetGameOnlineNumber, numbers);
}

void CSDKHall::OnGetGamePrivateCfgInfo() {
    FireEvent(&ISDKHallEvent::OnGetGamePrivateCfgInfo);
}

void CSDKHall::OnGetGameMissionCfgInfo() {
    FireEvent(&ISDKHallEvent::OnGetGameMissionCfgInfo);
}

void CSDKHall::OnGetStuffSuccess() {
    FireEvent(&ISDKHallEvent::OnGetStuffSuccess);
}

void CSDKHall::OnGetStuffFailed(int code) {
    FireEvent(&ISDKHallEvent::OnGetStuffFailed, code);
}

void CSDKHall::OnResponseSelfDetailInfo(bool ok, const HallUserDetailInfo* detail) {
    FireEvent(&ISDKHallEvent::OnResponseSelfDetailInfo, ok, detail);
}

void CSDKHall::OnResponseQuery(int kind, bool ok, uint32_t uin, const UserQueryAnswer& answer) {
    FireEvent(&ISDKHallEvent::OnResponseQuery, kind, ok, uin, answer);
}

void CSDKHall::OnEnterRoomSuccess() {
    FireEvent(&ISDKHallEvent::OnEnterRoomSuccess);
}

void CSDKHall::OnEnterRoomFailed() {
    FireEvent(&ISDKHallEvent::OnEnterRoomFailed);
}

void CSDKHall::OnLeaveRoom() {
    FireEvent(&ISDKHallEvent::OnLeaveRoom);
}

void CSDKHall::OnSitDownSuccess() {
    FireEvent(&ISDKHallEvent::OnSitDownSuccess);
}

void CSDKHall::OnSitDownFailed(int code) {
    FireEvent(&ISDKHallEvent::OnSitDownFailed, code);
}

void CSDKHall::OnSitDownMatching() {
    FireEvent(&ISDKHallEvent::OnSitDownMatching);
}

void CSDKHall::OnReplaySuccess() {
    FireEvent(&ISDKHallEvent::OnReplaySuccess);
}

void CSDKHall::OnReplayFailed() {
    FireEvent(&ISDKHallEvent::OnReplayFailed);
}

void CSDKHall::OnStartReconnecting() {
    FireEvent(&ISDKHallEvent::OnStartReconnecting);
}

void CSDKHall::OnReconnectSuccess() {
    FireEvent(&ISDKHallEvent::OnEndReconnecting, true);
}

void CSDKHall::OnReconnectFailed() {
    FireEvent(&ISDKHallEvent::OnEndReconnecting, false);
}

void CSDKHall::OnCallGameUICmd(eumCALLGAMEUICMD command, const char* text) {
    FireEvent(&ISDKHallEvent::OnCallGameUICmd, command, text);
}

void CSDKHall::OnUserMultiLogin() {
    FireEvent(&ISDKHallEvent::OnUserMultiLogin);
}

void CSDKHall::OnResponseBuyResult(int result) {
    FireEvent(&ISDKHallEvent::OnResponseBuyResult, result);
}

void CSDKHall::OnResponseFetchMissionStatus(const _CRspFetchMissionStatus* answer) {
    FireEvent(&ISDKHallEvent::OnResponseFetchMissionStatus, answer);
}

void CSDKHall::OnResponseSubmitMisson(const _CRspSubmitMisson* answer) {
    FireEvent(&ISDKHallEvent::OnResponseSubmitMisson, answer);
}

void CSDKHall::OnResponseMissionComplete(const _CNotifyMissionComplete* notice) {
    FireEvent(&ISDKHallEvent::OnResponseMissionComplete, notice);
}

void CSDKHall::OnGetAccessToken(int errorCode, const char* openId, const char* accessToken, int expiresIn,
                                const char* refreshToken, int refreshExpiresIn) {
    FireEvent(&ISDKHallEvent::OnGetAccessToken, errorCode, openId, accessToken, expiresIn, refreshToken,
              refreshExpiresIn);
}

void CSDKHall::OnGetSTResultFromCGI(int result) {
    FireEvent(&ISDKHallEvent::OnGetSTResultFromCGI, result);
}

}  // namespace LxGame
