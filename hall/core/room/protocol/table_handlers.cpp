/*
 * Sends game messages and chat to a table and passes the table's events on to listeners. Both
 * requests are addressed to the table instead of the room and open with the uin and the current
 * time; the caller's bytes come last, behind a 16-bit length. In the other direction, the answer
 * to a game message is reduced to its result, and a notice from the table is decoded into a block
 * of game events.
 */
#include "hall/core/room/protocol/table_handlers.h"

#include "hall/api/nox_logger.h"
#include "hall/api/system_api.h"
#include "hall/core/room/protocol/record_decoders.h"
#include "hall/core/room/protocol/wire_fields.h"

namespace LxGame {

void CSendGameMessageProtocolHandlerImp::SendGameMessage(uint32_t uin, int16_t tableId, int16_t playerId,
                                                         const tagRequestSendGameMessageParam& message) {
    GetNoxLoggerInstance()->OutputTraceLog("CSendGameMessageProtocolHandlerImp::SendGameMessage");
    IEncodeHelper& request = StartRequest(MainSvrCommand::GameMessage, playerId, MainSvrTarget::Table, tableId);
    request.Encode(uin, SystemAPI().GetCurrentTime());
    // The cut happens without a word to the caller: of 12000 bytes, the first 10240 are sent.
    WriteCountedBytes(request, message.bytes, kMaxGameMessageLength);
    SendRequest();
}

void CSendGameMessageProtocolHandlerImp::DecodeBody(IDecodeHelper& body, const _tagMsgHead&) {
    GetNoxLoggerInstance()->OutputErrLog("CSendGameMessageProtocolHandlerImp::DecodeMessageBody");
    FireEvent(&ISendGameMessageProtocolHandlerEvent::OnSendGameMessageResult, ReadResult(body));
}

void CReceiveTableNotifyEventProtocolHandler::DecodeBody(IDecodeHelper& body, const _tagMsgHead& head) {
    // Messages of another type under this command are dropped before their body is read, since
    // only a notice carries events.
    if (TypeOf(head) != MainSvrMessageType::Notice) return;
    FireEvent(&IReceiveTableNotifyEventProtocolHandlerEvent::OnNotifyGameEvent, ReadGameEvents(body));
}

void CTalkOnTableProtocolHandler::TalkOnTable(uint32_t uin, int16_t tableId, int16_t playerId,
                                              const tagRequestTalkParam& talk) {
    IEncodeHelper& request = StartRequest(MainSvrCommand::TalkOnTable, playerId, MainSvrTarget::Table, tableId);
    // The target and the word stand between the time and the counted bytes, so they have to be
    // encoded before the bytes are appended.
    request.Encode(uin, SystemAPI().GetCurrentTime(), talk.target, talk.word);
    WriteCountedBytes(request, talk.bytes, kMaxChatMessageLength);
    SendRequest();
}

}  // namespace LxGame
