// Hall module 3: the session with the access proxy ("Varro"). The hall core decides when to connect, retry and
// send the heartbeat; this module carries it out.
#pragma once

#include <span>

#include "hall/api/buy_item.h"
#include "hall/api/lumo_login_info.h"
#include "hall/api/missions.h"
#include "hall/api/nox_object.h"
#include "hall/api/scene_tree.h"

namespace LxGame {

class IAppDirStuffProtocolHandler;
class IProtocolHandler;
class IStuffProtocolHandler;
struct _tagRspQuickGameInfo;
struct stReqUnlock;
using stQueryLockInfo = stReqUnlock;

// The name under which the round-trip monitor times a connect to the proxy.
inline constexpr char kProxyConnectMeasurement[] = "ConnectVarro";

enum class enmUnLockBeamErr : int16_t { NoAnswer = 0, Refused = 6, Failed = 7 };

// The handlers that other modules may use directly.
enum class ProxyHandlerKind {
    JoyalBean = 0,
    ECInfo = 1,
    Background = 2,
    VipNick = 3,
    PlayerDetail = 4,
    BuyItem = 5,
    AppDirStuff = 6,
    NewEcSys = 7,
};

class IGameHallProtocolManagerEvent : public KOR::IEvent {
public:
    virtual void OnConnectProxySuccess() {}
    virtual void OnConnectProxyFailed(int /*error*/) {}
    virtual void OnConnectProxyDisconnect() {}

    virtual void OnResponseLumoBaseInfo(int /*result*/, const _tagLumoBaseInfo&) {}
    virtual void OnResponseSceneOnlineInfo(std::span<const _tagSceneOnlineNode>) {}
    // `list` as IStuffProtocolAdapterEvent gives it.
    virtual void OnResponsepMainSvrListInfo(common::ByteView /*list*/) {}
    virtual void OnResponseGamePrivateCfg() {}
    virtual void OnResponseGameMissionCfg() {}

    virtual void OnResponseQuickGame(const _tagRspQuickGameInfo&) {}
    virtual void OnResponseBuyResult(int /*result*/) {}
    virtual void OnUnlockBeanSucc(int16_t /*unlocked*/) {}
    virtual void OnUnlockBeanFail(int16_t /*unlocked*/, enmUnLockBeamErr) {}

    virtual void OnResponseFetchMissionStatus(const _CRspFetchMissionStatus&) {}
    virtual void OnResponseSubmitMisson(const _CRspSubmitMisson&) {}
    virtual void OnResponseMissionComplete(const _CNotifyMissionComplete&) {}
};

// An answer raises its event only while its request is outstanding.
class IGameHallProtocolManager : public INoxObject {
public:
    static constexpr HallModule kModuleId = HallModule::GameHallProtocolManager;

    // True when the connect started. By the default address it is always true, and only a time-out tells otherwise.
    virtual bool ConnectToSvr(bool byDefaultAddress) = 0;
    virtual bool IsBaseProtocolValid() const = 0;
    // Logs out of the missions and drops the link.
    virtual void Release() = 0;
    virtual void DoSimulatorDisconnect() = 0;
    // Breaks the link and marks the session as reconnecting, until the next connect result.
    virtual void StartReConnecting() = 0;
    virtual void StopReConnecting() = 0;
    virtual bool IsReConnecting() const = 0;
    virtual bool SendHeartPacket(uint32_t uin, bool flag, uint32_t gameVersion) = 0;
    virtual void StopSNSHeartTimer() = 0;

    virtual void RequestLumoBaseInfo() = 0;
    virtual void RequestStuffInfo() = 0;
    virtual bool RequestOnlineNumber() = 0;
    virtual bool RequestGameOnlineNumber(int16_t gameId) = 0;
    virtual void RequestQuickGame(int16_t gameId, uint32_t sceneId) = 0;
    virtual void RequestBuy(tagBuyItemRequest& request) = 0;
    virtual bool QueryLockInfo(const stQueryLockInfo& query) = 0;
    virtual void RequestUnLock(uint32_t uin, int16_t gameId, int16_t lockType, int16_t serverId, int16_t roomId) = 0;

    virtual void ResMissionLogin() = 0;
    virtual void ResMissionLogout() = 0;
    virtual void ResFetchMissionStatus() = 0;
    virtual void ResSubmitMisson() = 0;

    // Null for an unknown kind.
    virtual IProtocolHandler* GetProtocolHandler(ProxyHandlerKind kind) = 0;
    virtual IStuffProtocolHandler* GetStuffProtocolHandler() = 0;
    virtual IAppDirStuffProtocolHandler* GetAppStuffProtoclHandler() = 0;
};

}  // namespace LxGame
