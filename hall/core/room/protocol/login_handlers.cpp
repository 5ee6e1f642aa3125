/*
 * Sends the requests that open, register, keep alive and close a player's connection to the main
 * server, and turns the answers into events. Each request is started with a head, filled field by
 * field in wire order, and then closed and sent. Route and login go out signed, the others through
 * SendRequest, which does not sign. Answers arrive in DecodeBody, which reads the fields in the
 * same strict order before it fires an event. Only the hello handler keeps state between calls: a
 * flag and a running timer.
 */
#include "hall/core/room/protocol/login_handlers.h"

#include <cstdio>

#include "hall/api/nox_hall.h"
#include "hall/api/nox_logger.h"
#include "hall/api/nox_object.h"
#include "hall/api/system_api.h"
#include "hall/core/room/protocol/wire_fields.h"

namespace LxGame {
namespace {

// Fills the words of the head that have nothing to name: both in a route request, and the player's
// word in a login, since the player id comes only with the login's answer.
constexpr int16_t kNoId = -1;
// Two uint16_t fields, 2 + 2 bytes. It must change together with what ReqBookRouter encodes after
// it.
constexpr int16_t kRouteDataLength = 4;  // the server's type and id
constexpr uint8_t kLoginKind = 1;
constexpr int16_t kLoginDataLength = 8;  // the version and the capability bits
constexpr size_t kMaxLoginData = 34;
constexpr size_t kMaxRegisterData = 1024;
constexpr size_t kMaxHelloExtra = 34;
constexpr uint32_t kHelloAnswerTimer = 117;
// 20 seconds, counted from the oldest hello that is still unanswered.
constexpr uint32_t kHelloAnswerTimeOutMs = 20000;

}  // namespace

bool CBookRouterProtocolHandler::ReqBookRouter(const BOOKROUTEPARAM& route) {
    // The body is closed and sent only if every field was encoded, because && stops at the first
    // failure. True therefore means that the request was handed over, not that the router accepted
    // it.
    IEncodeHelper& request =
        StartRequest(MainSvrCommand::BookRouter, kNoId, MainSvrTarget::Router, kNoId, MainSvrMessageType::Notice);
    return request.Encode(route.uin, SystemAPI().GetCurrentTime(), route.routeType, kRouteDataLength, route.serverType,
                          route.serverId) &&
           EndEncodeEx(
               kSendEnciphered, kSigned,
               Monitored("RouteType=%u, SvrType=%u, SvrID=%u", route.routeType, route.serverType, route.serverId));
}

// A word and two runs of bytes follow the result; the client has no use for them.
void CBookRouterProtocolHandler::DecodeBody(IDecodeHelper& body, const _tagMsgHead&) {
    int32_t result = kMainSvrNoAnswer;
    body.Decode(result);
    std::printf("\n bookroute respone :resetid %d \n", result);
    // The event takes an unsigned value, so a result of -1 (kMainSvrNoAnswer) reaches the listener
    // as 4294967295.
    FireEvent(&IBookRouterProtocolHandlerEvent::OnRouteResult, static_cast<uint32_t>(result));
}

void CLoginMainSvrProtocolHandlerImp::LoginToServer(int16_t serverId, uint32_t version, uint32_t uin) {
    const auto capability = static_cast<uint32_t>(GetNoxHallInstance()->GetVistroCapability());
    // The length is written before the data that it counts: 8 stands for the two uint32_t values
    // after it, 4 + 4 bytes.
    StartRequest(MainSvrCommand::Login, kNoId, MainSvrTarget::Server, serverId)
        .Encode(uin, SystemAPI().GetCurrentTime(), kLoginKind, kLoginDataLength, version, capability);
    EndEncodeEx(kSendEnciphered, kSigned,
                Monitored("SvrID=%d, Capability=%u, Version=%u", serverId, capability, version));
}

void CLoginMainSvrProtocolHandlerImp::DecodeBody(IDecodeHelper& body, const _tagMsgHead& head) {
    tagResponseLoginParam answer{.result = ReadResult(body)};
    body.Decode(answer.playerId, answer.value);
    answer.data = ReadCountedBytes(body, kMaxLoginData);
    body.Decode(answer.trailer);
    // Closes the monitor's record before the listeners run, for failed logins as well as
    // successful ones.
    EndMonitor(head, answer.result);
    if (answer.result == 0) {
        FireEvent(&ILoginMainSvrProtocolHandlerEvent::OnLoginSuccessful, answer);
    } else {
        // A refused login passes on the code alone; the other fields that were read are dropped.
        FireEvent(&ILoginMainSvrProtocolHandlerEvent::OnLoginFailed, answer.result);
    }
}

void CRegisterPlayerProtocolHandlerImp::RegisterPlayer(uint32_t uin, int16_t serverId, int16_t playerId,
                                                       std::span<const uint8_t> data) {
    // The player is both the sender and the target here, so his id fills both words of the head.
    // The server id is not sent at all; it only goes into the monitor's record.
    IEncodeHelper& request = StartRequest(MainSvrCommand::RegisterPlayer, playerId, MainSvrTarget::Player, playerId);
    request.Encode(uin, SystemAPI().GetCurrentTime());
    WriteCountedBytes(request, data, kMaxRegisterData);
    const INoxHall& hall = *GetNoxHallInstance();
    SendRequest(Monitored("SvrID=%d, ClientType=%d, player ID = %d, ChannelID=%d", serverId, hall.GetClientType(),
                          playerId, hall.GetChannelID()));
}

void CRegisterPlayerProtocolHandlerImp::LogoutFromServer(uint32_t uin, int16_t playerId, int16_t serverId) {
    // Unlike registering, logging out is addressed to the server, so the two words of the head
    // differ.
    StartRequest(MainSvrCommand::Logout, playerId, MainSvrTarget::Server, serverId)
        .Encode(uin, SystemAPI().GetCurrentTime());
    SendRequest(Monitored("SvrID=%d, PlayerID=%d", serverId, playerId));
}

void CHelloProtocolHandlerImp::SayHello(int16_t playerId, const tagRequestHelloParam& request, bool afterInterrupt) {
    GetNoxLoggerInstance()->OutputTraceLog("CHelloProtocolHandlerImp start SayHello");
    // Set before the send, so it changes even if the send then fails, and a timeout still pending
    // from an earlier hello will report the new value.
    m_afterInterrupt = afterInterrupt;
    IEncodeHelper& hello = StartRequest(MainSvrCommand::Hello, playerId, MainSvrTarget::Player, playerId);
    hello.Encode(request.uin, request.tick);
    WriteCountedBytes(hello, request.extra, kMaxHelloExtra);
    // A hello that was not sent starts no timer. A timer that an earlier hello started keeps
    // running.
    if (!SendRequest()) return;

    // The oldest unanswered hello keeps the clock: restarting it with every hello would hide a dead link for ever.
    ITimerManager* timers = GetTimerManager();
    // With unanswered hellos at 0 s and 15 s, the timeout comes at 20 s, not at 35 s.
    if (timers && !timers->IsActiveTimer(kHelloAnswerTimer)) {
        timers->AddTimer(kHelloAnswerTimer, kHelloAnswerTimeOutMs, this);
    }
    GetNoxLoggerInstance()->OutputTraceLog("SendHeartbreathToMainSvr:\t[timestamp:%d]", SystemAPI().GetCurrentTime());
}

void CHelloProtocolHandlerImp::DecodeBody(IDecodeHelper& body, const _tagMsgHead&) {
    GetNoxLoggerInstance()->OutputTraceLog("CHelloProtocolHandlerImp DecodeMessageBody");
    const tagResponseHelloParam answer{.result = ReadResult(body)};
    // Any decoded answer proves the link alive, whatever its result and whichever hello it belongs
    // to. The timer goes before the event fires, so that a listener who says hello from the event
    // starts a fresh 20 seconds instead of having the new timer deleted afterwards.
    StopHelloTimeOutTimer();
    GetNoxLoggerInstance()->OutputTraceLog("RecieveHeartbreathFromMainSvr:\t[timestamp:%d]",
                                           SystemAPI().GetCurrentTime());
    FireEvent(&IHelloProtocolHandlerEvent::OnSayHelloResult, answer, m_afterInterrupt);
}

void CHelloProtocolHandlerImp::StopHelloTimeOutTimer() {
    if (ITimerManager* timers = GetTimerManager()) timers->DeleteTimer(kHelloAnswerTimer);
}

void CHelloProtocolHandlerImp::OnTimer(unsigned id) {
    if (id != kHelloAnswerTimer) return;
    // Deleted before the event, so that one silence is reported once and a hello sent by the
    // listener can start the timer again.
    StopHelloTimeOutTimer();
    FireEvent(&IHelloProtocolHandlerEvent::OnSayHelloReponseTimeOut, m_afterInterrupt);
}

}  // namespace LxGame
