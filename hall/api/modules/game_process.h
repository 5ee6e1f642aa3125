// The state of the game at the table as the hall SDK sees it, and the game's way of sending to the table server.
#pragma once

#include <cstdint>
#include <ctime>

#include "hall/api/modules/msg_channel.h"

namespace LxGame {

enum class GAME_STATUS : int32_t {
    None = -100,
    Authenticating = -2,
    InLobby = -1,
    Waiting = 0,
    CountDown = 1,
    Starting = 2,
    Running = 3,
    Finished = 4,
};

class IGameProcess : public IGameObject, public IEventProducer {
public:
    static constexpr uint32_t kModuleId = kGameProcessModuleId;

    virtual bool Initialize(enmAuthType type) = 0;
    // False, and no event, for a change that is not allowed.
    virtual bool SetGameState(GAME_STATUS state) = 0;
    virtual GAME_STATUS GetGameState() const = 0;
    virtual int32_t GetGameContinueRounds() const = 0;
    // Sends as many bytes as the message's head states. A main id below kFirstGameMainId is refused.
    virtual void SendGameMessage(MsgBytes message) = 0;
    virtual int32_t GetSceneID() const = 0;
    // Whether a list of scene ids, split at spaces, commas and tabs, holds the scene or the wildcard -1.
    virtual bool IsSceneIDInStr(const char* list, int scene) const = 0;
    // Year, month, day, hour, minute and second in local time, as seconds since the epoch; -1 without a year.
    virtual time_t CfgDateStr2Int(const char* text, const char* delimiters) const = 0;
    // Hour, minute and second, as seconds since midnight; -1 without an hour.
    virtual time_t CfgTimeStr2Int(const char* text, const char* delimiters) const = 0;
    // A local time as the table server's clock would show it.
    virtual time_t GetSOTime(time_t localTime) const = 0;
};

class IGameProcessEvent : public IEvent {
public:
    static constexpr uint32_t kEventId = kGameProcessEventId;
    virtual void OnGameInitialize() {}
    virtual void OnNotifyBaseInfo(MsgBytes /*message*/) {}
    virtual void OnGameStart() {}
    // The message holds at least a TCMD_NOTIFY_GAME_END.
    virtual void OnGameEnd(MsgBytes /*message*/) {}
    virtual void OnPostGameEnd() {}
    virtual void OnGameStateChanged(GAME_STATUS /*from*/, GAME_STATUS /*to*/) {}
    virtual void OnBeginCountDown(uint32_t /*value*/) {}
    virtual void OnCancelCountDown() {}
};

class IGameProcessBaseInfoEvent : public IEvent {
public:
    static constexpr uint32_t kEventId = kGameProcessBaseInfoEventId;
    virtual void OnProcessBaseInfo(MsgBytes /*message*/) {}
};

class IPostGameEndEvent : public IEvent {
public:
    static constexpr uint32_t kEventId = kPostGameEndEventId;
    virtual void OnGameEndReason(int /*reason*/) {}
};

}  // namespace LxGame
