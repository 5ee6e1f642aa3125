// The game process: turns the table server's SDK messages into changes of the game state and events for the game.
#pragma once

#include "hall/api/modules/game_process.h"
#include "hall/api/modules/module_impl.h"
#include "hall/api/modules/timer_manager_proxy.h"
#include "hall/api/users/user_manager.h"
#include "hall/runtime/modules/game_logger.h"

namespace LxGame {

// Declared ahead because the alias below names the class as a template argument before it is
// defined.
class CGameProcess;
class IConfigParser;

using CGameProcessInner = TEventProducerImpl<TModuleImpl<IGameProcess, CGameProcess>>;

// Created through the module registry, where InitLxSDKCreator enters it under its module id. It
// both listens and produces: message, user and timer events come in through the TEventImpl bases,
// and its own events go out through the producer base.
class CGameProcess final : public CGameProcessInner,
                           public TEventImpl<IGameMsgEvent>,
                           public TEventImpl<IUserManagerLocalUserInfoEvent>,
                           public TEventImpl<IUserManagerEvent>,
                           public TGameLogger<kGameProcessModuleId>,
                           public TEventImpl<ITimerManagerProxyEvent> {
public:
    bool Initialize(enmAuthType type) override;
    void Finalize() override;

    bool SetGameState(GAME_STATUS state) override;
    GAME_STATUS GetGameState() const override { return m_state; }
    // Starts at kFirstRound, so a caller that asks early gets 1 rather than 0.
    int32_t GetGameContinueRounds() const override { return m_continueRounds; }
    int32_t GetSceneID() const override { return m_sceneId; }
    time_t GetSOTime(time_t localTime) const override;

    void SendGameMessage(MsgBytes message) override;
    // The same for main ids below kFirstGameMainId; the others are refused.
    void SendGameSDKMessage(MsgBytes message);

    // A -1 in the list stands for every scene; a null or empty list matches none.
    bool IsSceneIDInStr(const char* list, int scene) const override;
    time_t CfgDateStr2Int(const char* text, const char* delimiters) const override;
    time_t CfgTimeStr2Int(const char* text, const char* delimiters) const override;

    // The message channel fires this, and never with an empty message.
    void OnGameSDKEvent(MsgBytes message) override;
    void OnLocalUserInfo(uint32_t uin) override;
    void OnLocalUserExit() override;
    void OnUserEnter(uint32_t uin, bool isPlayer) override;
    void OnUserExit(uint32_t uin) override;

private:
    static constexpr int32_t kFirstRound = 1;

    void OnBeginCountDown(MsgBytes message);
    void OnCancelCountDown();
    void OnGameStart();
    void OnGameEnd(MsgBytes message);
    void OnTableClosed();
    void OnSdkBaseInfo(MsgBytes message);
    void OnContinueRounds(MsgBytes message);

    void Send(MsgBytes message);
    int32_t ReadConfiguredVersion();

    IMsgChannel* m_channel = nullptr;
    // CMsgChannel::Initialize reads this through GetGameState and drops the messages it still
    // holds when the state is Finished.
    GAME_STATUS m_state = GAME_STATUS::None;
    enmAuthType m_authType = enmAuthType::None;
    int32_t m_continueRounds = kFirstRound;
    int32_t m_sceneId = 0;
    // The two clocks at the last SDK base info.
    time_t m_serverTime = 0;
    // Only the pair has meaning: the difference between the two is the offset between the clocks,
    // so both must be set at the same moment.
    time_t m_localTime = 0;
    IConfigParser* m_configParser = nullptr;
};

}  // namespace LxGame
