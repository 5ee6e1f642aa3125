// Command 10401: fetches stuff one item to a request, telling the server the hash of the local copy.
#pragma once

#include "hall/core/proxy/handlers/proxy_handler.h"
#include "hall/core/proxy/stuff/stuff_item.h"

namespace LxGame {

struct tagDirStuffInfo {
    StuffId id{};
    int16_t version = 0;
    std::vector<int32_t> subIds;  // at most 32
    StuffHash hash{};
    std::vector<uint8_t> data;  // unpacked; empty when the local copy is still good
};

class IAppDirStuffProtocolHandlerEvent : public KOR::IEvent {
public:
    virtual void OnDirDecodeStuffSucc(const tagDirStuffInfo& item) = 0;
    virtual void OnDirDecodeEnd(uint32_t stamp) = 0;
};

class IAppDirStuffProtocolHandlerCallback {
public:
    // Zeros when there is no local copy.
    virtual StuffHash GetStuffHash(StuffId id) const = 0;

protected:
    ~IAppDirStuffProtocolHandlerCallback() = default;
};

class IAppDirStuffProtocolHandler : public IProtocolHandler {
public:
    static constexpr int16_t kOwnGame = -1;

    // Everything that a login needs: the server list, the online numbers, the game XML and the missions.
    virtual bool ReqAppDirStuffProtocol(uint32_t uin, uint32_t time) = 0;
    virtual bool RequestAppDirOnlineInfo(uint32_t uin, uint32_t time, int16_t gameId) = 0;
    virtual void SetCallBack(IAppDirStuffProtocolHandlerCallback* callback) = 0;
};

class CAppDirStuffProtocolHandlerImp
    : public ProxyHandler<IAppDirStuffProtocolHandler, IAppDirStuffProtocolHandlerEvent, ProxyCommand::AppDirStuff,
                          ProxyService::AppDirectory> {
public:
    bool ReqAppDirStuffProtocol(uint32_t uin, uint32_t time) override;
    bool RequestAppDirOnlineInfo(uint32_t uin, uint32_t time, int16_t gameId) override;
    void SetCallBack(IAppDirStuffProtocolHandlerCallback* callback) override { m_callback = callback; }

private:
    void RequestItem(StuffId id, uint32_t uin, uint32_t time, int16_t gameId);
    void DecodeMessageBody(IDecodeHelper&, const _tagMsgHead& head, std::span<const uint8_t> body) override;

    IAppDirStuffProtocolHandlerCallback* m_callback = nullptr;
};

}  // namespace LxGame
