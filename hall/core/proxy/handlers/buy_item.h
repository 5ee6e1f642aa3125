// Command 228: a purchase of up to 30 items.
#pragma once

#include "hall/api/buy_item.h"
#include "hall/core/proxy/handlers/proxy_handler.h"

namespace LxGame {

class IBuyItemProtocolHandlerEvent : public KOR::IEvent {
public:
    virtual void OnBuyItemResponse(const tagBuyItemResponse& answer) = 0;
};

class IBuyItemProtocolHandler : public IProtocolHandler {
public:
    // Cuts the request's own list to the items that are sent.
    virtual bool BuyItem(tagBuyItemRequest& request) = 0;
};

class CBuyItemProtocolHandler : public ProxyHandler<IBuyItemProtocolHandler, IBuyItemProtocolHandlerEvent,
                                                    ProxyCommand::BuyItem, ProxyService::Shop> {
public:
    bool BuyItem(tagBuyItemRequest& request) override;

private:
    void DecodeMessageBody(IDecodeHelper&, const _tagMsgHead&, std::span<const uint8_t> body) override;
};

}  // namespace LxGame
