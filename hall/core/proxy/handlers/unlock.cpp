#include "hall/core/proxy/handlers/unlock.h"

#include "hall/api/nox_logger.h"
#include "hall/core/proxy/handlers/answer_reader.h"
#include "hall/transport/monitor/monitor_service.h"

namespace LxGame {
namespace {

constexpr int16_t kQueryCommand = static_cast<int16_t>(ProxyCommand::QueryLock);
constexpr size_t kTextSize = 256;

bool AnswerNamesLock(int16_t result) {
    return result == 0 || result == 3;
}

}  // namespace

bool CUnLockProtocolHandlerImp::IsInCommandScope(uint16_t command) const {
    return command == kCommand || command == kQueryCommand;
}

bool CUnLockProtocolHandlerImp::EncodeLock(ProxyCommand command, const stReqUnlock& lock) {
    _tagMsgHead head = NextHead();
    head.command = static_cast<int16_t>(command);
    return StartEncodeEx(head).Encode(lock.head, lock.uin, lock.gameId, lock.lockType, lock.serverId, lock.roomId);
}

bool CUnLockProtocolHandlerImp::QueryLockInfo(const stQueryLockInfo& query) {
    return EncodeLock(ProxyCommand::QueryLock, query) &&
           SendRequest(Monitored("GameID=%d, LockType=%d, SvrID=%d, RoomID=%d, ", query.gameId, query.lockType,
                                 query.serverId, query.roomId));
}

bool CUnLockProtocolHandlerImp::RequestUnlock(const stReqUnlock& request) {
    return EncodeLock(ProxyCommand::Unlock, request) &&
           SendRequest(
               Monitored("LockType=%d, SvrID=%d, RoomID=%d", request.lockType, request.serverId, request.roomId));
}

void CUnLockProtocolHandlerImp::DecodeMessageBody(IDecodeHelper&, const _tagMsgHead& head,
                                                  std::span<const uint8_t> body) {
    if (head.command == kQueryCommand) {
        OnQueryAnswer(head, body);
    } else {
        OnUnlockAnswer(head, body);
    }
}

void CUnLockProtocolHandlerImp::OnQueryAnswer(const _tagMsgHead& head, std::span<const uint8_t> body) {
    AnswerReader reader(body);
    stRspQueryLockInfo answer;
    stReqUnlock& lock = answer.lock;
    reader.Read(lock.head, answer.result, lock.uin);
    if (AnswerNamesLock(answer.result)) {
        reader.Read(lock.gameId, lock.lockType, lock.serverId, lock.roomId, answer.extra, answer.clientType,
                    answer.value);
        answer.text = reader.Text(kTextSize);
    }
    Monitor::GetMonitorServiceInstance()->EndMonitorEvent(kQueryCommand, head.sequence, GetReceivedLength(),
                                                          answer.result, "ClientType=%d", answer.clientType);
    if (AnswerNamesLock(answer.result) && !reader.Ok()) return;

    GetNoxLoggerInstance()->OutputTraceLog("shGameID:%d, shLockRoomID %d,shLockSvrID %d,shLockType %d,unUin %u, ",
                                           lock.gameId, lock.roomId, lock.serverId, lock.lockType, lock.uin);
    RequestUnlock(lock);
}

void CUnLockProtocolHandlerImp::OnUnlockAnswer(const _tagMsgHead& head, std::span<const uint8_t> body) {
    AnswerReader reader(body);
    stRspReqUnlock answer;
    reader.Read(answer.head, answer.result, answer.value, answer.extra, answer.unlockedValue);
    answer.text = reader.Text(kTextSize);
    Monitor::GetMonitorServiceInstance()->EndMonitorEvent(kCommand, head.sequence, GetReceivedLength(), answer.result);
    if (reader.Ok()) FireEvent(&IUnLockProtocolEvent::OnGetUnlockInfo, answer);
}

}  // namespace LxGame
