// The one interface through which the screens and the game's own modules reach the game logic. Main thread only.
// No request reports failure: one that lacks the hall module it needs does nothing.
#pragma once

#include <cstdint>
#include <string_view>

#include "game/round/messages/game_message.h"
#include "game/round/records/chairs.h"
#include "hall/api/game_command.h"
#include "hall/api/statistic_info.h"

namespace LxGame {
class IGameProcess;
class IUserManager;
}  // namespace LxGame

using GAME_CMD_DATA = LxGame::tagCmdMessageToGame;

namespace KT4PDDZ_NAMESPACE {

class CClock;
class CEvtProcesser;
class CGameInfoMgr;
class CSoundMgr;
class CUserInfoMgr;

// Hears every game message that the hub does not handle itself.
class IGameMessageListener {
public:
    virtual void OnGameMessage(const GameMessage& message) = 0;

protected:
    ~IGameMessageListener() = default;
};

class IOtherMsgListener {
public:
    virtual void OnOtherMessage(const GAME_CMD_DATA& command) = 0;

protected:
    ~IOtherMsgListener() = default;
};

// Hears the messages that belong to the hall SDK.
class ISDKEvtListener {
public:
    virtual void OnSDKEvent(const GameMessage& message) = 0;

protected:
    ~ISDKEvtListener() = default;
};

// The ids of the three play buttons, which are also their node tags.
enum PlayButton : int { kButtonPlay = 2057, kButtonPass = 2058, kButtonHint = 2059 };

inline constexpr int kTypedChatLine = -1;  // the phrase index of a line without voice

class IGameLogic {
public:
    // The slot order is fixed: a new operation goes at the end.
    virtual CEvtProcesser* GetEvtProcesser() = 0;
    virtual CClock* GetClock() = 0;
    virtual CSoundMgr* GetSoundMgr() = 0;
    virtual CUserInfoMgr* GetUserInfoMgr() = 0;
    virtual CGameInfoMgr* GetGameInfoMgr() = 0;
    // The hall's modules are null before start-up and after shutdown.
    virtual LxGame::IUserManager* GetUserMgr() = 0;
    virtual LxGame::IGameProcess* GetGameProcess() = 0;

    // Hooks for a malformed message and for an inconsistency; the caller drops the message or the act.
    virtual void OnErrorMsg(const LxGame::TCMD_HEADER& message, const char* where, long code) = 0;
    virtual void OnErrorLogic(const char* text, long code) = 0;

    // Listeners are called in the order of registration; registering twice counts once.
    virtual void RegOtherMessageListener(IOtherMsgListener& listener) = 0;
    virtual void UnRegOtherMessageListener(IOtherMsgListener& listener) = 0;
    virtual void RegGameMessageListener(IGameMessageListener& listener) = 0;
    virtual void UnRegGameMessageListener(IGameMessageListener& listener) = 0;
    virtual void RegSDKEvtListener(ISDKEvtListener& listener) = 0;
    virtual void UnRegSDKEvtListener(ISDKEvtListener& listener) = 0;

    virtual void SendSDKGameMsg(LxGame::MsgBytes message) = 0;
    virtual void SendGameMsg(LxGame::MsgBytes message) = 0;
    virtual void SendChatMsg(LxGame::MsgBytes message) = 0;
    virtual void SendOtherMsg(long type, LxGame::MsgBytes message) = 0;

    // Forgets the hand and keeps the players.
    virtual void InitBeforeDeal() = 0;
    virtual bool IsLocalChair(Chair chair) = 0;
    virtual bool IsViewChairEnemy(ViewChair view) = 0;
    virtual bool IsViewChairDizhu(ViewChair view) = 0;
    virtual Chair GetChairPreTurn(Chair chair) = 0;
    virtual Chair GetChairNextTurn(Chair chair) = 0;

    virtual void OnPause() = 0;
    virtual void OnResume() = 0;
    virtual void Initialize() = 0;
    virtual void Finalize() = 0;

    // The account number is decimal text; the flags are those of the hall's login.
    virtual void Login(const char* account, const char* password, unsigned flags) = 0;
    virtual void LoginOut() = 0;
    // The local deal animation is over.
    virtual void DealEnd() = 0;
    virtual void CancelLogin() = 0;
    virtual void SendVerifyCode(const char* code) = 0;
    virtual void RefreshVerifyCode() = 0;
    virtual void RequsetEnterGame(int sceneId) = 0;
    virtual void RequestExitGame() = 0;
    // The table's own leaving after a lost link, which enters the room again at once.
    virtual void RequestExitToEnterAgain() = 0;
    virtual void ReportStatisticInfo(tagStatisticInfo* info) = 0;
    virtual void SetGameReady() = 0;
    virtual void StartGame() = 0;
    virtual void TrusteeRequest() = 0;
    virtual void TrusteeCancelRequesr() = 0;
    virtual void RecommandJumpRequest() = 0;
    virtual void RecommandJumpCancelRequest() = 0;
    virtual void RecommandJumpActAccept() = 0;
    virtual void RecommandJumpActClose() = 0;
    virtual void MingpaiRequest() = 0;
    virtual void ChangeTableRequest() = 0;
    virtual void DoChangeTable() = 0;
    // Says a stock phrase or a typed line. The text is GBK.
    virtual void SendSoundRequest(int phraseIndex, std::string_view text) = 0;
    virtual void CallRequest(bool call) = 0;
    // `button` is a PlayButton.
    virtual void GiveCard(int button) = 0;
    virtual void RiseRequest(bool rise) = 0;
    virtual void RobRequest(bool rob) = 0;

    // The order service knows the goods by their index: the three values in between are not used.
    virtual void RequestBuy(int goodsIndex, float price, bool flag, unsigned count, uint32_t uin) = 0;
    virtual void RequestMoneyByUserID(uint32_t uin) = 0;
    virtual void RequestVipInfoByUserID(uint32_t uin) = 0;
    virtual void RequestUserDetails(uint32_t uin) = 0;
    // Always asks for the local player's items, whatever the account.
    virtual void RequestUserBgDetails(uint32_t uin) = 0;
    virtual void ResFetchMissionStatus() = 0;
    virtual void ResSubmitMisson() = 0;

    // True when the hall could not start because a file that it needs is missing or damaged (the log names it): no
    // login can succeed.
    virtual bool HasDamagedFiles() = 0;
    // Makes the access proxy's link again, when the hall has given it up and not made it since.
    virtual void ConnectProxyAgain() = 0;
    // The hall has given up the access proxy's link, and not made it since.
    virtual bool IsProxyGivenUp() const = 0;

protected:
    ~IGameLogic() = default;
};

}  // namespace KT4PDDZ_NAMESPACE
