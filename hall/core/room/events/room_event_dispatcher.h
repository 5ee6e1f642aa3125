// Hall module 11: applies the room server's events to the player records, in sequence, and tells the game what
// changed at its table.
#pragma once

#include <cstdint>

#include "hall/api/nox_object.h"
#include "hall/core/room/events/server_notification_dispatcher.h"

namespace LxGame {

// Declared only, since this header needs no more than a pointer to it.
class ITablePlayerManager;

class IHallUserEventNotificationEvent : public KOR::IEvent {
public:
    virtual void OnNotifyEcsysChanged(int64_t amount) = 0;
    virtual void OnNotifyJoyalMoneyChanged(int64_t amount) = 0;
};

// Adds no calls of its own; it gives the producer base its event type.
class IRoomEventDispatcherEvent : public KOR::IEvent {};

class IRoomEventDispatcher : public INoxObject {
public:
    static constexpr HallModule kModuleId = HallModule::RoomEventDispatcher;
    // Lies below every sequence from 0 up, so after a reset the first such event is accepted.
    static constexpr int32_t kNoSequence = -1;

    // The sequence of the last event applied; an older one is ignored.
    virtual int32_t RoomEventSequence() const = 0;
    virtual void RoomEventSequence(int32_t sequence) = 0;
    virtual int32_t RoomExtendEventSequence() const = 0;
    virtual void RoomExtendEventSequence(int32_t sequence) = 0;
    // Clears the ordinary count only; the extend count keeps its value.
    virtual void ResetRoomEventSequenceID() = 0;
    // Forgets the sequence but does not end the room: the gate stays open and the registration
    // stays in place until ProcessLeaveRoom.
    virtual void ProcessLeaveRealRoom() = 0;

    // Room events count only between these two.
    virtual void ProcessEnterRoom() = 0;
    virtual void ProcessLeaveRoom() = 0;

    // One borrowed listener.
    virtual void RegisterHallUserEventNotificationEvent(IHallUserEventNotificationEvent* listener) = 0;
    // Does nothing unless this listener is the current one. As the pointer is borrowed, a listener
    // must unregister before it is destroyed.
    virtual void UnRegisterHallUserEventNotificationEvent(IHallUserEventNotificationEvent* listener) = 0;
};

// Acts on both sides: a hall module that others look up, and itself a listener that the
// notification dispatcher calls with the server's events.
class CRoomEventDispatcherImp final : public KOR::IEventProducerImpl<IRoomEventDispatcherEvent, IRoomEventDispatcher>,
                                      public IEventImpl<IRoomEventNotificationEvent> {
public:
    // Also run by ProcessEnterRoom on each entry, just as Unitialize is run on leaving.
    bool Initialize() override;
    void Unitialize() override;

    int32_t RoomEventSequence() const override { return m_sequence; }
    void RoomEventSequence(int32_t sequence) override;
    int32_t RoomExtendEventSequence() const override { return m_extendSequence; }
    void RoomExtendEventSequence(int32_t sequence) override;
    void ResetRoomEventSequenceID() override { m_sequence = kNoSequence; }
    void ProcessLeaveRealRoom() override { ResetRoomEventSequenceID(); }
    void ProcessEnterRoom() override;
    void ProcessLeaveRoom() override;
    void RegisterHallUserEventNotificationEvent(IHallUserEventNotificationEvent* listener) override;
    void UnRegisterHallUserEventNotificationEvent(IHallUserEventNotificationEvent* listener) override;

    void OnNotifyRoomEvent(const tagNotifyRoomEventsParam& block) override;
    void OnNotifyRoomExtendEvent(const tagNotifyRoomExtendEventsParam& block) override;
    void OnNotifySceneRoomEvent(const tagNotifyRoomEventsParam& block) override;
    void OnNotifySitMathTime(int16_t time) override;
    void OnNotifyEcsysChanged(int64_t amount) override;
    void OnNotifyOtherPlayerEcsysChanged(int64_t amount, int playerId, int seat) override;

private:
    void DispatchRoomEvent(const tagRoomEvent& event);
    void DispatchRoomExtendEvent(const tagRoomExtendEvent& event);
    void ProcessOtherEcsysChangeEvent(const tagRoomEvent& event);

    int32_t m_sequence = kNoSequence;
    int32_t m_extendSequence = kNoSequence;
    // True only after an entry for which Initialize found all its modules.
    bool m_inRoom = false;
    // Not owned; null until Initialize has found it.
    ITablePlayerManager* m_players = nullptr;
    // Not owned; registering another listener replaces this one.
    IHallUserEventNotificationEvent* m_hallUserListener = nullptr;
};

}  // namespace LxGame
