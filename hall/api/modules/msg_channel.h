// The pipe between the game and the hall for game, chat and other (command) messages, and the events it raises.
#pragma once

#include <cstdint>

#include "hall/api/game_message.h"
#include "hall/api/modules/event_producer.h"
#include "hall/api/modules/module_registry.h"

namespace LxGame {

class INoxGameSite;

enum class enmAuthType : int32_t {
    None = -1,
    Embedded = 0,  // the game carries the hall within itself
    Lobby = 1,     // a separate lobby started the game
};

class IMsgChannel : public IGameObject, public IEventProducer {
public:
    static constexpr uint32_t kModuleId = kMsgChannelModuleId;

    // From the hall to the game.
    virtual void OnGameMsg(int type, MsgBytes message) = 0;
    virtual void OnChatMsg(MsgBytes message) = 0;
    virtual void OnOtherMsg(long type, MsgBytes message) = 0;
    // Straight to the listeners of SDK events: past the hooks and the hold.
    virtual void OnGameSDKEvent(MsgBytes message) = 0;

    // A site given without `data` switches the hold off for good.
    virtual bool Initialize(enmAuthType type, INoxGameSite* site, void* data) = 0;

    // From the game to the hall.
    virtual void SendOtherMsg(long type, MsgBytes message) = 0;
    virtual void SendChatMsg(MsgBytes message) = 0;
    virtual void SendGameMsg(MsgBytes message) = 0;

    virtual INoxGameSite* GetGameSite() = 0;
    virtual void SetPipeSite(INoxGameSite* site) = 0;

    // Holds incoming game and other messages, and replays them in the order of arrival.
    virtual void PauseGameMsgFire() = 0;
    virtual void ContinueGameMsgFire() = 0;

    virtual void UnUsed2(void*, void*, void*, void*, void*) {}
    virtual void UnUsed3(void*, void*, void*, void*, void*) {}
    virtual void UnUsed4(void*, void*, void*, void*, void*) {}
    virtual void UnUsed5(void*, void*, void*, void*, void*) {}
};

class IGameMsgEvent : public IEvent {
public:
    static constexpr uint32_t kEventId = kGameMsgEventId;
    virtual void OnGameSDKEvent(MsgBytes /*message*/) {}
    virtual void OnGameMsg(MsgBytes /*message*/) {}
    virtual void OnOtherMsg(MsgBytes /*message*/) {}
};

class IChatEvent : public IEvent {
public:
    static constexpr uint32_t kEventId = kChatEventId;
    virtual void OnChatMsg(MsgBytes /*message*/) {}
};

// The first look at an incoming message. The Ex forms come first; leaving *accept at anything but 1 drops the message.
class IPreGetMessageEvent : public IEvent {
public:
    static constexpr uint32_t kEventId = kPreGetMessageEventId;
    virtual void OnPreGetGameMsg(int /*type*/, MsgBytes /*message*/) {}
    virtual void OnPreGetChatMsg(MsgBytes /*message*/) {}
    virtual void OnPreGetOtherMsg(long /*type*/, MsgBytes /*message*/) {}
    virtual void OnPreGetGameMsgEx(int /*type*/, MsgBytes /*message*/, long* /*accept*/) {}
    virtual void OnPreGetChatMsgEx(MsgBytes /*message*/, long* /*accept*/) {}
    virtual void OnPreGetOtherMsgEx(long /*type*/, MsgBytes /*message*/, long* /*accept*/) {}
};

// The last look at an incoming message; setting *accept to 0 drops it.
class IPreTransformGetMessageEvent : public IEvent {
public:
    static constexpr uint32_t kEventId = kPreTransformGetMessageEventId;
    virtual void OnPreTransformGetGameMsg(int* /*type*/, MsgBytes /*message*/, long* /*accept*/) {}
    virtual void OnPreTransformGetChatMsg(MsgBytes /*message*/, long* /*accept*/) {}
    virtual void OnPreTransformGetOtherMsg(long /*type*/, MsgBytes /*message*/, long* /*accept*/) {}
};

class IPreSendMessageEvent : public IEvent {
public:
    static constexpr uint32_t kEventId = kPreSendMessageEventId;
    virtual void OnPreSendGameMsg(MsgBytes /*message*/) {}
    virtual void OnPreSendChatMsg(MsgBytes /*message*/) {}
    virtual void OnPreSendOtherMsg(long /*type*/, MsgBytes /*message*/) {}
};

// The last look at an outgoing game message; setting *accept to 0 drops it.
class IPreTransformSendMessageEvent : public IEvent {
public:
    static constexpr uint32_t kEventId = kPreTransformSendMessageEventId;
    virtual void OnPreTransformSendGameMsg(MsgBytes /*message*/, long* /*accept*/) {}
};

// The hall's commands about the people at the table; each carries the whole command record.
class IUserInfoEvent : public IEvent {
public:
    static constexpr uint32_t kEventId = kUserInfoEventId;
    virtual void OnLocalPlayerInfo(MsgBytes /*record*/) {}
    virtual void OnPlayerEnter(MsgBytes /*record*/) {}
    virtual void OnPlayerExit(MsgBytes /*record*/) {}
    virtual void OnPlayerBeKickByServer(MsgBytes /*record*/) {}
    virtual void OnPlayerOffline(MsgBytes /*record*/) {}
    virtual void OnPlayerRePlay(MsgBytes /*record*/) {}
    virtual void OnPlayerReady(MsgBytes /*record*/) {}
    virtual void OnUpdateScore(MsgBytes /*record*/) {}
    virtual void OnPlayerBekickByUser(MsgBytes /*record*/) {}
    virtual void OnBeCanceled(MsgBytes /*record*/) {}
    virtual void OnUpdateRelation(MsgBytes /*record*/) {}
    virtual void OnFamilyProtocolMessage(MsgBytes /*record*/) {}
    virtual void OnReceiveCustomFace(MsgBytes /*record*/) {}
};

// The hall's commands about the room; each carries the whole command record.
class IGameLobbyEvent : public IEvent {
public:
    static constexpr uint32_t kEventId = kGameLobbyEventId;
    virtual void OnLobbyNotice(MsgBytes /*record*/) {}
    virtual void OnLocalUserKicked(MsgBytes /*record*/) {}
    virtual void OnRoomLeft(MsgBytes /*record*/) {}
    virtual void OnShowText(MsgBytes /*record*/) {}
    virtual void OnLobbyRequest(MsgBytes /*record*/) {}
    virtual void OnConnectionTest(MsgBytes /*record*/) {}
    virtual void OnPurpleMessage(MsgBytes /*record*/) {}
    virtual void OnLobbyExtension(MsgBytes /*record*/) {}
    virtual void OnClientRequestAnswer(MsgBytes /*record*/) {}
};

class ILobbyHideInfoEvent : public IEvent {
public:
    static constexpr uint32_t kEventId = kLobbyHideInfoEventId;
    virtual void OnRoomHideInfo(MsgBytes /*record*/) {}
};

}  // namespace LxGame
