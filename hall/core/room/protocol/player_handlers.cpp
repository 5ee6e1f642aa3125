/*
 * Carries kicks and calls between players. Kicking and calling each send one request and report
 * the server's result through an event, while the notify handler only listens for calls that reach
 * this player. The decoders build their structs directly from reads on the body, so the order of
 * the struct's members is also the order on the wire.
 */
#include "hall/core/room/protocol/player_handlers.h"

#include "hall/api/system_api.h"
#include "hall/core/room/protocol/record_decoders.h"
#include "hall/core/room/protocol/wire_fields.h"

namespace LxGame {
namespace {

constexpr size_t kControlTextSize = 128;

}  // namespace

void CKickPlayerProtocolHandlerImp::SendKickPlayerMessage(int16_t ownPlayerId,
                                                          const tagRequestKickPlayerParam& request) {
    // The room goes into the head as the target; the body names the player to be kicked.
    StartRequest(MainSvrCommand::KickPlayer, ownPlayerId, MainSvrTarget::Room, request.realRoomId)
        .Encode(request.uin, request.tick, request.targetId);
    SendRequest();
}

void CKickPlayerProtocolHandlerImp::DecodeBody(IDecodeHelper& body, const _tagMsgHead&) {
    // Braced initialisers are evaluated from left to right, so the three reads happen in wire
    // order. Moving a member means moving its place in the message.
    const tagResponseKickPlayerParam answer{
        .result = ReadResult(body), .targetId = body.Read<int16_t>(), .errorText = body.DecodeString(kLongTextSize)};
    FireEvent(&IKickPlayerProtocolHandlerEvent::OnKickPlayerResult, answer);
}

void CNotifyCallPlayerProtocolHandlerImp::DecodeBody(IDecodeHelper& body, const _tagMsgHead&) {
    const tagNotifyCallPlayerParam notice{.caller = body.Read<uint32_t>(),
                                          .message = body.DecodeString(kLongTextSize),
                                          .control = body.DecodeString(kControlTextSize),
                                          .values = ReadNumbers<int16_t, 3>(body)};
    FireEvent(&INotifyCallPlayerProtocolHandlerEvent::OnNotifyCallPlayer, notice);
}

void CCallPlayerProtocolHandlerImp::CallPlayer(int16_t playerId, const tagRequestCallPlayerParam& request) {
    // Both words of the head hold the caller's own id. The one being called appears only in the
    // body, as `request.target`.
    StartRequest(MainSvrCommand::CallPlayer, playerId, MainSvrTarget::Player, playerId)
        .Encode(request.uin, SystemAPI().GetCurrentTime(), request.target, request.kind, request.text);
    SendRequest();
}

void CCallPlayerProtocolHandlerImp::DecodeBody(IDecodeHelper& body, const _tagMsgHead& head) {
    // Anything else under this command, such as a notice, is dropped before a byte is read, so it
    // cannot be mistaken for a result.
    if (TypeOf(head) != MainSvrMessageType::Answer) return;
    FireEvent(&ICallPlayerProtocolHandlerEvent::OnCallPlayerResult, ReadResult(body));
}

}  // namespace LxGame
