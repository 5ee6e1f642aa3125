// What the main server's command handlers share: their command scope, the head of a request and the monitor's record.
#pragma once

#include <algorithm>
#include <initializer_list>
#include <vector>

#include "hall/core/room/protocol/main_svr_protocol.h"
#include "hall/transport/monitor/monitor_service.h"
#include "hall/transport/packet/protocol_handler.h"

namespace LxGame {

// The cast does not check the number: a command without an enumerator keeps its value and simply
// equals none of the names.
inline MainSvrCommand CommandOf(const _tagMsgHead& head) {
    return static_cast<MainSvrCommand>(head.command);
}

inline MainSvrMessageType TypeOf(const _tagMsgHead& head) {
    return static_cast<MainSvrMessageType>(head.type);
}

// Sits between the packet layer and a concrete handler. Going out, a handler calls StartRequest,
// encodes its fields into the returned helper and then calls SendRequest or EndEncodeEx. Coming
// in, the scope decides whether a command belongs to the handler, and DecodeMessageBody passes the
// body on to DecodeBody.
template <class HandlerInterface, class EventInterface, size_t BufferSize = 32768>
class CMainSvrHandler : public IProtocolHandlerImpl<HandlerInterface, EventInterface, BufferSize> {
public:
    using IProtocolHandlerImpl<HandlerInterface, EventInterface, BufferSize>::IsInCommandScope;

protected:
    // `scope` lists the commands that the handler receives; it is empty for one that only sends.
    explicit CMainSvrHandler(std::initializer_list<MainSvrCommand> scope) : m_scope(scope) {}

    // `body` ends where the message's body ends.
    virtual void DecodeBody(IDecodeHelper& /*body*/, const _tagMsgHead& /*head*/) {}

    // Takes a new sequence number on each call. The fields must be encoded into the returned
    // helper before the request is closed. `targetId` is to be read according to `target`: with
    // Room it is a room's id, with Player a player's.
    IEncodeHelper& StartRequest(MainSvrCommand command, int16_t playerId, MainSvrTarget target, int16_t targetId,
                                MainSvrMessageType type = MainSvrMessageType::Request) {
        return this->StartEncodeEx({.command = static_cast<int16_t>(command),
                                    .type = static_cast<int16_t>(type),
                                    .sequence = this->NextSequence(),
                                    .secondByte = static_cast<uint8_t>(target),
                                    .firstWord = playerId,
                                    .secondWord = targetId});
    }

    // For requests that are enciphered but not signed; a handler that needs a signature calls
    // EndEncodeEx itself. Without an item, an empty one is passed on.
    bool SendRequest(const MonitorItem& item = {}) { return this->EndEncodeEx(kSendEnciphered, kUnsigned, item); }

    // The record is identified by the command and sequence in the answer's head, so it takes the
    // head that came with the answer.
    void EndMonitor(const _tagMsgHead& answer, int result) const {
        Monitor::GetMonitorServiceInstance()->EndMonitorEvent(answer.command, answer.sequence,
                                                              this->GetReceivedLength(), result);
    }

private:
    bool IsInCommandScope(uint16_t command) const final {
        return std::ranges::find(m_scope, static_cast<MainSvrCommand>(command)) != m_scope.end();
    }

    void DecodeMessageBody(IDecodeHelper&, const _tagMsgHead& head, std::span<const uint8_t> body) final {
        // Decodes from the body's own span instead of the helper passed in, which is why that
        // parameter has no name. Final, so that handlers override DecodeBody and get these bounds.
        CDecodeHelper decoder(body);
        DecodeBody(decoder, head);
    }

    std::vector<MainSvrCommand> m_scope;
};

}  // namespace LxGame
