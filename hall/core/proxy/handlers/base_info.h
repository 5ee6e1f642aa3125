// Command 9903: the messenger base info (nickname, gender, age, face) of the account that is logged in.
#pragma once

#include <vector>

#include "hall/api/lumo_login_info.h"
#include "hall/core/proxy/handlers/proxy_handler.h"

namespace LxGame {

struct _tagReqLumoBaseInfoPara {
    uint32_t uin = 0;
    uint8_t keyType = 3;
    uint32_t appId = 0;
    std::vector<uint8_t> signature{};   // at most 256 bytes
    std::vector<uint8_t> extraBlock{};  // at most 255 bytes
};

struct _tagRespLumoBaseInfo {
    int32_t result = 0;
    _tagLumoBaseInfo info;
};

class IRequestLumoBaseInfoProtocolHandlerEvent : public KOR::IEvent {
public:
    virtual void OnRespLumoBaseInfo(const _tagRespLumoBaseInfo& answer) = 0;
};

class IRequestLumoBaseInfoProtocolHandler : public IProtocolHandler {
public:
    virtual void RequestLumoBaseInfo(const _tagReqLumoBaseInfoPara& request) = 0;
};

class CRequestLumoBaseInfoProtocolHandlerImp
    : public ProxyHandler<IRequestLumoBaseInfoProtocolHandler, IRequestLumoBaseInfoProtocolHandlerEvent,
                          ProxyCommand::BaseInfo, ProxyService::Access> {
public:
    void RequestLumoBaseInfo(const _tagReqLumoBaseInfoPara& request) override;

private:
    void DecodeMessageBody(IDecodeHelper&, const _tagMsgHead& head, std::span<const uint8_t> body) override;
};

}  // namespace LxGame
