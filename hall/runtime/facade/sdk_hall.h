// The hall facade: stands between the game, the login strategy and the hall core, and pumps the last two.
#pragma once

#include <string>

#include "hall/api/modules/module_impl.h"
#include "hall/api/modules/timer_manager_proxy.h"
#include "hall/api/sdk_hall.h"

namespace LxGame {

class CSDKHall : public TEventProducerImpl<TModuleImpl<ISDKHall, CSDKHall>>,
                 public TEventImpl<ITimerManagerProxyEvent>,
                 public IAuthEventHandler,
                 public INoxHallEventToGame {
public:
    static constexpr uint32_t kPumpTimerId = 100000;
    static constexpr uint32_t kPumpIntervalMs = 50;

    bool Initialize(int16_t gameId) override;
    // As Initialize, over the given strategy and core. The caller keeps them alive until Finalize has returned;
    // Finalize releases only the process's own strategy and core.
    bool InitializeWith(int16_t gameId, IVSLogin* login, INoxHall* core);
    void Finalize() override;
    void OnTimer(uint32_t id) override;

    // From the game to the login strategy and the accounts.
    void Login(const char* account, const char* password, uint32_t flags) override;
    void CancelLogin() override;
    void Logout() override;
    void AuthWithAccount() override;
    void SendVerifyCode(const char* code) override;
    void RefreshVerifyCode() override;
    IAuthRemeberUserInfo* GetAuthRemeberUserInfo() override;
    bool SetUserAccoutEncryptKey(const char* key, int len) override;
    const char* GetSupportUrl(int fid) override;

    // From the login strategy to the game and the core.
    void ConnectRet(bool ok) override;
    void AuthSuccess(bool verifyShown) override;
    void AuthFailure(bool networkError, const char* text, bool verifyShown) override;
    void AuthVerifyCode(const VerifyCodeData* data) override;
    void AuthSuccessFromTK(const char* first, const char* second, const char* third) override;

    // From the game to the core.
    ITablePlayerManager* GetTablePlayerManager() override;
    void SetGamePtr(INoxGame* game) override;
    INoxGameSite* GetGameSite() override;
    void SetGameID(int16_t gameId) override;
    int16_t GetGameID() const override;
    int GetHallVersion() const override;
    void SetGameParam(uint32_t param) override;
    uint32_t GetGameParam() const override;
    void SetPlatformName(const char* name) override;
    const char* GetPlatformName() const override;
    void SetChannelID(int channelId) override;
    int GetChannelID() const override;
    void SetVistroCapability(int bits) override;
    std::string GetUpgradeUrl() const override;

    void ConnectToVarro(bool byDefaultAddress) override;
    void RequestDirInfo() override;
    void RequestGameOnlineNumber(int16_t gameId) override;
    void Exit() override;

    bool EnterGame(uint32_t sceneId) override;
    bool QueryLockInfo() override;
    void OnStartGame() override;
    void OnExitGame(long value) override;
    void OnEndGame() override;

    void EnterInterrupt() override;
    void LeaveInterrupt() override;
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
    void InitZRTStatisticReport(bool test, int appId, const char* prefix) override;

    std::string GetCGIHost() const override;
    void SetCGICookieParam(const char* cookie) override;
    uint32_t GetAccountFromCGI() const override;
    std::string GetBase64SKey() const override;
    void RequestPublicKey() override;
    void SetTKOpenID(const char* openId) override;
    void SetTKAccessToken(const char* accessToken) override;
    void AccessTKToken(const char* appId, const char* code) override;
    void AccessTKToken(const char* body) override;
    void RefreshTKToken(const char* appId, const char* refreshToken) override;
    void RefreshTKToken(const char* body) override;

    // From the core to the game.
    void OnConnDisconnect(eumCONNTYPE link) override;
    void OnConnectFailed(eumCONNTYPE link) override;
    void OnConnectRetry(eumCONNTYPE link, int attempts) override;
    void OnProxyConnect(bool connected) override;
    void OnGetLumoBaseInfoSuccess() override;
    void OnGetLumoBaseInfoFailed(int code) override;
    void OnGetSceneOnlineInfo() override;
    void OnGetGameOnlineNumber(const _tagGameOnlineNum* numbers) override;
    void OnGetGamePrivateCfgInfo() override;
    void OnGetGameMissionCfgInfo() override;
    void OnGetStuffSuccess() override;
    void OnGetStuffFailed(int code) override;
    void OnResponseSelfDetailInfo(bool ok, const HallUserDetailInfo* detail) override;
    void OnResponseQuery(int kind, bool ok, uint32_t uin, const UserQueryAnswer& answer) override;
    void OnEnterRoomSuccess() override;
    void OnEnterRoomFailed() override;
    void OnLeaveRoom() override;
    void OnSitDownSuccess() override;
    void OnSitDownFailed(int code) override;
    void OnSitDownMatching() override;
    void OnReplaySuccess() override;
    void OnReplayFailed() override;
    void OnStartReconnecting() override;
    void OnReconnectSuccess() override;
    void OnReconnectFailed() override;
    void OnCallGameUICmd(eumCALLGAMEUICMD command, const char* text) override;
    void OnUserMultiLogin() override;
    void OnResponseBuyResult(int result) override;
    void OnResponseFetchMissionStatus(const _CRspFetchMissionStatus* answer) override;
    void OnResponseSubmitMisson(const _CRspSubmitMisson* answer) override;
    void OnResponseMissionComplete(const _CNotifyMissionComplete* notice) override;
    void OnGetAccessToken(int errorCode, const char* openId, const char* accessToken, int expiresIn,
                          const char* refreshToken, int refreshExpiresIn) override;
    void OnGetSTResultFromCGI(int result) override;

private:
    IVSLogin* m_login = nullptr;
    INoxHall* m_core = nullptr;
    ITimerManagerProxy* m_timers = nullptr;
    std::string m_supportUrl;
};

}  // namespace LxGame
