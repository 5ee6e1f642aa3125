/*
 * Takes bundles of room events from the notification dispatcher and hands each accepted event to
 * the function that applies it. ProcessEnterRoom registers this object and opens the gate;
 * ProcessLeaveRoom closes it and unregisters. A bundle must pass the gate and the room id check,
 * and then each of its events is compared with the last sequence seen. Ordinary and extend events
 * have separate counters. Scene room events skip these checks, and currency notices go straight to
 * the hall listener or the game.
 */
#include "hall/core/room/events/room_event_dispatcher.h"

#include "hall/api/mix_data_manager.h"
#include "hall/api/nox_logger.h"
#include "hall/core/room/events/player_events.h"
#include "hall/core/room/main_svr_protocol_manager.h"
#include "hall/core/table/game/game_proxy.h"

namespace LxGame {
namespace {

bool IsRealRoom(int16_t roomId) {
    const auto* mixData = FindHallModule<IMixDataManager>();
    // Without the mix data module the room id is compared with 0, so blocks for any other room are
    // refused.
    return roomId == (mixData ? mixData->GetRealRoomID() : 0);
}

// Serves both kinds of event. They are dispatched in the order of the block, which the sequence
// check relies on: a later event with a lower number would be refused.
template <class Events, class Dispatch>
void DispatchBundle(const Events& events, Dispatch dispatch) {
    const auto count = static_cast<int>(events.size());
    GetNoxLoggerInstance()->OutputTraceLog("** Begin Processing Room Event Bundle [Event Count = %d]", count);
    for (const auto& event : events) dispatch(event);
    GetNoxLoggerInstance()->OutputTraceLog("** End Processing Room Event Bundle [Event Count = %d]", count);
}

}  // namespace

bool CRoomEventDispatcherImp::Initialize() {
    auto* notifications = FindHallModule<IServerNotificationDispatcher>();
    // The chain stops at the first module that is not found, so m_players is queried only when the
    // others are there.
    const bool complete = notifications && FindHallModule<IMainSvrProtocolManager>() && FindHallModule<IGameProxy>() &&
                          QueryInterfaceEx(m_players);
    // Registered only when everything was found; otherwise no room event would have the modules
    // its handler needs.
    if (complete) notifications->RegisterRoomEventNotificationEvent(this);
    return complete;
}

void CRoomEventDispatcherImp::Unitialize() {
    if (auto* notifications = FindHallModule<IServerNotificationDispatcher>()) {
        notifications->UnregisterRoomEventNotificationEvent(this);
    }
}

// Stores the number without comparing it, so a caller may also move the count back. The check
// against older events is in DispatchRoomEvent.
void CRoomEventDispatcherImp::RoomEventSequence(int32_t sequence) {
    GetNoxLoggerInstance()->OutputTraceLog("Update RoomEventSequence: %d -> %d", m_sequence, sequence);
    m_sequence = sequence;
}

void CRoomEventDispatcherImp::RoomExtendEventSequence(int32_t sequence) {
    GetNoxLoggerInstance()->OutputTraceLog("Update RoomExtendEventSequence: %d -> %d", m_extendSequence, sequence);
    m_extendSequence = sequence;
}

// A room numbers its extend events from its own start, so the last room's count would refuse this room's events.
void CRoomEventDispatcherImp::ProcessEnterRoom() {
    // If a module is missing, the gate stays closed and room bundles are dropped with a trace
    // line.
    m_inRoom = Initialize();
    ResetRoomEventSequenceID();
    m_extendSequence = kNoSequence;
}

void CRoomEventDispatcherImp::ProcessLeaveRoom() {
    // Only the ordinary count is cleared here; the extend count waits for the next
    // ProcessEnterRoom.
    ResetRoomEventSequenceID();
    m_inRoom = false;
    Unitialize();
}

void CRoomEventDispatcherImp::RegisterHallUserEventNotificationEvent(IHallUserEventNotificationEvent* listener) {
    m_hallUserListener = listener;
}

void CRoomEventDispatcherImp::UnRegisterHallUserEventNotificationEvent(IHallUserEventNotificationEvent* listener) {
    // A listener that has already been replaced cannot remove its successor by unregistering late.
    if (m_hallUserListener == listener) m_hallUserListener = nullptr;
}

void CRoomEventDispatcherImp::OnNotifyRoomEvent(const tagNotifyRoomEventsParam& block) {
    // Refuses the whole bundle, and so does the room check below; neither moves the sequence.
    if (!m_inRoom) return GetNoxLoggerInstance()->OutputTraceLog("OnNotifyRoomEvent before enter room successful");
    if (!IsRealRoom(block.roomId)) return GetNoxLoggerInstance()->OutputErrLog("Room events received, but is not mine");
    DispatchBundle(block.events, [this](const tagRoomEvent& event) { DispatchRoomEvent(event); });
}

void CRoomEventDispatcherImp::DispatchRoomEvent(const tagRoomEvent& event) {
    INoxLogger& log = *GetNoxLoggerInstance();
    // Only lower numbers are refused. With 10 stored, 9 is dropped, while another 10 is still
    // applied and 15 is taken without asking for the gap.
    if (event.sequence < m_sequence) {
        return log.OutputErrLog("Receive a RoomEvent which Sequence[%d] is less than local[%d]", event.sequence,
                                m_sequence);
    }
    // Stored before the event is handled. A kick may lead the game to leave the room, which resets
    // the count, and storing the number afterwards would undo that reset. Null and unlisted events
    // also move the count.
    RoomEventSequence(event.sequence);
    log.OutputTraceLog("[RoomEvent]  EventID:%d", static_cast<int>(event.id));
    switch (event.id) {
        case RoomEventId::Null: return log.OutputErrLog("Process Null Event");
        case RoomEventId::UserEnter: return ProcessUserEnterEvent(*m_players, event);
        case RoomEventId::UserLeave: return ProcessUserLeaveEvent(*m_players, event);
        case RoomEventId::SitDown: return ProcessUserSitDownEvent(*m_players, event);
        case RoomEventId::StandUp: return ProcessUserStandUpEvent(*m_players, event);
        case RoomEventId::Ready: return ProcessUserReadyEvent(*m_players, event);
        case RoomEventId::GameStart: return ProcessGameStartEvent(*m_players, event);
        case RoomEventId::GameEnd: return ProcessGameEndEvent(*m_players, event);
        case RoomEventId::ScoreChange: return ProcessUserScoreChangeEvent(*m_players, event);
        case RoomEventId::NetSpeedChange: return ProcessUserNetSpeedChangeEvent(*m_players, event);
        case RoomEventId::Kicked: return ProcessUserBeKickedEvent(*m_players, event);
        case RoomEventId::Offline: return ProcessUserOfflineEvent(*m_players, event);
        case RoomEventId::RoleChange: return log.OutputTraceLog("Player[PlayerID = %d]'s role changed", event.playerId);
        case RoomEventId::OtherEcsysChange: return ProcessOtherEcsysChangeEvent(event);
        default: return;
    }
}

void CRoomEventDispatcherImp::ProcessOtherEcsysChangeEvent(const tagRoomEvent& event) {
    const auto change = event.DataAs<EcsysChange>();
    GetNoxLoggerInstance()->OutputTraceLog(
        "DecodeOtherPlayerEcsysChangeEvent llEcsCurrency：%llu iCubeID：%d iEcsType:%d shActPlayerID:%d",
        static_cast<unsigned long long>(change.amount), change.cubeId, change.type, event.playerId);
    // Joins the path of the direct notice, so the game receives the same record from either
    // source.
    OnNotifyOtherPlayerEcsysChanged(change.amount, event.playerId, event.seat);
}

void CRoomEventDispatcherImp::OnNotifyRoomExtendEvent(const tagNotifyRoomExtendEventsParam& block) {
    INoxLogger& log = *GetNoxLoggerInstance();
    if (!m_inRoom) return log.OutputTraceLog("OnNotifyRoomExtendEvent before enter room successful");
    // Uses the same gate and room check as ordinary events, but the numbers are then held against
    // the extend count.
    if (!IsRealRoom(block.roomId)) return log.OutputErrLog("Room extend events received, but is not mine");
    DispatchBundle(block.events, [this](const tagRoomExtendEvent& event) { DispatchRoomExtendEvent(event); });
}

void CRoomEventDispatcherImp::DispatchRoomExtendEvent(const tagRoomExtendEvent& event) {
    INoxLogger& log = *GetNoxLoggerInstance();
    if (event.sequence < m_extendSequence) {
        return log.OutputErrLog("Receive a RoomExtendEvent which Sequence[%d] is less than local[%d]", event.sequence,
                                m_extendSequence);
    }
    RoomExtendEventSequence(event.sequence);
    // Extend events change no player record here: one of the region kind just moves the count, and
    // another kind is also logged as an error.
    if (event.kind != tagRoomExtendEvent::kRegionKind) log.OutputErrLog("Process Null Extend Event");
}

// The scene room is not the real room: neither its id nor its sequences are checked.
void CRoomEventDispatcherImp::OnNotifySceneRoomEvent(const tagNotifyRoomEventsParam& block) {
    GetNoxLoggerInstance()->OutputTraceLog("OnNotifySceneRoomEvent RoomInfoID");
    GetNoxLoggerInstance()->OutputTraceLog("** Begin Processing SceneRoom Event Bundle [Event Count = %d]",
                                           static_cast<int>(block.events.size()));
    // These events may come while the gate is closed, even before Initialize has found the
    // players, so the pointer needs its own check.
    if (!m_players) return;
    for (const tagRoomEvent& event : block.events) {
        // Score changes are the only scene room events applied; the rest of the block is passed
        // over.
        if (event.id == RoomEventId::ScoreChange) ProcessUserScoreChangeEvent(*m_players, event);
    }
}

void CRoomEventDispatcherImp::OnNotifySitMathTime(int16_t time) {
    // Widened to 32 bits so that the game receives a four-byte record, not a two-byte one.
    SendRecordToGame(GameCommand::SitMatchTime, int32_t{time});
}

void CRoomEventDispatcherImp::OnNotifyEcsysChanged(int64_t amount) {
    // The hall listener is optional, and the game is told whether or not there is one.
    if (m_hallUserListener) m_hallUserListener->OnNotifyEcsysChanged(amount);
    SendRecordToGame(GameCommand::EcsysChanged, amount);
}

// Another player's amount goes to the game alone; the hall listener hears only of changes sent
// through OnNotifyEcsysChanged.
void CRoomEventDispatcherImp::OnNotifyOtherPlayerEcsysChanged(int64_t amount, int playerId, int seat) {
    SendRecordToGame(GameCommand::OtherEcsysChanged,
                     OtherEcsysData{.amount = amount, .playerId = playerId, .seat = seat});
}

}  // namespace LxGame
