// What the hall core tells its owner. Arguments are valid only during the call.
#pragma once

#include <cstdint>

#include "hall/api/missions.h"
#include "hall/api/scene_tree.h"
#include "hall/api/user_detail.h"

namespace LxGame {

enum class eumCONNTYPE { Proxy = 0, MainServer = 1 };

// What the game's interface is asked to do with a text.
enum class eumCALLGAMEUICMD {
    Message = 0,
    MultiLogin = 2,  // the account logged in elsewhere
    Muted = 3,
    Kicked = 4,
    KickError = 5,
    KickNeedsVip = 6,
    KickedForTimeout = 8,
    OptionalUpgrade = 9,
    ForcedUpgrade = 10,
    ErrorText = 12,
};

class INoxHallEventToGame {
public:
    virtual void OnConnDisconnect(eumCONNTYPE link) = 0;
    virtual void OnConnectFailed(eumCONNTYPE link) = 0;
    virtual void OnConnectRetry(eumCONNTYPE link, int attempts) = 0;
    virtual void OnProxyConnect(bool connected) = 0;

    virtual void OnGetLumoBaseInfoSuccess() = 0;  // the room-list status is reached
    virtual void OnGetLumoBaseInfoFailed(int code) = 0;
    virtual void OnGetSceneOnlineInfo() = 0;  // for the own game only
    virtual void OnGetGameOnlineNumber(const _tagGameOnlineNum* numbers) = 0;
    virtual void OnGetGamePrivateCfgInfo() = 0;  // the directory is complete and the scene tree file written
    virtual void OnGetGameMissionCfgInfo() = 0;
    virtual void OnGetStuffSuccess() = 0;
    virtual void OnGetStuffFailed(int code) = 0;
    virtual void OnResponseSelfDetailInfo(bool ok, const HallUserDetailInfo* detail) = 0;  // null when not ok
    virtual void OnResponseQuery(int kind, bool ok, uint32_t uin, const UserQueryAnswer& answer) = 0;

    virtual void OnEnterRoomSuccess() = 0;
    virtual void OnEnterRoomFailed() = 0;
    virtual void OnLeaveRoom() = 0;
    virtual void OnSitDownSuccess() = 0;
    virtual void OnSitDownFailed(int code) = 0;
    virtual void OnSitDownMatching() = 0;
    virtual void OnReplaySuccess() = 0;
    virtual void OnReplayFailed() = 0;
    virtual void OnStartReconnecting() = 0;
    virtual void OnReconnectSuccess() = 0;
    virtual void OnReconnectFailed() = 0;

    virtual void OnCallGameUICmd(eumCALLGAMEUICMD command, const char* text) = 0;
    virtual void OnUserMultiLogin() = 0;

    virtual void OnResponseBuyResult(int result) = 0;  // 0 bought, -1 no usable answer
    virtual void OnResponseFetchMissionStatus(const _CRspFetchMissionStatus* answer) = 0;
    virtual void OnResponseSubmitMisson(const _CRspSubmitMisson* answer) = 0;
    virtual void OnResponseMissionComplete(const _CNotifyMissionComplete* notice) = 0;

    virtual void OnGetAccessToken(int errorCode, const char* openId, const char* accessToken, int expiresIn,
                                  const char* refreshToken, int refreshExpiresIn) = 0;
    virtual void OnGetSTResultFromCGI(int result) = 0;

protected:
    ~INoxHallEventToGame() = default;
};

}  // namespace LxGame
