/*
 * Sends the keep-alive of the proxy session and reports its answer as an event. The time of the
 * last successful send is kept to log the round trip. The answer timer runs apart from this: a
 * caller starts and stops it, and its expiry raises the time-out event.
 */
#include "hall/core/proxy/handlers/heartbeat.h"

#include "hall/api/nox_hall.h"
#include "hall/api/nox_logger.h"
#include "hall/api/nox_object.h"
#include "hall/api/system_api.h"

namespace LxGame {
namespace {

constexpr int16_t kHeartbeatMessageType = 2;
constexpr uint32_t kTrailer = 0xB2;
constexpr uint32_t kAnswerTimer = 125;

}  // namespace

bool CSNSHeartProtocolHandlerImp::SendHeartPacket(uint32_t uin, bool flag, uint32_t gameVersion) {
    _tagMsgHead head = NextHead();
    head.type = kHeartbeatMessageType;
    const uint32_t now = SystemAPI().GetCurrentTime();
    const int32_t clientType = GetNoxHallInstance()->GetClientType();
    if (!StartEncodeEx(head).Encode(uin, now, int32_t{0}, clientType, gameVersion, int32_t{flag}, kTrailer) ||
        !SendRequest()) {
        return false;
    }
    // Stored only after a successful send, so a failed attempt leaves the earlier time in place.
    m_sendTime = now;
    return true;
}

void CSNSHeartProtocolHandlerImp::DecodeMessageBody(IDecodeHelper&, const _tagMsgHead&, std::span<const uint8_t>) {
    GetNoxLoggerInstance()->OutputTraceLog("varro heart packet loop ! time cost %d",
                                           static_cast<int>(SystemAPI().GetCurrentTime() - m_sendTime));
    FireEvent(&ISNSHeartProtocolHandlerEvent::OnRespHeartPacket);
}

void CSNSHeartProtocolHandlerImp::StartSNSHelloTimeOutTimer() {
    // Without a timer manager no timer is set, and no time-out event will follow.
    if (ITimerManager* timers = GetTimerManager()) timers->AddTimer(kAnswerTimer, GetTimeout(), this);
}

void CSNSHeartProtocolHandlerImp::StopSNSHelloTimeOutTimer() {
    if (ITimerManager* timers = GetTimerManager()) timers->DeleteTimer(kAnswerTimer);
}

void CSNSHeartProtocolHandlerImp::OnTimer(uint32_t id) {
    if (id != kAnswerTimer) return;
    // Deleted before the event, so that a listener may start the timer again in its callback
    // without losing it here.
    StopSNSHelloTimeOutTimer();
    FireEvent(&ISNSHeartProtocolHandlerEvent::OnSaySNSHelloReponseTimeOut);
}

}  // namespace LxGame
