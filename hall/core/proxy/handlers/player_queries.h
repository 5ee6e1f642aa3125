// Commands 9905, 9907 and 9908: a player's record, owned items and VIP standing.
#pragma once

#include "hall/api/user_detail.h"
#include "hall/core/proxy/handlers/player_query_handler.h"

namespace LxGame {

class IQueryPlayerDetailProtocolHandlerEvent : public KOR::IEvent {
public:
    virtual void OnResponsePlayerDetail(uint32_t uin, int result, const tagPlayerAppDetail& detail) = 0;
};

class IQueryBackgroundProtocolHandlerEvent : public KOR::IEvent {
public:
    virtual void OnResponseBackground(uint32_t uin, int result, const tagBackgroundDetail& detail) = 0;
};

class IQueryVipNickProtocolHandlerEvent : public KOR::IEvent {
public:
    virtual void OnResponseVipNick(uint32_t uin, int result, const tagVipNick& vip) = 0;
};

class IQueryPlayerDetailProtocolHandler : public IProtocolHandler {
public:
    virtual void RequestPlayerDetail(uint32_t uin) = 0;
};

class IQueryBackgroundProtocolHandler : public IProtocolHandler {
public:
    virtual void RequestBackground(uint32_t uin) = 0;
};

class IQueryVipNickProtocolHandler : public IProtocolHandler {
public:
    virtual void RequestVipNick(uint32_t uin) = 0;
};

class CQueryPlayerDetailProtocolHandler
    : public PlayerQueryHandler<IQueryPlayerDetailProtocolHandler, IQueryPlayerDetailProtocolHandlerEvent,
                                ProxyCommand::PlayerDetail> {
public:
    void RequestPlayerDetail(uint32_t uin) override;

private:
    void DecodeMessageBody(IDecodeHelper&, const _tagMsgHead&, std::span<const uint8_t> body) override;
};

class CQueryBackgroundProtocolHandler
    : public PlayerQueryHandler<IQueryBackgroundProtocolHandler, IQueryBackgroundProtocolHandlerEvent,
                                ProxyCommand::Background> {
public:
    void RequestBackground(uint32_t uin) override;

private:
    void DecodeMessageBody(IDecodeHelper&, const _tagMsgHead&, std::span<const uint8_t> body) override;
};

class CQueryVipNickProtocolHandler
    : public PlayerQueryHandler<IQueryVipNickProtocolHandler, IQueryVipNickProtocolHandlerEvent,
                                ProxyCommand::VipNick> {
public:
    void RequestVipNick(uint32_t uin) override;

private:
    void DecodeMessageBody(IDecodeHelper&, const _tagMsgHead&, std::span<const uint8_t> body) override;
};

}  // namespace LxGame
