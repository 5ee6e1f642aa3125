// What the hall facade tells the game. Arguments are valid only during the call.
#pragma once

#include "hall/api/login/login_strategy.h"
#include "hall/api/modules/event_producer.h"
#include "hall/api/nox_hall_event.h"

namespace LxGame {

class ISDKHallEvent : public IEvent {
public:
    static constexpr uint32_t kEventId = kSDKHallEventId;

    // From the login strategy; see IAuthEventHandler.
    virtual void ConnectRet(bool /*ok*/) {}
    virtual void AuthSuccess() {}
    virtual void AuthFailure(bool /*networkError*/, const char* /*text*/) {}
    virtual void AuthVerifyCode(const VerifyCodeData* /*data*/) {}

    // From the hall core; see INoxHallEventToGame.
    virtual void OnConnDisconnect(eumCONNTYPE /*link*/) {}
    virtual void OnConnectFailed(eumCONNTYPE /*link*/) {}
    virtual void OnConnectRetry(eumCONNTYPE /*link*/, int /*attempts*/) {}
    virtual void OnProxyConnect(bool /*connected*/) {}
    virtual void OnGetLumoBaseInfoSuccess() {}
    virtual void OnGetLumoBaseInfoFailed(int /*code*/) {}
    virtual void OnGetSceneOnlineInfo() {}
    virtual void OnGetGameOnlineNumber(const _tagGameOnlineNum* /*numbers*/) {}
    virtual void OnGetGamePrivateCfgInfo() {}
    virtual void OnGetGameMissionCfgInfo() {}
    virtual void OnGetStuffSuccess() {}
    virtual void OnGetStuffFailed(int /*code*/) {}
    virtual void OnResponseSelfDetailInfo(bool /*ok*/, const HallUserDetailInfo* /*detail*/) {}
    virtual void OnResponseQuery(int /*kind*/, bool /*ok*/, uint32_t /*uin*/, const UserQueryAnswer& /*answer*/) {}
    virtual void OnEnterRoomSuccess() {}
    virtual void OnEnterRoomFailed() {}
    virtual void OnLeaveRoom() {}
    virtual void OnSitDownSuccess() {}
    virtual void OnSitDownFailed(int /*code*/) {}
    virtual void OnSitDownMatching() {}
    virtual void OnReplaySuccess() {}
    virtual void OnReplayFailed() {}
    virtual void OnStartReconnecting() {}
    virtual void OnEndReconnecting(bool /*ok*/) {}
    virtual void OnCallGameUICmd(eumCALLGAMEUICMD /*command*/, const char* /*text*/) {}
    virtual void OnUserMultiLogin() {}
    virtual void OnResponseBuyResult(int /*result*/) {}
    virtual void OnResponseFetchMissionStatus(const _CRspFetchMissionStatus* /*answer*/) {}
    virtual void OnResponseSubmitMisson(const _CRspSubmitMisson* /*answer*/) {}
    virtual void OnResponseMissionComplete(const _CNotifyMissionComplete* /*notice*/) {}
    virtual void OnGetAccessToken(int /*errorCode*/, const char* /*openId*/, const char* /*accessToken*/,
                                  int /*expiresIn*/, const char* /*refreshToken*/, int /*refreshExpiresIn*/) {}
    virtual void OnGetSTResultFromCGI(int /*result*/) {}
};

}  // namespace LxGame
