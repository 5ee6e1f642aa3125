// The handlers that carry the game's messages and the table's chat. The bytes they carry are never looked into.
#pragma once

#include <cstdint>
#include <span>

#include "hall/core/room/protocol/main_svr_handler.h"
#include "hall/core/room/protocol/room_notify_records.h"

namespace LxGame {

// Game messages to the table.

struct tagRequestSendGameMessageParam {
    std::span<const uint8_t> bytes;  // cut to 10240
};

class ISendGameMessageProtocolHandlerEvent : public KOR::IEvent {
public:
    // Tells how the sending went, not what the table made of the message. An answer without a
    // result arrives as kMainSvrNoAnswer.
    virtual void OnSendGameMessageResult(int16_t result) = 0;
};

class ISendGameMessageProtocolHandler : public IProtocolHandler {
public:
    static constexpr eumMAINSVRPROTOCOL kKind = eumMainSvrProtocolSendGameMessage;
    // The message holds a view of the bytes, so the caller keeps them alive during the call.
    virtual void SendGameMessage(uint32_t uin, int16_t tableId, int16_t playerId,
                                 const tagRequestSendGameMessageParam& message) = 0;
};

class CSendGameMessageProtocolHandlerImp final
    : public CMainSvrHandler<ISendGameMessageProtocolHandler, ISendGameMessageProtocolHandlerEvent> {
public:
    // Listens to the command that it also sends, so the answer comes back to this handler.
    CSendGameMessageProtocolHandlerImp() : CMainSvrHandler({MainSvrCommand::GameMessage}) {}
    void SendGameMessage(uint32_t uin, int16_t tableId, int16_t playerId,
                         const tagRequestSendGameMessageParam& message) override;

private:
    void DecodeBody(IDecodeHelper& body, const _tagMsgHead& head) override;
};

// Game events from the table.

class IReceiveTableNotifyEventProtocolHandlerEvent : public KOR::IEvent {
public:
    // One call covers a whole notice, with its events together in the block.
    virtual void OnNotifyGameEvent(const tagNotifyGameEventParam& block) = 0;
};

// Has no sending method, because the table sends its events unasked; callers just register for
// them.
class IReceiveTableNotifyEventProtocolHandler : public IProtocolHandler {
public:
    static constexpr eumMAINSVRPROTOCOL kKind = eumMainSvrProtocolTableNotifyEvent;
};

class CReceiveTableNotifyEventProtocolHandler final
    : public CMainSvrHandler<IReceiveTableNotifyEventProtocolHandler, IReceiveTableNotifyEventProtocolHandlerEvent> {
public:
    CReceiveTableNotifyEventProtocolHandler() : CMainSvrHandler({MainSvrCommand::TableEvents}) {}

private:
    // Fires for notices and ignores other message types.
    void DecodeBody(IDecodeHelper& body, const _tagMsgHead& head) override;
};

// Chat to the table. The answer goes to the room-notify handler.

struct tagRequestTalkParam {
    int32_t target = 0;
    // Sent between the target and the length of the bytes.
    int16_t word = 0;
    std::span<const uint8_t> bytes{};  // cut to 1024
};

// Empty, as this handler fires no events; the type is there because CMainSvrHandler takes an event
// interface as its second argument.
class ITalkOnTableProtocolHandlerEvent : public KOR::IEvent {};

class ITalkOnTableProtocolHandler : public IProtocolHandler {
public:
    static constexpr eumMAINSVRPROTOCOL kKind = eumMainSvrProtocolTalkOnTable;
    // Exceeds the longest chat block by 232 bytes (1256 - 1024), which leaves room for the fields
    // in front of it. Whoever raises the chat cap has to raise this as well.
    static constexpr size_t kSendBufferSize = 1256;
    virtual void TalkOnTable(uint32_t uin, int16_t tableId, int16_t playerId, const tagRequestTalkParam& talk) = 0;
};

// The third argument replaces the default that the other handlers leave in place.
class CTalkOnTableProtocolHandler final
    : public CMainSvrHandler<ITalkOnTableProtocolHandler, ITalkOnTableProtocolHandlerEvent,
                             ITalkOnTableProtocolHandler::kSendBufferSize> {
public:
    // The empty list means that no command is routed here, which is why DecodeBody is not
    // overridden.
    CTalkOnTableProtocolHandler() : CMainSvrHandler({}) {}
    void TalkOnTable(uint32_t uin, int16_t tableId, int16_t playerId, const tagRequestTalkParam& talk) override;
};

}  // namespace LxGame
