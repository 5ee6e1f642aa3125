// The hall core. Owns the hall's modules and timers, drives the sequence from the account login to a seat, and relays
// what happens to its owner. Its operations are spread over nox_hall_imp.cpp (life cycle and timers), hall_relays.cpp,
// login_sequence.cpp (login and directory), proxy_redial.cpp (the proxy's link), room_sequence.cpp (quick game, room
// and table) and web_services.cpp.
#pragma once

#include "hall/api/nox_hall.h"
#include "hall/api/timer_manager.h"
#include "hall/api/user_detail_manager.h"
#include "hall/core/hall_modules.h"
#include "hall/core/proxy/game_hall_protocol_manager.h"
#include "hall/core/room/main_svr_protocol_manager.h"
#include "hall/core/web/profile_client.h"
#include "hall/core/web/public_key_client.h"
#include "hall/core/web/safe_login_client.h"
#include "hall/core/web/token_client.h"

namespace LxGame {

class IStatisticInfoCollector;

enum class HallStatus {
    Idle = 0,
    ConnectingToProxy = 1,
    RoomList = 2,
    QuickGameAsked = 3,
    InRoom = 4,
    Matching = 5,
    Seated = 6,
};

class CNoxHallImp final : public INoxHall,
                          public IEventImpl<IGameHallProtocolManagerEvent>,
                          public IEventImpl<IMainSvrProtocolManagerEvent>,
                          public IEventImpl<IHallUserDetailInfoManagerEvent>,
                          public ITimerEventHandler,
                          public DownloadTKAccessTokenObserver,
                          public DownloadPublicKeyObserver,
                          public TKBatchDownloadUserInfoObserver {
public:
    ~CNoxHallImp() override { Unitialize(); }

    HallStatus GetStatus() const { return m_nStatus; }
    IStatisticInfoCollector* GetStatisticInfoCollector() const;
    void CallGameUICmd(eumCALLGAMEUICMD command, const std::string& text);

    bool Initialize(int16_t gameId, ITimerManager* timers) override;
    void Unitialize() override;
    void Update() override;
    void SetHallEvent(INoxHallEventToGame* sink) override { m_sink = sink; }
    void SetLumoSelfInfo(ILumoSelfInfo* account) override;
    void SetGamePtr(INoxGame* game) override;
    INoxGameSite* GetGameSite() override;

    void SetGameID(int16_t gameId) override;
    int16_t GetGameID() const override { return m_gameId; }
    int GetVersion() const override { return 1; }
    int GetChannelID() const override { return m_channelId; }
    void SetChannelID(int channelId) override { m_channelId = channelId; }
    void SetGameParam(uint32_t param) override { m_gameParam = param; }
    uint32_t GetGameParam() const override { return m_gameParam; }
    void SetPlatformName(const char* name) override { m_platformName = name ? name : ""; }
    const char* GetPlatformName() const override { return m_platformName.c_str(); }
    int GetClientType() const override;
    void SetSceneIndex(uint32_t index) override { m_sceneIndex = index; }
    uint32_t GetSceneIndex() const override { return m_sceneIndex; }
    void SetVistroCapability(int bits) override { m_capabilities |= bits; }
    int GetVistroCapability() const override { return m_capabilities; }
    std::string GetUpgradeUrl() const override;

    void OnAuthBegin() override;
    void OnAuthSuccess(bool verifyShown) override;
    void OnAuthFailure(bool verifyShown) override;
    void ConnectToVarroSvr(bool byDefaultAddress) override;
    void RequestDirInfo() override;
    void RequestGameOnlineNumber(int16_t gameId) override;
    void CancelLoginProcess() override;
    void Exit() override;

    bool CheckCanEnterRoom() override;
    bool EnterGame(uint32_t sceneId) override;
    bool QueryLockInfo() override;
    bool IsReConnecting() const override;
    void OnStartGame() override;
    void OnExitGame(long value) override;
    void OnEndGame() override;

    void EnterInterrupt() override;
    void LeaveInterrupt() override;
    bool IsInInterrupt() const override { return m_inInterrupt; }
    void PauseEvent() override;
    void RestoreEvent() override;

    char GetLumoGender() const override;
    uint8_t GetLumoNickLen() const override;
    const char* GetLumoNickName() const override;
    int16_t GetFaceID() const override;
    std::vector<uint8_t> GetST() const override;
    bool QueryHallUserDetail(int kinds, uint32_t uin) override;
    const HallUserDetailInfo* GetSelfUserDetailInfo() const override;
    bool RequestBuy(tagBuyItemRequest* request) override;
    void ResFetchMissionStatus() override;
    void ResSubmitMisson() override;
    void ReportGameUserActionStatisticInfo(const OssStdGameUserActionStatisticInfo* info) override;
    void ReportStatisticInfo(const tagStatisticInfo* info) override;

    std::string GetCGIHost() const override;
    void SetCGICookieParam(const char* cookie) override;
    std::string GetCGICookieParam() const override { return m_cgiCookie; }
    void SetLoginFromTalvix() override { m_loginFromMessenger = true; }
    bool IsLoginFromTalvix() const override { return m_loginFromMessenger; }
    uint32_t GetAccountFromCGI() const override;
    void RequestPublicKey() override {}

    // The web services.
    void InitZRTStatisticReport(bool test, int appId, const char* prefix) override;
    void RequestSafeLoginCgi(const char* a1, const char* a2, const char* a3) override;
    std::string GetBase64SKey() const override;
    void SetTKOpenID(const char* openId) override;
    void SetTKAccessToken(const char* accessToken) override;
    void AccessTKToken(const char* appId, const char* code) override;
    void AccessTKToken(const char* body) override;
    void RefreshTKToken(const char* appId, const char* refreshToken) override;
    void RefreshTKToken(const char* body) override;
    const _RspAccountFromCgi& GetWebAccount() const { return m_RspAccountFromCgi; }
    // Sixteen letters, digits and underscores that follow from the current second: not fit for a secret.
    static std::string GenRandomString();

private:
    using Sink = INoxHallEventToGame;

    struct Timer {
        uint32_t id;
        uint32_t milliseconds;
    };
    static constexpr Timer kProxyConnectTimer{101, 5000};
    static constexpr Timer kBaseInfoTimer{104, 20000};
    static constexpr Timer kStuffTimer{105, 20000};
    static constexpr Timer kSelfDetailTimer{106, 20000};
    static constexpr Timer kQuickGameTimer{107, 20000};
    static constexpr Timer kHeartbeatTimer{115, 30000};
    static constexpr Timer kOnlineNumberTimer{116, 60000};
    static constexpr Timer kTryConnectTimer{121, 200};
    static constexpr Timer kRedialTimer{118, 1000};  // a dial put off after a link that was dropped at once
    static constexpr Timer kBuyTimer{123, 15000};

    // Failure codes of the core's own.
    static constexpr int kRequestTimedOut = -1;
    static constexpr int kConnectTimedOut = -5;
    static constexpr int kLinkClosedByPeer = -3;  // the transport's end of stream
    // A proxy link that ends this soon after it was made was dropped as it was taken.
    static constexpr uint32_t kShortLinkMs = 1000;

    template <class Callback, class... Args>
    void Tell(Callback callback, Args&&... args) {
        if (m_sink) (m_sink->*callback)(std::forward<Args>(args)...);
    }
    void ShowMessage(const std::string& text) { CallGameUICmd(eumCALLGAMEUICMD::Message, text); }
    void StartTimer(Timer timer);
    void StopTimer(Timer timer);
    void OnTimer(uint32_t id) override;
    void SendHeartbeat();
    void BeginOperation();
    int OperationTime() const;
    bool IsInRoom() const { return m_nStatus >= HallStatus::InRoom; }

    // The proxy's link: proxy_redial.cpp.
    void ConnectToVarro(bool byDefaultAddress);
    bool JoinDial(bool byDefaultAddress);
    bool PutOffDial(bool byDefaultAddress);
    void PutOffDialASecond(bool byDefaultAddress);
    void DialPutOff();
    void RetryOrGiveUpConnectProxy(int error);
    void RetryConnectProxy();
    void GiveUpConnectProxy(int error);
    void EndConnectProxy(int error);
    void ReportConnectProxyFailure(int error);

    // The directory.
    void ListenToProxy(IGameHallProtocolManager& proxy);
    void TrySetRoomListdStatus();
    void CheckToNotifyGameSceneOnline();
    void OnRspLumoBaseInfoFailed(int code);
    void OnRspSelfDetailInfoFailed(int code);
    void OnRspStuffFailed(int code);
    void OnConnectProxySuccess() override;
    void OnConnectProxyFailed(int error) override;
    void OnConnectProxyDisconnect() override;
    void OnResponseLumoBaseInfo(int result, const _tagLumoBaseInfo& info) override;
    void OnResponsepMainSvrListInfo(common::ByteView list) override;
    void OnResponseGamePrivateCfg() override;
    void OnResponseSceneOnlineInfo(std::span<const _tagSceneOnlineNode> scenes) override;
    void OnResponseSelfDetailInfo(bool ok, const HallUserDetailInfo* detail) override;

    // Plain relays.
    void OnResponseGameMissionCfg() override;
    void OnResponseBuyResult(int result) override;
    void OnResponseFetchMissionStatus(const _CRspFetchMissionStatus& answer) override;
    void OnResponseSubmitMisson(const _CRspSubmitMisson& answer) override;
    void OnResponseMissionComplete(const _CNotifyMissionComplete& notice) override;
    void OnResponseQuery(int kind, bool ok, uint32_t uin, const UserQueryAnswer& answer) override;

    // From the quick game to the table.
    bool CanStartEntry() const;
    uint32_t SceneAsked(uint32_t sceneId) const;
    void StartRequestQuickGame();
    void StartConnectMainSvr();
    void OnRspQuickGameFailed(int code);
    void ReturnToRoomList();
    void EndEntryUnderWay();
    void RefuseRoomEntry(int16_t result);
    bool IsVip() const;
    void OnResponseQuickGame(const _tagRspQuickGameInfo& answer) override;
    void OnUnlockBeanSucc(int16_t) override { StartRequestQuickGame(); }
    void OnUnlockBeanFail(int16_t, enmUnLockBeamErr reason) override;
    void OnConnectMainSvrSuccess() override;
    void OnConnectMainSvrFailed(int code) override;
    void OnConnectMainSvrDisconnect() override;
    void OnLoginMainSvrFailed(int) override { ReturnToRoomList(); }
    void OnEnterRoomSuccess() override;
    void OnEnterRoomFailed(const tagResponseEnterRoomParam* answer) override;
    void OnRoomLocked(int16_t type, int16_t serverId, int16_t roomId) override;
    void OnSynRoomInfoSuccess() override;
    void OnSynRoomInfoFailed(int) override { ReturnToRoomList(); }
    void OnSitDownSuccess() override;
    void OnSitDownFailed(int code) override;
    void OnSitDownMatching() override;
    void OnLeaveTable() override;
    void OnLeaveRoom() override;
    void OnReplaySuccess() override;
    void OnReplayFailed(int code) override;
    void OnRouteFailed(unsigned) override {}
    void OnStartReconnect() override;
    void OnEndReconnect(unsigned long result) override;

    // The web clients' answers.
    void OnHttpReceive(const std::string& safeLoginAnswer);
    void NotifyEvent(WebResult result, int code, const _DownloadTKAccessTokenResponse& response) override;
    void NotifyEvent(WebResult result, int code, const _TKBatchDownloadUserInfoResponse& response) override;
    void NotifyPubKeyEvent(WebResult, int, const _DownloadPublicKey&) override {}
    void AcceptToken(const _DownloadTKAccessTokenResponse& token);
    void AcceptProfile(const _TKUserInfo& profile);
    void ReleaseWebClients();

    HallModules m_modules;
    ITimerManager* m_timers = nullptr;
    Sink* m_sink = nullptr;
    INoxGame* m_game = nullptr;

    int16_t m_gameId = 0;
    int m_channelId = 0;
    uint32_t m_gameParam = 0;
    uint32_t m_sceneIndex = 0;
    int m_capabilities = 128;
    std::string m_platformName;
    std::string m_cgiCookie;
    bool m_loginFromMessenger = false;
    bool m_inInterrupt = false;

    HallStatus m_nStatus = HallStatus::Idle;
    bool m_connectAfterLogin = true;
    bool m_loginCancelled = false;
    bool m_roomListReached = false;  // by the current login
    uint32_t m_operationStart = 0;
    uint32_t m_sceneId = 0;                   // asked for by the last EnterGame
    tagResponseEnterRoomParam m_lastRefusal;  // says where the beans are locked

    // The proxy's link, made and made again: the rule is at the head of proxy_redial.cpp.
    struct ProxyRedial {
        int attempts = 0;                  // of the connect under way, up to three
        bool autoConnect = true;           // a connect attempt also starts the connect time-out
        bool givingUp = false;             // while a connect given up tells the owner that the link is lost
        bool lastDial = false;             // the owner's dial at a give-up: its failure ends the connect quietly
        std::optional<uint32_t> linkedAt;  // while the link is up
        uint32_t droppedAt = 0;
        int shortLinks = 0;             // dropped as they were taken, one after another
        bool byDefaultAddress = false;  // for the dial that timer 118 puts off
        bool retryPutOff = false;       // that dial is a retry of a refused connect
    };
    ProxyRedial m_redial;
    bool m_roomAssigned = false;  // the quick game of the entry under way has been answered

    // Which answers of the directory request have come.
    bool m_bGetSceneOnlineRsp = false;
    bool m_bGetGamePrivateCfgRsp = false;
    bool m_bGetMainSvrListRsp = false;
    bool m_bGetLumoBaseInfoRsp = false;
    bool m_bGetSelfDetailInfoRsp = false;

    _RspAccountFromCgi m_RspAccountFromCgi;
    std::optional<SafeLoginClient> m_safeLoginClient;
    std::optional<DownloadTKAccessToken> m_tokenClient;
    std::optional<TKBatchDownloadUserInfo> m_profileClient;
    std::optional<DownloadPubKey> m_publicKeyClient;
};

}  // namespace LxGame
