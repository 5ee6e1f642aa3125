// The hall facade: the one object through which the game drives the account login and the hall core.
// An operation whose strategy or core is missing does nothing and answers 0, null or an empty text.
#pragma once

#include <string>
#include <vector>

#include "hall/api/login/remembered_accounts.h"
#include "hall/api/modules/module_registry.h"
#include "hall/api/nox_hall.h"
#include "hall/api/sdk_hall_event.h"

namespace LxGame {

class ITablePlayerManager;

// Defined by the hall core; null while the core is not running.
ITablePlayerManager* GetTablePlayerManager();

class ISDKHall : public IGameObject, public IEventProducer {
public:
    static constexpr uint32_t kModuleId = kSDKHallModuleId;

    // Starts the hall and its pump. The timer proxy must have its timer manager by now. False also when the hall core
    // could not start, which leaves it running with what did.
    virtual bool Initialize(int16_t gameId) = 0;
    virtual void Finalize() = 0;

    // The account login; `flags` are the kLogin... bits. The outcome arrives as an ISDKHallEvent.
    virtual void Login(const char* account, const char* password, uint32_t flags) = 0;
    virtual void CancelLogin() = 0;
    virtual void Logout() = 0;
    virtual void AuthWithAccount() = 0;
    virtual void SendVerifyCode(const char* code) = 0;
    virtual void RefreshVerifyCode() = 0;
    virtual IAuthRemeberUserInfo* GetAuthRemeberUserInfo() = 0;
    virtual bool SetUserAccoutEncryptKey(const char* key, int len) = 0;
    // The support page for the logged-in account; valid until the next call.
    virtual const char* GetSupportUrl(int fid) = 0;

    virtual ITablePlayerManager* GetTablePlayerManager() = 0;

    // The rest is the hall core's; see INoxHall.
    virtual void SetGamePtr(INoxGame* game) = 0;
    virtual INoxGameSite* GetGameSite() = 0;
    virtual void SetGameID(int16_t gameId) = 0;
    virtual int16_t GetGameID() const = 0;
    virtual int GetHallVersion() const = 0;
    virtual void SetGameParam(uint32_t param) = 0;
    virtual uint32_t GetGameParam() const = 0;
    virtual void SetPlatformName(const char* name) = 0;
    virtual const char* GetPlatformName() const = 0;
    virtual void SetChannelID(int channelId) = 0;
    virtual int GetChannelID() const = 0;
    virtual void SetVistroCapability(int bits) = 0;
    virtual std::string GetUpgradeUrl() const = 0;

    virtual void ConnectToVarro(bool byDefaultAddress) = 0;
    virtual void RequestDirInfo() = 0;
    virtual void RequestGameOnlineNumber(int16_t gameId) = 0;
    virtual void Exit() = 0;

    virtual bool EnterGame(uint32_t sceneId) = 0;
    virtual bool QueryLockInfo() = 0;
    virtual void OnStartGame() = 0;
    virtual void OnExitGame(long value) = 0;
    virtual void OnEndGame() = 0;

    virtual void EnterInterrupt() = 0;
    virtual void LeaveInterrupt() = 0;
    virtual void PauseEvent() = 0;
    virtual void RestoreEvent() = 0;

    virtual char GetLumoGender() const = 0;  // 'N' without a core
    virtual uint8_t GetLumoNickLen() const = 0;
    virtual const char* GetLumoNickName() const = 0;
    virtual int16_t GetFaceID() const = 0;  // -1 without a core
    virtual std::vector<uint8_t> GetST() const = 0;
    virtual bool QueryHallUserDetail(int kinds, uint32_t uin) = 0;
    virtual const HallUserDetailInfo* GetSelfUserDetailInfo() const = 0;
    virtual bool RequestBuy(tagBuyItemRequest* request) = 0;
    virtual void ResFetchMissionStatus() = 0;
    virtual void ResSubmitMisson() = 0;

    virtual void ReportGameUserActionStatisticInfo(const OssStdGameUserActionStatisticInfo* info) = 0;
    virtual void ReportStatisticInfo(const tagStatisticInfo* info) = 0;
    virtual void InitZRTStatisticReport(bool test, int appId, const char* prefix) = 0;

    virtual std::string GetCGIHost() const = 0;
    virtual void SetCGICookieParam(const char* cookie) = 0;
    virtual uint32_t GetAccountFromCGI() const = 0;
    virtual std::string GetBase64SKey() const = 0;
    virtual void RequestPublicKey() = 0;
    virtual void SetTKOpenID(const char* openId) = 0;
    virtual void SetTKAccessToken(const char* accessToken) = 0;
    virtual void AccessTKToken(const char* appId, const char* code) = 0;
    virtual void AccessTKToken(const char* body) = 0;
    virtual void RefreshTKToken(const char* appId, const char* refreshToken) = 0;
    virtual void RefreshTKToken(const char* body) = 0;
};

}  // namespace LxGame
