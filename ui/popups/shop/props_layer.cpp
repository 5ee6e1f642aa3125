/*
 * Carries a purchase from the question to the result box. AskToBuy keeps the item and shows the
 * question; SettleQuestion takes the answer, records the purchase in the settings, subscribes to
 * the hub's two notifications and sends the request. Either notification ends in ShowResult, which
 * unsubscribes and zeroes the record. From just before the request until the answer or OnExit,
 * m_awaiting makes AskToBuy do nothing.
 */
#include "ui/popups/shop/props_layer.h"

#include "common/strings.h"
#include "game/hub/game_logic.h"
#include "game/hub/screens/notifications.h"
#include "game/settings/user_default.h"
#include "hall/api/login/login_strategy.h"
#include "platform/engine/core/notification_center.h"
#include "platform/engine/resources/pictures.h"
#include "platform/java/host_calls.h"
#include "ui/base/message_box.h"
#include "ui/popups/paper_frame.h"

namespace {

constexpr const char* kSheets[] = {kPaperSheet, "PokerBkgImages.plist", "cardProps.plist"};
constexpr int kOwnSeat = 0;

}  // namespace

void PropsLayer::OnEnter() {
    SetKeysEnabled(true);
    for (const char* sheet : kSheets) engine::Pictures::Shared().LoadSheet(sheet);
    // An order needs a fresh session. Nothing here waits for it.
    m_logic->Login(std::to_string(m_settings->getPlayerOnlineUIN(kOwnSeat)).c_str(), "",
                   LxGame::kLoginRememberPassword);
}

void PropsLayer::OnExit() {
    // The handlers capture this, so they must be gone before the layer is. The purchase record in
    // the settings is left as it stands.
    StopAwaiting();
    UnloadSheets();
}

void PropsLayer::UnloadSheets() {
    for (const char* sheet : kSheets) engine::Pictures::Shared().UnloadSheet(sheet);
}

void PropsLayer::AskToBuy(const Item& item, int boxId, const std::string& preface) {
    if (m_awaiting) return;
    m_item = item;
    VADMessageBox::Show(MessageType::PayCancel, boxId,
                        preface + common::Format("你确认支付%u晶币购买此道具吗？", item.price));
}

bool PropsLayer::SettleQuestion(BoxAnswer answer) {
    // Emptied before any return, so a refusal or a missing network leaves no item for a later
    // answer to buy.
    const Item item = std::exchange(m_item, {});
    if (answer != BoxAnswer::First) return false;
    if (!isNetWorkConnectJNI()) {
        VADMessageBox::Show(MessageType::Ok, kBoxNotice, " 连接失败，请检查您的网络。");
        return false;
    }

    // Written before the request: ShowResult may run inside RequestBuy and zero the record, and a
    // write after that would leave it filled.
    m_settings->setCurBuyItemInfo(1, item.id, 0, item.days);
    AwaitAnswer();
    m_logic->RequestBuy(item.id, item.price, false, m_settings->getCurGameSceneID(),
                        m_settings->getPlayerOnlineUIN(kOwnSeat));
    return true;
}

// The hub may answer at once, from within the request.
void PropsLayer::AwaitAnswer() {
    m_awaiting = true;
    auto& notifications = engine::NotificationCenter::Shared();
    notifications.Observe(this, kBuyPropsSuccessNotification, [this](engine::Object*) { OnPurchaseAnswer(true); });
    notifications.Observe(this, kBuyPropsFailedNotification, [this](engine::Object*) { OnPurchaseAnswer(false); });
}

void PropsLayer::StopAwaiting() {
    m_awaiting = false;
    engine::NotificationCenter::Shared().Remove(this, kBuyPropsSuccessNotification);
    engine::NotificationCenter::Shared().Remove(this, kBuyPropsFailedNotification);
}

void PropsLayer::OnPurchaseAnswer(bool bought) {
    ShowResult(bought ? "购买成功" : "购买失败");
}

void PropsLayer::ShowResult(const char* text) {
    // Unsubscribing first keeps a second notification from showing a second box.
    StopAwaiting();
    VADMessageBox::Show(MessageType::Cancel, kBoxPurchaseResult, text);
    m_settings->setCurBuyItemInfo(0, 0, 0, 0);
}
