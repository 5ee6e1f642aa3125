// Hall module 5: the client's whole connection with one main (room) server, from the connect to a seat.
#pragma once

#include <cstdint>

#include "hall/api/nox_object.h"
#include "hall/core/room/protocol/main_svr_protocol.h"
#include "hall/core/room/protocol/room_answers.h"
#include "hall/transport/packet/base_protocol_handler.h"

namespace LxGame {

class IRoomTypeAdapter;

// A failure's code is the server's result or a MainSvrError. A listener may call back into the manager.
class IMainSvrProtocolManagerEvent : public KOR::IEvent {
public:
    static constexpr unsigned long kReconnected = 0;
    static constexpr unsigned long kNotReconnected = ~0UL;

    virtual void OnConnectMainSvrSuccess() = 0;
    virtual void OnConnectMainSvrFailed(int code) = 0;
    virtual void OnConnectMainSvrDisconnect() = 0;  // never fired: a lost link is rebuilt
    virtual void OnLeaveRoom() = 0;
    virtual void OnEnterRoomSuccess() = 0;
    virtual void OnEnterRoomFailed(const tagResponseEnterRoomParam* answer) = 0;
    virtual void OnRoomLocked(int16_t type, int16_t serverId, int16_t roomId) = 0;  // never fired
    virtual void OnSitDownSuccess() = 0;
    virtual void OnSitDownFailed(int code) = 0;
    virtual void OnSitDownMatching() = 0;
    virtual void OnLoginMainSvrFailed(int code) = 0;
    virtual void OnSynRoomInfoFailed(int code) = 0;
    virtual void OnSynRoomInfoSuccess() = 0;
    virtual void OnReplayFailed(int code) = 0;
    virtual void OnReplaySuccess() = 0;
    virtual void OnLeaveTable() = 0;
    virtual void OnRouteFailed(unsigned code) = 0;
    virtual void OnStartReconnect() = 0;
    virtual void OnEndReconnect(unsigned long result) = 0;
};

class IMainSvrProtocolManager : public INoxObject {
public:
    static constexpr HallModule kModuleId = HallModule::MainSvrProtocolManager;

    // Connects to the server that the mixed data manager names, logs in, enters the room and synchronises it.
    virtual void StartConnectToMainServer() = 0;
    virtual void RequestBookRouter(uint32_t uin, uint16_t serverId) = 0;
    // Also closes the link.
    virtual void LeaveRoom(bool fireEvent) = 0;
    // The table leaves after a lost link, to enter the room again at once: the recovery of that loss goes on.
    virtual void LeaveRoomToEnterAgain() { LeaveRoom(true); }

    // Asks for any seat, unless the player is being taken back to his table.
    virtual void AutoSitDown() = 0;
    virtual void RequestChangeTable() = 0;
    virtual void RequesetGameReady() = 0;
    // Only in the client's own records: nothing is sent.
    virtual void LeaveTable(bool fireEvent) = 0;
    virtual void OnStartGame() = 0;
    virtual void OnExitGame() = 0;

    virtual void EnterInterrupt() = 0;
    virtual void LeaveInterrupt() = 0;
    virtual bool IsReConnecting() const = 0;
    virtual void DoSimulatorDisconnect() = 0;

    // These are null outside Initialize and Unitialize. A handler is created when it is first asked for.
    virtual IRoomTypeAdapter* GetRoomTypeAdapter() = 0;
    virtual IProtocolHandler* GetMainServerProtocolHandler(eumMAINSVRPROTOCOL kind) = 0;

    template <class Handler>
    Handler* GetHandler() {
        return static_cast<Handler*>(GetMainServerProtocolHandler(Handler::kKind));
    }
};

// A handler of the manager in the module table, or null.
template <class Handler>
Handler* FindMainSvrHandler() {
    auto* manager = FindHallModule<IMainSvrProtocolManager>();
    return manager ? manager->GetHandler<Handler>() : nullptr;
}

// What is known about the current room, or null.
inline IRoomTypeAdapter* FindRoomTypeAdapter() {
    auto* manager = FindHallModule<IMainSvrProtocolManager>();
    return manager ? manager->GetRoomTypeAdapter() : nullptr;
}

}  // namespace LxGame
