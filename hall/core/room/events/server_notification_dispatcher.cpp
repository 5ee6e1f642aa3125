#include "hall/core/room/events/server_notification_dispatcher.h"

#include "hall/api/nox_logger.h"
#include "hall/core/room/events/room_event_dispatcher.h"
#include "hall/core/room/main_svr_protocol_manager.h"

namespace LxGame {
namespace {

using Dispatcher = CServerNotificationDispatcherImp;

template <class Consumer>
void Unregister(Consumer*& registered, const Consumer* consumer) {
    if (registered == consumer) registered = nullptr;
}

}  // namespace

bool Dispatcher::Initialize() {
    if (auto* tableEvents = FindMainSvrHandler<IReceiveTableNotifyEventProtocolHandler>()) {
        tableEvents->AddListener<IReceiveTableNotifyEventProtocolHandlerEvent>(this);
    }
    if (auto* roomNotices = FindMainSvrHandler<IReceiveRoomNotifyDataProtocolHandler>()) {
        roomNotices->AddListener<IReceiveRoomNotifyDataProtocolHandlerEvent>(this);
    }
    return true;
}

void Dispatcher::Unitialize() {
    if (auto* tableEvents = FindMainSvrHandler<IReceiveTableNotifyEventProtocolHandler>()) {
        tableEvents->RemoveListener<IReceiveTableNotifyEventProtocolHandlerEvent>(this);
    }
    if (auto* roomNotices = FindMainSvrHandler<IReceiveRoomNotifyDataProtocolHandler>()) {
        roomNotices->RemoveListener<IReceiveRoomNotifyDataProtocolHandlerEvent>(this);
    }
}

void Dispatcher::RegisterRoomEventNotificationEvent(IRoomEventNotificationEvent* consumer) {
    m_roomEvents = consumer;
}

void Dispatcher::RegisterGameEventNotificationEvent(IGameEventNotificationEvent* consumer) {
    m_gameEvents = consumer;
    GetNoxLoggerInstance()->OutputTraceLog("A game event notification handler is registered");
}

void Dispatcher::RegisterRoomMessageNotificationEvent(IRoomMessageNotificationEvent* consumer) {
    m_roomMessages = consumer;
}

void Dispatcher::RegisterTableMessageNotificationEvent(ITableMessageNotificationEvent* consumer) {
    m_tableMessages = consumer;
}

void Dispatcher::RegisterInviteToPlayNotificationEvent(IInviteToPlayNotificationEvent* consumer) {
    m_invitations = consumer;
}

void Dispatcher::RegisterSystemMessageNotificationEvent(ISystemMessageNotificationEvent* consumer) {
    m_systemMessages = consumer;
}

void Dispatcher::UnregisterRoomEventNotificationEvent(IRoomEventNotificationEvent* consumer) {
    Unregister(m_roomEvents, consumer);
}

void Dispatcher::UnregisterGameEventNotificationEvent(IGameEventNotificationEvent* consumer) {
    Unregister(m_gameEvents, consumer);
}

void Dispatcher::UnregisterRoomMessageNotificationEvent(IRoomMessageNotificationEvent* consumer) {
    Unregister(m_roomMessages, consumer);
}

void Dispatcher::UnregisterTableMessageNotificationEvent(ITableMessageNotificationEvent* consumer) {
    Unregister(m_tableMessages, consumer);
}

void Dispatcher::UnregisterInviteToPlayNotificationEvent(IInviteToPlayNotificationEvent* consumer) {
    Unregister(m_invitations, consumer);
}

void Dispatcher::UnregisterSystemMessageNotificationEvent(ISystemMessageNotificationEvent* consumer) {
    Unregister(m_systemMessages, consumer);
}

void Dispatcher::OnNotifyRoomEvent(const tagNotifyRoomEventsParam& block) {
    if (m_roomEvents) m_roomEvents->OnNotifyRoomEvent(block);
}

void Dispatcher::OnNotifyRoomExtendEvent(const tagNotifyRoomExtendEventsParam& block) {
    if (m_roomEvents) m_roomEvents->OnNotifyRoomExtendEvent(block);
}

void Dispatcher::OnNotifyRoomEventEnd() {
    if (m_roomEvents) m_roomEvents->OnNotifyRoomEventEnd();
}

void Dispatcher::OnNotifySceneRoomEvent(const tagNotifyRoomEventsParam& block) {
    if (m_roomEvents) m_roomEvents->OnNotifySceneRoomEvent(block);
}

void Dispatcher::OnNotifyEcsysChanged(int64_t amount) {
    if (m_roomEvents) m_roomEvents->OnNotifyEcsysChanged(amount);
}

void Dispatcher::OnNotifyGameEvent(const tagNotifyGameEventParam& block) {
    if (m_gameEvents) m_gameEvents->OnNotifyGameEvent(block);
}

void Dispatcher::OnNotifyRoomMessages(const tagNotifyRoomMessageParam& block) {
    if (m_roomMessages) m_roomMessages->OnNotifyRoomMessages(block);
}

void Dispatcher::OnNotifyTableMessages(const tagNotifyTableMessageParam& block) {
    if (m_tableMessages) m_tableMessages->OnNotifyTableMessages(block);
}

void Dispatcher::OnNotifyInviteToPlay(uint32_t uin, int16_t first, int16_t second, int16_t third, uint8_t last) {
    if (m_invitations) m_invitations->OnNotifyInviteToPlay(uin, first, second, third, last);
}

void Dispatcher::OnNotifySystemMessage(uint8_t senderKind, int16_t senderId, const tagSystemMessage& message) {
    if (m_systemMessages) m_systemMessages->OnNotifySystemMessage(senderKind, senderId, message);
}

void Dispatcher::OnNotifyLeaveRealRoomInSceneRoom(const tagNotifyLeaveRealRoom&) {
    if (auto* roomEvents = FindHallModule<IRoomEventDispatcher>()) roomEvents->ProcessLeaveRealRoom();
}

}  // namespace LxGame
