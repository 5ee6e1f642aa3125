// Commands 9906, 9909 and 9926: a player's balance in each of the three currencies.
#pragma once

#include "hall/core/proxy/handlers/player_query_handler.h"

namespace LxGame {

class IQueryJoyalBeanProtocolHandlerEvent : public KOR::IEvent {
public:
    virtual void OnResponseJoyalBean(uint32_t uin, int16_t result, int64_t amount) = 0;
};

class IQueryECInfoProtocolHandlerEvent : public KOR::IEvent {
public:
    virtual void OnResponseECInfo(uint32_t uin, int16_t result, int64_t amount) = 0;
};

class IQueryNewEcSysProtocolHandlerEvent : public KOR::IEvent {
public:
    virtual void OnResponseNewEcSys(uint32_t uin, int16_t result, int64_t amount) = 0;
};

class IQueryJoyalBeanProtocolHandler : public IProtocolHandler {
public:
    virtual void RequestJoyalBean(uint32_t uin) = 0;
};

class IQueryECInfoProtocolHandler : public IProtocolHandler {
public:
    virtual void RequestECInfo(uint32_t uin) = 0;
};

class IQueryNewEcSysProtocolHandler : public IProtocolHandler {
public:
    // Only the own account may be asked about; for another nothing is sent.
    virtual void RequestNewEcSys(uint32_t uin) = 0;
};

class CQueryJoyalBeanProtocolHandler
    : public PlayerQueryHandler<IQueryJoyalBeanProtocolHandler, IQueryJoyalBeanProtocolHandlerEvent,
                                ProxyCommand::JoyalBean> {
public:
    void RequestJoyalBean(uint32_t uin) override;

private:
    void DecodeMessageBody(IDecodeHelper&, const _tagMsgHead&, std::span<const uint8_t> body) override;
};

class CQueryECInfoProtocolHandler
    : public PlayerQueryHandler<IQueryECInfoProtocolHandler, IQueryECInfoProtocolHandlerEvent, ProxyCommand::EcInfo> {
public:
    void RequestECInfo(uint32_t uin) override;

private:
    void DecodeMessageBody(IDecodeHelper&, const _tagMsgHead&, std::span<const uint8_t> body) override;
};

class CQueryNewEcSysProtocolHandler
    : public PlayerQueryHandler<IQueryNewEcSysProtocolHandler, IQueryNewEcSysProtocolHandlerEvent,
                                ProxyCommand::NewEcSys> {
public:
    void RequestNewEcSys(uint32_t uin) override;

private:
    void DecodeMessageBody(IDecodeHelper&, const _tagMsgHead&, std::span<const uint8_t> body) override;
};

}  // namespace LxGame
