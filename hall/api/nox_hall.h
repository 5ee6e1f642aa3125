// The hall core as its owner, the hall facade, and the hall's modules see it. One per process; main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "hall/api/buy_item.h"
#include "hall/api/nox_hall_event.h"
#include "hall/api/statistic_info.h"

namespace LxGame {

class ILumoSelfInfo;
class INoxGame;
class INoxGameSite;
class ITimerManager;

// The game parameter: the low four bits name the game's currency, the others are switches.
inline constexpr uint32_t kGameParamMoneyMask = 0xF;
inline constexpr uint32_t kGameParamBackgrounds = 0x100;  // the login also fetches the owned items
inline constexpr uint32_t kGameParamAutoSitDown = 0x200;
inline constexpr uint32_t kGameParamAutoReady = 0x400;

enum class MoneyKind { None = 0, JoyalBean = 2, EcSystem = 3 };

constexpr MoneyKind MoneyKindOf(uint32_t gameParam) {
    return static_cast<MoneyKind>(gameParam & kGameParamMoneyMask);
}

class INoxHall {
public:
    virtual ~INoxHall() = default;

    virtual bool Initialize(int16_t gameId, ITimerManager* timers) = 0;
    virtual void Unitialize() = 0;
    // One pass over the connections. All socket work and every event it causes happen inside this call.
    virtual void Update() = 0;

    // Borrowed, all three.
    virtual void SetHallEvent(INoxHallEventToGame* sink) = 0;
    virtual void SetLumoSelfInfo(ILumoSelfInfo* account) = 0;
    virtual void SetGamePtr(INoxGame* game) = 0;
    virtual INoxGameSite* GetGameSite() = 0;

    // Facts about the game and the client.
    virtual void SetGameID(int16_t gameId) = 0;
    virtual int16_t GetGameID() const = 0;
    virtual int GetVersion() const = 0;
    virtual int GetChannelID() const = 0;
    virtual void SetChannelID(int channelId) = 0;
    virtual void SetGameParam(uint32_t param) = 0;
    virtual uint32_t GetGameParam() const = 0;
    virtual void SetPlatformName(const char* name) = 0;
    virtual const char* GetPlatformName() const = 0;
    virtual int GetClientType() const = 0;
    virtual void SetSceneIndex(uint32_t index) = 0;
    virtual uint32_t GetSceneIndex() const = 0;
    virtual void SetVistroCapability(int bits) = 0;  // adds to the bits already set
    virtual int GetVistroCapability() const = 0;
    virtual std::string GetUpgradeUrl() const = 0;

    // From the account login to the room list.
    virtual void OnAuthBegin() = 0;
    virtual void OnAuthSuccess(bool verifyShown) = 0;
    virtual void OnAuthFailure(bool verifyShown) = 0;
    virtual void OnAuthSuccessFromTK(const char*, const char*, const char*) {}
    virtual void ConnectToVarroSvr(bool byDefaultAddress) = 0;
    virtual void RequestDirInfo() = 0;
    virtual void RequestGameOnlineNumber(int16_t gameId) = 0;
    virtual void CancelLoginProcess() = 0;
    virtual void Exit() = 0;

    // Rooms and games.
    virtual bool CheckCanEnterRoom() = 0;
    virtual bool EnterGame(uint32_t sceneId) = 0;  // 0: the scene played last
    virtual bool QueryLockInfo() = 0;
    virtual bool IsReConnecting() const = 0;
    virtual void OnStartGame() = 0;
    virtual void OnExitGame(long value) = 0;
    virtual void OnEndGame() = 0;

    // The app goes to the background and comes back. While paused, received packets are held.
    virtual void EnterInterrupt() = 0;
    virtual void LeaveInterrupt() = 0;
    virtual bool IsInInterrupt() const = 0;
    virtual void PauseEvent() = 0;
    virtual void RestoreEvent() = 0;

    // The player.
    virtual char GetLumoGender() const = 0;
    virtual uint8_t GetLumoNickLen() const = 0;
    virtual const char* GetLumoNickName() const = 0;  // GBK
    virtual int16_t GetFaceID() const = 0;
    virtual std::vector<uint8_t> GetST() const = 0;                 // the login signature
    virtual bool QueryHallUserDetail(int kinds, uint32_t uin) = 0;  // `UserQueryKind` bits
    virtual const HallUserDetailInfo* GetSelfUserDetailInfo() const = 0;
    virtual bool RequestBuy(tagBuyItemRequest* request) = 0;
    virtual void ResFetchMissionStatus() = 0;
    virtual void ResSubmitMisson() = 0;

    virtual void ReportGameUserActionStatisticInfo(const OssStdGameUserActionStatisticInfo* info) = 0;
    virtual void ReportStatisticInfo(const tagStatisticInfo* info) = 0;
    virtual void InitZRTStatisticReport(bool test, int appId, const char* prefix) = 0;

    // Web services and the login through the messenger app.
    virtual std::string GetCGIHost() const = 0;
    virtual void SetCGICookieParam(const char* cookie) = 0;
    virtual std::string GetCGICookieParam() const = 0;
    virtual void SetLoginFromTalvix() = 0;
    virtual bool IsLoginFromTalvix() const = 0;
    virtual uint32_t GetAccountFromCGI() const = 0;
    virtual std::string GetBase64SKey() const = 0;
    virtual void RequestPublicKey() = 0;
    virtual void RequestSafeLoginCgi(const char* a1, const char* a2, const char* a3) = 0;
    virtual void SetTKOpenID(const char* openId) = 0;
    virtual void SetTKAccessToken(const char* accessToken) = 0;
    virtual void AccessTKToken(const char* appId, const char* code) = 0;
    virtual void AccessTKToken(const char* body) = 0;
    virtual void RefreshTKToken(const char* appId, const char* refreshToken) = 0;
    virtual void RefreshTKToken(const char* body) = 0;
};

extern "C" {
// Creates the core on the first call.
INoxHall* GetNoxHallInstance();
void ReleaseNoxHall();
}

// The one way in which a hall module shows a text (UTF-8) to the player.
void CallGameUICmd(eumCALLGAMEUICMD command, const std::string& text);

}  // namespace LxGame
