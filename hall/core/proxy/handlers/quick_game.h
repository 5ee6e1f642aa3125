// Command 355: asks the proxy which main server and room the player should join for a scene.
#pragma once

#include "hall/core/proxy/handlers/proxy_handler.h"

namespace LxGame {

struct _tagReqQuickGameInfo {
    int16_t clientType = 0;
    int16_t gameId = 0;
    uint32_t sceneId = 1193;
    int16_t serverId = 0;
    int16_t roomId = 0;
};

struct _tagRspQuickGameInfo {
    int16_t result = kResultNoAnswer;
    int16_t serverId = 0;
    int16_t roomId = 0;
    int16_t blockLength = 0;
    int16_t extra = 0;
    uint32_t requestedSceneId = 0;
    uint32_t resultSceneId = 0;
    uint32_t trailingValue = 0;
};

class IQuickSvrProtocolHandlerEvent : public KOR::IEvent {
public:
    virtual void OnRespQuickGameInfo(const _tagRspQuickGameInfo& answer) = 0;
};

class IQuickSvrProtocolHandler : public IProtocolHandler {
public:
    // For the account that is logged in.
    virtual void RequestQuickGameInfo(const _tagReqQuickGameInfo& request) = 0;
};

class CQuickSvrProtocolHandlerImp : public ProxyHandler<IQuickSvrProtocolHandler, IQuickSvrProtocolHandlerEvent,
                                                        ProxyCommand::QuickGame, ProxyService::Access> {
public:
    void RequestQuickGameInfo(const _tagReqQuickGameInfo& request) override;

private:
    void DecodeMessageBody(IDecodeHelper&, const _tagMsgHead& head, std::span<const uint8_t> body) override;
};

}  // namespace LxGame
