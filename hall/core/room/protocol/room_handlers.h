// The handlers that enter a room, fetch its state and leave it.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "hall/core/room/protocol/main_svr_handler.h"
#include "hall/core/room/protocol/room_answers.h"

namespace LxGame {

// Enter.

class IEnterRoomProtocolHandlerEvent : public KOR::IEvent {
public:
    virtual void OnEnterRoomSuccessful(const tagResponseEnterRoomParam& answer) = 0;
    // The answer holds the code and the error text.
    virtual void OnEnterRoomFailed(const tagResponseEnterRoomParam& answer) = 0;
};

class IEnterRoomProtocolHandler : public IProtocolHandler {
public:
    static constexpr eumMAINSVRPROTOCOL kKind = eumMainSvrProtocolEnterRoom;
    virtual void EnterRoom(int16_t serverId, int16_t roomId, int16_t playerId, uint32_t uin, int16_t value) = 0;
};

class CEnterRoomProtocolHandlerImp final
    : public CMainSvrHandler<IEnterRoomProtocolHandler, IEnterRoomProtocolHandlerEvent> {
public:
    CEnterRoomProtocolHandlerImp() : CMainSvrHandler({MainSvrCommand::EnterRoom}) {}
    void EnterRoom(int16_t serverId, int16_t roomId, int16_t playerId, uint32_t uin, int16_t value) override;

private:
    void DecodeBody(IDecodeHelper& body, const _tagMsgHead& head) override;
};

// Synchronise.

enum class enSyncMode : uint16_t { OwnPlayer = 2 };

class ISynchronizeRoomInfoProtocolHandlerEvent : public KOR::IEvent {
public:
    // Both fire whatever the result.
    virtual void OnSyncRoomInfoSuccessful(const tagResponseSyncRoomInfoParam& answer) = 0;
    virtual void OnSyncRoomInfoExtendSuccessful(const tagResponseSyncRoomInfoExtendParam& message) = 0;
};

class ISynchronizeRoomInfoProtocolHandler : public IProtocolHandler {
public:
    static constexpr eumMAINSVRPROTOCOL kKind = eumMainSvrProtocolSyncRoomInfo;
    virtual void SynchronizeRoomInfo(int16_t serverId, int16_t roomId, int16_t playerId, uint32_t uin, uint16_t kind,
                                     enSyncMode mode, std::span<const int16_t> list) = 0;
};

class CSynchronizeRoomInfoProtocolHandlerImp final
    : public CMainSvrHandler<ISynchronizeRoomInfoProtocolHandler, ISynchronizeRoomInfoProtocolHandlerEvent> {
public:
    CSynchronizeRoomInfoProtocolHandlerImp()
        : CMainSvrHandler({MainSvrCommand::SyncRoomInfo, MainSvrCommand::SyncRoomInfoExtend}) {}
    void SynchronizeRoomInfo(int16_t serverId, int16_t roomId, int16_t playerId, uint32_t uin, uint16_t kind,
                             enSyncMode mode, std::span<const int16_t> list) override;

private:
    void DecodeBody(IDecodeHelper& body, const _tagMsgHead& head) override;
    void DecodeRoomInfo(IDecodeHelper& body, const _tagMsgHead& head);
    void DecodeRoomInfoExtend(IDecodeHelper& body, const _tagMsgHead& head);
};

// Leave.

class ILeaveRoomProtocolHandlerEvent : public KOR::IEvent {
public:
    virtual void OnLeaveRoomResult(int16_t result) = 0;
};

class ILeaveRoomProtocolHandler : public IProtocolHandler {
public:
    static constexpr eumMAINSVRPROTOCOL kKind = eumMainSvrProtocolLeaveRoom;
    virtual void LeaveRoom(int16_t serverId, int16_t roomId, int16_t playerId, uint32_t uin) = 0;
};

class CLeaveRoomProtocolHandlerImp final
    : public CMainSvrHandler<ILeaveRoomProtocolHandler, ILeaveRoomProtocolHandlerEvent> {
public:
    CLeaveRoomProtocolHandlerImp() : CMainSvrHandler({MainSvrCommand::LeaveRoom}) {}
    void LeaveRoom(int16_t serverId, int16_t roomId, int16_t playerId, uint32_t uin) override;

private:
    void DecodeBody(IDecodeHelper& body, const _tagMsgHead& head) override;
};

}  // namespace LxGame
