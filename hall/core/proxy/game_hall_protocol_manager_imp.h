// Hall module 3: owns the link to the access proxy and the eighteen handlers that speak over it.
#pragma once

#include <memory>

#include "hall/core/proxy/game_hall_protocol_manager.h"
#include "hall/core/proxy/handlers/base_info.h"
#include "hall/core/proxy/handlers/buy_item.h"
#include "hall/core/proxy/handlers/heartbeat.h"
#include "hall/core/proxy/handlers/missions.h"
#include "hall/core/proxy/handlers/money_queries.h"
#include "hall/core/proxy/handlers/player_queries.h"
#include "hall/core/proxy/handlers/quick_game.h"
#include "hall/core/proxy/handlers/unlock.h"
#include "hall/core/proxy/stuff/stuff_adapter.h"

namespace LxGame {

// Named only for the m_mixData pointer below, which needs no full definition.
class IMixDataManager;

// Sits between the hall and the handlers. Requests come in through IGameHallProtocolManager; the
// link and the handlers report back through the event interfaces inherited here, and listeners
// hear of it through IGameHallProtocolManagerEvent. A handler whose event interface is missing
// from this list does not report to this class.
class CGameHallProtocolManagerImp
    : public KOR::IEventProducerImpl<IGameHallProtocolManagerEvent, IGameHallProtocolManager>,
      public IEventImpl<IBaseProtocolHandlerEvent>,
      public IEventImpl<IQuickSvrProtocolHandlerEvent>,
      public IEventImpl<IRequestLumoBaseInfoProtocolHandlerEvent>,
      public IEventImpl<IStuffProtocolAdapterEvent>,
      public IEventImpl<ISNSHeartProtocolHandlerEvent>,
      public IEventImpl<IUnLockProtocolEvent>,
      public IEventImpl<IBuyItemProtocolHandlerEvent>,
      public IEventImpl<IRspFetchMissionStatusProtocolHandlerEvent>,
      public IEventImpl<IRspSubmitMissonProtocolHandlerEvent>,
      public IEventImpl<IRspMissionLoginProtocolHandlerEvent>,
      public IEventImpl<IRspMissionLogoutProtocolHandlerEvent>,
      public IEventImpl<INotifyMissionCompleteProtocolHandlerEvent>,
      public ITimerEventHandler {
public:
    // Runs while the members still exist, so the clean-up can use the link and the handlers.
    // Unitialize must bear a second run, after an owner's own call, and a run on an object that
    // was never initialized.
    ~CGameHallProtocolManagerImp() override { Unitialize(); }

    bool Initialize() override;
    void Unitialize() final;

    bool ConnectToSvr(bool byDefaultAddress) override;
    // Without a link the answer is false; the null test has to come first.
    bool IsBaseProtocolValid() const override { return m_link && m_link->IsBaseProtocolValid(); }
    void Release() override;
    void DoSimulatorDisconnect() override;
    void StartReConnecting() override;
    // Clears the mark only; the link stays as it is.
    void StopReConnecting() override { m_reconnecting = false; }
    bool IsReConnecting() const override { return m_reconnecting; }
    bool SendHeartPacket(uint32_t uin, bool flag, uint32_t gameVersion) override;
    // Empty because sending a heartbeat starts no answer timer that would need stopping.
    void StopSNSHeartTimer() override {}

    void RequestLumoBaseInfo() override;
    void RequestStuffInfo() override;
    bool RequestOnlineNumber() override;
    bool RequestGameOnlineNumber(int16_t gameId) override;
    void RequestQuickGame(int16_t gameId, uint32_t sceneId) override;
    // Not const, because the handler's BuyItem may shorten the caller's own list: of 35 items the
    // first 30 remain.
    void RequestBuy(tagBuyItemRequest& request) override;
    bool QueryLockInfo(const stQueryLockInfo& query) override;
    void RequestUnLock(uint32_t uin, int16_t gameId, int16_t lockType, int16_t serverId, int16_t roomId) override;

    void ResMissionLogin() override;
    void ResMissionLogout() override;
    void ResFetchMissionStatus() override;
    void ResSubmitMisson() override;

    IProtocolHandler* GetProtocolHandler(ProxyHandlerKind kind) override;
    // Points to a member, so it is never null, must not be deleted and is good only as long as
    // this object lives.
    IStuffProtocolHandler* GetStuffProtocolHandler() override { return &m_dirStuff; }
    IAppDirStuffProtocolHandler* GetAppStuffProtoclHandler() override { return &m_appDirStuff; }

private:
    using Event = IGameHallProtocolManagerEvent;

    // The handlers are members held by value, so these pointers own nothing.
    std::vector<IProtocolHandler*> AllHandlers();
    void StopListeningToHandlers();
    // Has no result to give, since ConnectToSvr reports true for the default address in any case.
    void ConnectToDefaultAddress();
    bool ConnectToListedAddress();
    void BeginUnlock(int16_t lockType);
    void EndUnlock();

    void OnConnConnected(bool ok, int error) override;
    void OnConnDisConnect() override;
    void OnReleaseConn() override {}
    void OnRespHeartPacket() override;
    // Comes only if StartSNSHelloTimeOutTimer was called on the heartbeat handler before.
    void OnSaySNSHelloReponseTimeOut() override;

    void OnRespLumoBaseInfo(const _tagRespLumoBaseInfo& answer) override;
    void OnRspSceneOnlineInfo(std::span<const _tagSceneOnlineNode> scenes) override;
    void OnRspMainSvrListInfo(common::ByteView list) override { FireEvent(&Event::OnResponsepMainSvrListInfo, list); }
    // This event and the next carry no data: a listener learns only that the configuration has
    // come.
    void OnRspGamePrivateCfg() override { FireEvent(&Event::OnResponseGamePrivateCfg); }
    void OnRspMissionCfg() override { FireEvent(&Event::OnResponseGameMissionCfg); }
    void OnDecodeEnd(uint32_t serverTime) override;
    void OnDirDecodeEnd() override {}

    void OnRespQuickGameInfo(const _tagRspQuickGameInfo& answer) override;
    // An answer too short to hold its result arrives with kResultNoAnswer.
    void OnBuyItemResponse(const tagBuyItemResponse& answer) override;
    void OnGetUnlockInfo(const stRspReqUnlock& answer) override;
    // The unlock handler releases a lock wherever it is held, so a query's answer leaves nothing to decide here.
    void OnGetQueryLockInfo(const stRspQueryLockInfo& answer) override { CheckLockRoomNotInHallStatus(answer); }
    void CheckLockRoomNotInHallStatus(const stRspQueryLockInfo&) {}
    void OnTimer(uint32_t id) override;

    void OnRspMissionLogin(const _CRspMissionLogin& answer) override;
    void OnRspMissionLogout(const _CRspMissionLogout& answer) override;
    void OnRspFetchMissionStatus(const _CRspFetchMissionStatus& answer) override;
    void OnRspSubmitMisson(const _CRspSubmitMisson& answer) override;
    // The handler behind this notice has no request method; it only decodes.
    void OnNotifyMissionComplete(const _CNotifyMissionComplete& notice) override;

    // May be null. It stands before the handlers, so if it is still set at destruction it goes
    // after them.
    std::unique_ptr<IBaseProtocolHandler> m_link;
    // This pointer and m_mixData start as null and free nothing when this object goes.
    ILumoLoginInfo* m_loginInfo = nullptr;
    IMixDataManager* m_mixData = nullptr;
    bool m_reconnecting = false;
    // An optional keeps lock type 0 distinct from no unlock at all.
    std::optional<int16_t> m_pendingLockType;  // set while an unlock is under way

    CStuffProtocolHandlerImp m_dirStuff;
    CAppDirStuffProtocolHandlerImp m_appDirStuff;
    // Must stay below the two handlers it is given: members are built in the order of declaration,
    // so higher up it would receive objects not yet constructed.
    CStuffProtocolAdapterImp m_stuffAdapter{m_dirStuff, m_appDirStuff};
    CQuickSvrProtocolHandlerImp m_quickGame;
    CSNSHeartProtocolHandlerImp m_heartbeat;
    CRequestLumoBaseInfoProtocolHandlerImp m_baseInfo;
    // This class inherits no event interface for this handler or the five query handlers after it.
    // Other modules get them by their ProxyHandlerKind.
    CQueryJoyalBeanProtocolHandler m_beans;
    CQueryNewEcSysProtocolHandler m_ecSystem;
    CQueryECInfoProtocolHandler m_ecInfo;
    CQueryBackgroundProtocolHandler m_background;
    CQueryPlayerDetailProtocolHandler m_playerDetail;
    CQueryVipNickProtocolHandler m_vipNick;
    CBuyItemProtocolHandler m_buy;
    CUnLockProtocolHandlerImp m_unlock;
    CMissionLoginProtocolHandler m_missionLogin;
    CMissionLogoutProtocolHandler m_missionLogout;
    CFetchMissionStatusProtocolHandler m_missionStatus;
    CSubmitMissonProtocolHandler m_missionSubmit;
    CNotifyMissionCompleteProtocolHandler m_missionComplete;
};

}  // namespace LxGame
