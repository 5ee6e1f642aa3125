// The handler of everything that the room server pushes about the room and its tables. It never sends.
#pragma once

#include <cstdint>
#include <string_view>

#include "hall/core/room/protocol/main_svr_handler.h"
#include "hall/core/room/protocol/room_notify_records.h"

namespace LxGame {

class IReceiveRoomNotifyDataProtocolHandlerEvent : public KOR::IEvent {
public:
    virtual void OnNotifyRoomEvent(const tagNotifyRoomEventsParam&) {}
    virtual void OnNotifyRoomMessages(const tagNotifyRoomMessageParam&) {}
    virtual void OnNotifyTableMessages(const tagNotifyTableMessageParam&) {}
    virtual void OnNotifyInviteToPlay(uint32_t /*uin*/, int16_t, int16_t, int16_t, uint8_t) {}
    virtual void OnNotifySystemMessage(uint8_t /*senderKind*/, int16_t /*senderId*/, const tagSystemMessage&) {}
    virtual void OnNotifyUpdateGameAvatar(const tagNotifyUpdateGameAvatarParam&) {}
    virtual void OnNotifyGameAvatarEventItem(const tagNotifyGameAvatarEventItem&) {}
    virtual void OnNotifyMassPlayerNum(int16_t) {}
    virtual void OnNotifyRoomExtendEvent(const tagNotifyRoomExtendEventsParam&) {}
    virtual void OnNotifyMassWaitingTime(int16_t) {}
    virtual void OnNotifyRoomEventEnd() {}
    virtual void OnNotifyGameEvent(const tagNotifyGameEventParam&) {}
    virtual void OnReportGameVedioPic(uint8_t, int16_t, int16_t, uint16_t /*sequence*/) {}
    virtual void OnNotifyLeaveRealRoomInSceneRoom(const tagNotifyLeaveRealRoom&) {}
    virtual void OnNotifySceneRoomEvent(const tagNotifyRoomEventsParam&) {}
    virtual void OnNotifyEcsysChanged(int64_t /*amount*/) {}
    // Never fired: such a call arrives as a call-player notice.
    virtual void OnP2PCallMessage(uint32_t /*caller*/, std::string_view /*payload*/) {}
};

class IReceiveRoomNotifyDataProtocolHandler : public IProtocolHandler {
public:
    static constexpr eumMAINSVRPROTOCOL kKind = eumMainSvrProtocolRoomNotifyData;
};

class CRecevieRoomNotifyDataProtocolHandlerImp final
    : public CMainSvrHandler<IReceiveRoomNotifyDataProtocolHandler, IReceiveRoomNotifyDataProtocolHandlerEvent> {
public:
    CRecevieRoomNotifyDataProtocolHandlerImp();

private:
    using Event = IReceiveRoomNotifyDataProtocolHandlerEvent;

    void DecodeBody(IDecodeHelper& body, const _tagMsgHead& head) override;
    void DecodeNotice(IDecodeHelper& body, const _tagMsgHead& head);
    void DecodeRoomEvents(IDecodeHelper& body);
    void DispatchDecodedRoomEvent(tagNotifyRoomEventsParam& gathered);
    void DecodeSceneRoomEvents(IDecodeHelper& body);
    void DecodeInvitation(IDecodeHelper& body);
    void DecodeVideoPicture(IDecodeHelper& body, const _tagMsgHead& head);
};

}  // namespace LxGame
