/*
 * Carries a purchase through its stages. RequestOrder asks the bridge for an order,
 * NotifyOrderUrlReqEvent receives the reply and opens the payment screen with its URL, and
 * OnBuyResult books the outcome. Between the stages the object remembers the goods index and the
 * paying account, so SetAccount must have been called before the reply arrives. Without an open
 * bridge no order is sent and no payment screen opens.
 */
#include "game/hub/lobby/purchases.h"

#include "game/hub/lobby/player_details.h"
#include "game/hub/screens/notifications.h"
#include "game/settings/user_default.h"
#include "game/settings/utils.h"
#include "platform/engine/core/notification_center.h"
#include "platform/java/host_calls.h"

namespace lobby {
namespace {

constexpr int kMessengerAccount = 1;
constexpr int kPlatformKey = 1;

// How the payment service knows the platform, the game and the buyer.
std::string PlatformField(uint32_t uin) {
    return "pc-2008-android-2008-1450000350*" + std::to_string(kGameId) + "*" + std::to_string(uin);
}

// Adds to what is left: 3 days and a purchase of 30 give 33. The settings must still describe the
// bought item as the current one when the result comes in.
void AddBoughtDays() {
    VADUserDefault& settings = *VADUserDefault::sharedUserDefault();
    const BuyItemInfo item = settings.getCurBuyItemInfo();
    // This also writes the settings file.
    settings.setLimitDaybyBuyItemID(item.itemId, settings.getLimitDaybyBuyItemID(item.itemId) + item.days);
}

}  // namespace

void Purchases::OpenBridge() {
    m_bridge = Appay::Create(this);
}

void Purchases::CloseBridge() {
    // The bridge is reference-counted and may outlive this object, so it must forget its observer
    // before the reference is dropped. The destructor comes through here too, and a second call
    // does nothing.
    if (m_bridge) m_bridge->setObserver(nullptr);
    m_bridge = nullptr;
}

void Purchases::RequestOrder(int goodsIndex, uint32_t uin) {
    // Kept because the payment screen needs the index again once the order has been answered.
    m_goodsIndex = goodsIndex;
    if (!m_bridge) return;
    m_bridge->RequestPayGoodsOrderUrl({.openid = std::to_string(uin),
                                       .openkey = host::GetSkey(),
                                       .goodsIndex = goodsIndex,
                                       .channel = std::to_string(Utils::getGameChannel()),
                                       .pfkey = kPlatformKey,
                                       .pf = PlatformField(uin),
                                       .accountType = kMessengerAccount});
}

void Purchases::NotifyOrderUrlReqEvent(OrderStatus status, int code, const _DownloadOrderURLResponse& reply) {
    if (status != OrderStatus::Answered) {
        Utils::logToFile("no order: status %d, code %d", static_cast<int>(status), code);
    } else if (reply.result == 0) {
        OpenPaymentScreen(reply.url);
    }
}

void Purchases::OpenPaymentScreen(const std::string& orderUrl) {
    // The bridge can be closed while the order is still on its way.
    if (!m_bridge) return;
    m_bridge->LaunchSaveGoodsView({.openid = std::to_string(m_uin),
                                   .openkey = host::GetSkey(),
                                   .key1 = "uin",
                                   .key2 = "skey",
                                   .zone = "1",
                                   .pf = PlatformField(m_uin),
                                   .pfkeyName = "pfKey",
                                   .url = orderUrl,
                                   .goodsIndex = m_goodsIndex,
                                   .accountType = kMessengerAccount});
}

void Purchases::OnBuyResult(int result) {
    if (result != 0) return engine::NotificationCenter::Shared().Post(kBuyPropsFailedNotification);
    m_logic.RequestMoneyByUserID(LocalUin());
    m_logic.RequestUserBgDetails(LocalUin());
    // Booked at once, without waiting for the items requested above, and before the notification,
    // so its listeners already find the new days in the settings. The hall's answer later
    // overwrites the figure.
    AddBoughtDays();
    engine::NotificationCenter::Shared().Post(kBuyPropsSuccessNotification);
}

}  // namespace lobby
