// Command 363: the keep-alive of the proxy session.
#pragma once

#include "hall/api/timer_manager.h"
#include "hall/core/proxy/handlers/proxy_handler.h"

namespace LxGame {

class ISNSHeartProtocolHandlerEvent : public KOR::IEvent {
public:
    virtual void OnRespHeartPacket() = 0;
    virtual void OnSaySNSHelloReponseTimeOut() = 0;
};

class ISNSHeartProtocolHandler : public IProtocolHandler {
public:
    virtual bool SendHeartPacket(uint32_t uin, bool flag, uint32_t gameVersion) = 0;
    virtual void StopSNSHelloTimeOutTimer() = 0;
};

class CSNSHeartProtocolHandlerImp : public ProxyHandler<ISNSHeartProtocolHandler, ISNSHeartProtocolHandlerEvent,
                                                        ProxyCommand::Heartbeat, ProxyService::Access>,
                                    public ITimerEventHandler {
public:
    bool SendHeartPacket(uint32_t uin, bool flag, uint32_t gameVersion) override;

    // Sending does not start this timer: a silent proxy is left to the connection to notice.
    void StartSNSHelloTimeOutTimer();
    void StopSNSHelloTimeOutTimer() override;
    static constexpr uint32_t GetTimeout() { return 25000; }
    void OnTimer(uint32_t id) override;

private:
    void DecodeMessageBody(IDecodeHelper&, const _tagMsgHead&, std::span<const uint8_t>) override;

    uint32_t m_sendTime = 0;
};

}  // namespace LxGame
