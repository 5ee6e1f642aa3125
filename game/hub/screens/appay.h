// The payment bridge as the hub sees it: it fetches an order from the order service and opens the host's payment
// screen. The application shell implements it.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/engine/core/object.h"

struct _DownloadOrderURLResponse {
    int result = 0;  // 0 when the order was made
    std::string resultstr;
    std::string url;
    std::string tokenid;
    uint32_t uin = 0;
};

enum class OrderStatus { NoResponse = 1, RequestFailed = 2, Answered = 3 };

// Called on the main thread only: the bridge queues what the host reports from its own thread.
class AppayObserver {
public:
    // `code` is 10000 without a response, the HTTP status of a failed request, and otherwise 0.
    virtual void NotifyOrderUrlReqEvent(OrderStatus status, int code, const _DownloadOrderURLResponse& reply) = 0;
    virtual void PayGameNeedLogin() = 0;
    // `result` is 0 when the player paid.
    virtual void PayGameServiceCallBack(int result, const std::string& text, int extra) = 0;

protected:
    ~AppayObserver() = default;
};

struct OrderRequest {
    std::string openid;
    std::string openkey;
    int goodsIndex = 0;
    std::string channel;
    int pfkey = 0;
    std::string pf;
    int accountType = 0;
};

// The texts stand in the order in which the host takes them.
struct PaymentRequest {
    std::string openid;
    std::string openkey;
    std::string key1;
    std::string key2;
    std::string zone;
    std::string pf;
    std::string pfkeyName;
    std::string url;  // still URL-encoded
    int goodsIndex = 0;
    int accountType = 0;
};

class Appay : public engine::Object {
public:
    using Factory = std::function<engine::Ref<Appay>(AppayObserver*)>;

    // From the substitute factory if there is one, else the shell's own bridge.
    static engine::Ref<Appay> Create(AppayObserver* observer);
    // An empty factory goes back to the shell's own.
    static void Substitute(Factory factory);

    // Borrowed. An order under way keeps the bridge alive, so an observer that leaves sets null here.
    virtual void setObserver(AppayObserver* observer) = 0;
    // The outcome arrives through NotifyOrderUrlReqEvent.
    virtual void RequestPayGoodsOrderUrl(const OrderRequest& order) = 0;
    virtual void LaunchSaveGoodsView(const PaymentRequest& payment) = 0;
};

// Defined by the application shell.
engine::Ref<Appay> CreateHostAppay(AppayObserver* observer);
