// The payment bridge: asks the order service for an order, and hands it to the host's payment screen.
#pragma once

#include "common/url_encoding.h"
#include "game/hub/screens/appay.h"
#include "platform/engine/net/http_client.h"

class HostAppay final : public Appay {
public:
    // The record's result after a reply that has none.
    static constexpr int kBadReply = -1;

    // There is one observer for the process, because the host's answers do not say which bridge they are for.
    explicit HostAppay(AppayObserver* observer);

    void setObserver(AppayObserver* observer) override;
    void RequestPayGoodsOrderUrl(const OrderRequest& order) override;
    void LaunchSaveGoodsView(const PaymentRequest& payment) override;
    void OrderUrlRequestCallBack(const engine::HttpResponse& response);

    // The game sells goods only, no currency.
    void LaunchSaveCurrencyView(const std::string&, const std::string&, const std::string&, const std::string&, int) {}
    void LaunchSaveCurrencyView(const std::string&, const std::string&, const std::string&, const std::string&, int,
                                const std::string&, bool) {}

    static std::string URLEncode(std::string_view text) { return common::URLEncode(text); }
    static std::string URLDecode(std::string_view text) { return common::URLDecode(text); }
    static char toHex(unsigned value) { return common::toHex(value); }
    static unsigned fromHex(char digit) { return common::fromHex(digit); }
    static unsigned _CharToHex(char digit) { return fromHex(digit); }

private:
    // True when the reply has a result. Of the other fields, only the address never outlives its reply.
    bool ParseJsonOrderUrl(const std::string& body);

    _DownloadOrderURLResponse m_reply;
};
