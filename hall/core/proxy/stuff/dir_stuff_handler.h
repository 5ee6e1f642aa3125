// Command 10001: the older way of fetching stuff, several items to a request.
#pragma once

#include "hall/core/proxy/handlers/proxy_handler.h"
#include "hall/core/proxy/stuff/stuff_item.h"

namespace LxGame {

struct tagDirLoginHeadPara {
    int32_t firstValue = 0;
    int16_t serverId = 0;  // travels in the message head
    int32_t secondValue = 0;
    int16_t lastValue = 0;
};

struct tagDirStuffStamp {
    StuffId id{};
    int16_t version = 2;
    std::array<int32_t, 2> values{};
    StuffHash hash{};
    std::vector<uint8_t> data{};
};

struct tagDirStuffRsp {
    StuffId id{};
    int32_t subId = 0;
    StuffHash hash{};
    uint16_t flags = 0;
    std::vector<uint8_t> data;
};

class IStuffProtocolHandlerEvent : public KOR::IEvent {
public:
    virtual void OnDecodeStuffSucc(const tagDirStuffRsp& item) = 0;
    virtual void OnDecodeEnd(uint32_t stamp) = 0;
};

// A request is one Start, one Fill for each item, and one End.
class IStuffProtocolHandler : public IProtocolHandler {
public:
    virtual bool StartStuffProtocol(const tagDirLoginHeadPara& parameters) = 0;
    // False outside a request, and from the 129th item on.
    virtual bool FillReqPara(const tagDirStuffStamp& item) = 0;
    // A request without items is not sent.
    virtual void EndStuffProtocol() = 0;
};

class CStuffProtocolHandlerImp : public ProxyHandler<IStuffProtocolHandler, IStuffProtocolHandlerEvent,
                                                     ProxyCommand::Stuff, ProxyService::Directory> {
public:
    bool StartStuffProtocol(const tagDirLoginHeadPara& parameters) override;
    bool FillReqPara(const tagDirStuffStamp& item) override;
    void EndStuffProtocol() override;

private:
    void DecodeMessageBody(IDecodeHelper&, const _tagMsgHead&, std::span<const uint8_t> body) override;

    std::optional<size_t> m_itemCountPosition;  // set while a request is being built
    uint16_t m_itemCount = 0;
};

}  // namespace LxGame
