// Hall module 10: listens to the two handlers of pushed notifications and passes each block to the one consumer of
// its kind. Consumers are borrowed; a block without one is dropped.
#pragma once

#include <cstdint>

#include "hall/api/nox_object.h"
#include "hall/core/room/protocol/room_notify_handler.h"
#include "hall/core/room/protocol/table_handlers.h"

namespace LxGame {

class IRoomEventNotificationEvent : public KOR::IEvent {
public:
    virtual void OnNotifyRoomEvent(const tagNotifyRoomEventsParam&) {}
    virtual void OnNotifyRoomExtendEvent(const tagNotifyRoomExtendEventsParam&) {}
    virtual void OnNotifyRoomEventEnd() {}
    virtual void OnNotifySceneRoomEvent(const tagNotifyRoomEventsParam&) {}
    virtual void OnNotifySitMathTime(int16_t /*time*/) {}
    virtual void OnNotifyEcsysChanged(int64_t /*amount*/) {}
    virtual void OnNotifyOtherPlayerEcsysChanged(int64_t /*amount*/, int /*playerId*/, int /*seat*/) {}
};

class IGameEventNotificationEvent : public KOR::IEvent {
public:
    virtual void OnNotifyGameEvent(const tagNotifyGameEventParam&) {}
};

class IRoomMessageNotificationEvent : public KOR::IEvent {
public:
    virtual void OnNotifyRoomMessages(const tagNotifyRoomMessageParam&) {}
};

class ITableMessageNotificationEvent : public KOR::IEvent {
public:
    virtual void OnNotifyTableMessages(const tagNotifyTableMessageParam&) {}
};

class IInviteToPlayNotificationEvent : public KOR::IEvent {
public:
    virtual void OnNotifyInviteToPlay(uint32_t /*uin*/, int16_t, int16_t, int16_t, uint8_t) {}
};

class ISystemMessageNotificationEvent : public KOR::IEvent {
public:
    virtual void OnNotifySystemMessage(uint8_t /*senderKind*/, int16_t /*senderId*/, const tagSystemMessage&) {}
};

class IServerNotificationDispatcherEvent : public KOR::IEvent {};

class IServerNotificationDispatcher : public INoxObject {
public:
    static constexpr HallModule kModuleId = HallModule::ServerNotificationDispatcher;

    // Each replaces the consumer of its kind.
    virtual void RegisterRoomEventNotificationEvent(IRoomEventNotificationEvent* consumer) = 0;
    virtual void RegisterGameEventNotificationEvent(IGameEventNotificationEvent* consumer) = 0;
    virtual void RegisterRoomMessageNotificationEvent(IRoomMessageNotificationEvent* consumer) = 0;
    virtual void RegisterTableMessageNotificationEvent(ITableMessageNotificationEvent* consumer) = 0;
    virtual void RegisterInviteToPlayNotificationEvent(IInviteToPlayNotificationEvent* consumer) = 0;
    virtual void RegisterSystemMessageNotificationEvent(ISystemMessageNotificationEvent* consumer) = 0;

    // Each does nothing for a consumer that has been replaced.
    virtual void UnregisterRoomEventNotificationEvent(IRoomEventNotificationEvent* consumer) = 0;
    virtual void UnregisterGameEventNotificationEvent(IGameEventNotificationEvent* consumer) = 0;
    virtual void UnregisterRoomMessageNotificationEvent(IRoomMessageNotificationEvent* consumer) = 0;
    virtual void UnregisterTableMessageNotificationEvent(ITableMessageNotificationEvent* consumer) = 0;
    virtual void UnregisterInviteToPlayNotificationEvent(IInviteToPlayNotificationEvent* consumer) = 0;
    virtual void UnregisterSystemMessageNotificationEvent(ISystemMessageNotificationEvent* consumer) = 0;
};

class CServerNotificationDispatcherImp final
    : public KOR::IEventProducerImpl<IServerNotificationDispatcherEvent, IServerNotificationDispatcher>,
      public IEventImpl<IReceiveRoomNotifyDataProtocolHandlerEvent>,
      public IEventImpl<IReceiveTableNotifyEventProtocolHandlerEvent> {
public:
    bool Initialize() override;
    void Unitialize() override;

    void RegisterRoomEventNotificationEvent(IRoomEventNotificationEvent* consumer) override;
    void RegisterGameEventNotificationEvent(IGameEventNotificationEvent* consumer) override;
    void RegisterRoomMessageNotificationEvent(IRoomMessageNotificationEvent* consumer) override;
    void RegisterTableMessageNotificationEvent(ITableMessageNotificationEvent* consumer) override;
    void RegisterInviteToPlayNotificationEvent(IInviteToPlayNotificationEvent* consumer) override;
    void RegisterSystemMessageNotificationEvent(ISystemMessageNotificationEvent* consumer) override;
    void UnregisterRoomEventNotificationEvent(IRoomEventNotificationEvent* consumer) override;
    void UnregisterGameEventNotificationEvent(IGameEventNotificationEvent* consumer) override;
    void UnregisterRoomMessageNotificationEvent(IRoomMessageNotificationEvent* consumer) override;
    void UnregisterTableMessageNotificationEvent(ITableMessageNotificationEvent* consumer) override;
    void UnregisterInviteToPlayNotificationEvent(IInviteToPlayNotificationEvent* consumer) override;
    void UnregisterSystemMessageNotificationEvent(ISystemMessageNotificationEvent* consumer) override;

private:
    void OnNotifyRoomEvent(const tagNotifyRoomEventsParam& block) override;
    void OnNotifyRoomExtendEvent(const tagNotifyRoomExtendEventsParam& block) override;
    void OnNotifyRoomEventEnd() override;
    void OnNotifySceneRoomEvent(const tagNotifyRoomEventsParam& block) override;
    void OnNotifyEcsysChanged(int64_t amount) override;
    // From either handler.
    void OnNotifyGameEvent(const tagNotifyGameEventParam& block) override;
    void OnNotifyRoomMessages(const tagNotifyRoomMessageParam& block) override;
    void OnNotifyTableMessages(const tagNotifyTableMessageParam& block) override;
    void OnNotifyInviteToPlay(uint32_t uin, int16_t first, int16_t second, int16_t third, uint8_t last) override;
    void OnNotifySystemMessage(uint8_t senderKind, int16_t senderId, const tagSystemMessage& message) override;
    void OnNotifyLeaveRealRoomInSceneRoom(const tagNotifyLeaveRealRoom& notice) override;

    IRoomEventNotificationEvent* m_roomEvents = nullptr;
    IGameEventNotificationEvent* m_gameEvents = nullptr;
    IRoomMessageNotificationEvent* m_roomMessages = nullptr;
    ITableMessageNotificationEvent* m_tableMessages = nullptr;
    IInviteToPlayNotificationEvent* m_invitations = nullptr;
    ISystemMessageNotificationEvent* m_systemMessages = nullptr;
};

}  // namespace LxGame
