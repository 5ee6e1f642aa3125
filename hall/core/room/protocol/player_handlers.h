// The handlers by which one player acts on another: kicking him from the table and calling him. Texts are GBK.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "hall/core/room/protocol/main_svr_handler.h"

namespace LxGame {

// Kick.

struct tagRequestKickPlayerParam {
    uint32_t uin = 0;
    // Sent as given; the handler does not fill in the current time as CallPlayer does.
    uint32_t tick = 0;
    int16_t targetId = 0;
    // Travels in the head of the request, not in its body.
    int16_t realRoomId = 0;
};

struct tagResponseKickPlayerParam {
    // Passed on without being judged: success and refusal arrive through the same event, so the
    // listener has to check it.
    int16_t result = 0;
    int16_t targetId = 0;
    std::string errorText;
};

class IKickPlayerProtocolHandlerEvent : public KOR::IEvent {
public:
    virtual void OnKickPlayerResult(const tagResponseKickPlayerParam& answer) = 0;
};

class IKickPlayerProtocolHandler : public IProtocolHandler {
public:
    static constexpr eumMAINSVRPROTOCOL kKind = eumMainSvrProtocolKickPlayer;
    // `ownPlayerId` is the player who kicks; the one to be kicked is `request.targetId`.
    virtual void SendKickPlayerMessage(int16_t ownPlayerId, const tagRequestKickPlayerParam& request) = 0;
};

class CKickPlayerProtocolHandlerImp final
    : public CMainSvrHandler<IKickPlayerProtocolHandler, IKickPlayerProtocolHandlerEvent> {
public:
    CKickPlayerProtocolHandlerImp() : CMainSvrHandler({MainSvrCommand::KickPlayer}) {}
    void SendKickPlayerMessage(int16_t ownPlayerId, const tagRequestKickPlayerParam& request) override;

private:
    void DecodeBody(IDecodeHelper& body, const _tagMsgHead& head) override;
};

// A call that reaches the player.

struct tagNotifyCallPlayerParam {
    // Marks a call that comes from the system and not from a player. It is also the default of
    // `caller`, so an untouched struct reads as a system call.
    static constexpr uint32_t kSystemCaller = 0;

    uint32_t caller = kSystemCaller;
    std::string message{};
    std::string control{};
    // Three 16-bit values that close the message. Changing their number changes how many bytes the
    // decoder reads.
    std::array<int16_t, 3> values{};
};

class INotifyCallPlayerProtocolHandlerEvent : public KOR::IEvent {
public:
    virtual void OnNotifyCallPlayer(const tagNotifyCallPlayerParam& notice) = 0;
};

class INotifyCallPlayerProtocolHandler : public IProtocolHandler {
public:
    static constexpr eumMAINSVRPROTOCOL kKind = eumMainSvrProtocolNotifyCallPlayer;
    // This handler never starts a request, so it replaces the default buffer of 32768 bytes with a
    // small one.
    static constexpr size_t kSendBufferSize = 1250;
};

class CNotifyCallPlayerProtocolHandlerImp final
    : public CMainSvrHandler<INotifyCallPlayerProtocolHandler, INotifyCallPlayerProtocolHandlerEvent,
                             INotifyCallPlayerProtocolHandler::kSendBufferSize> {
public:
    // Listens for NotifyCallPlayer (130), which is a different command from the CallPlayer (120)
    // that sends a call and receives its result.
    CNotifyCallPlayerProtocolHandlerImp() : CMainSvrHandler({MainSvrCommand::NotifyCallPlayer}) {}

private:
    void DecodeBody(IDecodeHelper& body, const _tagMsgHead& head) override;
};

// A call that the player makes. The manager has no kind for this handler: the game calls nobody.

struct tagRequestCallPlayerParam {
    uint32_t uin = 0;
    // The player being called. It is 32 bits wide like `uin`, unlike the 16-bit player ids of the
    // head.
    uint32_t target = 0;
    int16_t kind = 0;
    // Encoded as it stands: CallPlayer neither shortens it nor converts its encoding, so the
    // caller must supply it in GBK.
    std::string text;
};

class ICallPlayerProtocolHandlerEvent : public KOR::IEvent {
public:
    // Fires only for messages of type Answer.
    virtual void OnCallPlayerResult(int16_t result) = 0;
};

class ICallPlayerProtocolHandler : public IProtocolHandler {
public:
    virtual void CallPlayer(int16_t playerId, const tagRequestCallPlayerParam& request) = 0;
};

// Has no kKind in its interface, so code that looks handlers up by kind cannot be used with it.
class CCallPlayerProtocolHandlerImp final
    : public CMainSvrHandler<ICallPlayerProtocolHandler, ICallPlayerProtocolHandlerEvent> {
public:
    CCallPlayerProtocolHandlerImp() : CMainSvrHandler({MainSvrCommand::CallPlayer}) {}
    void CallPlayer(int16_t playerId, const tagRequestCallPlayerParam& request) override;

private:
    void DecodeBody(IDecodeHelper& body, const _tagMsgHead& head) override;
};

}  // namespace LxGame
