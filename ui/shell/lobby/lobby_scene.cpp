#include "ui/shell/lobby/lobby_scene.h"

#include "ui/base/message_box.h"
#include "ui/popups/common_info_pop_layer.h"
#include "ui/popups/setting_pop_layer.h"
#include "ui/shell/shell_screens.h"

namespace {

void ClearPendingPurchase() {
    shell::Settings().setCurBuyItemInfo(0, 0, 0, 0);
}

}  // namespace

void LobbyScene::OnEnter() {
    BaseScene::OnEnter();
    m_topBar = CommonView::Create(*this, Tag());
}

// A screen that comes after the proxy's link was given up, as the table that told it slid out, tells it again: with no
// box its rooms would wait on a link that nothing makes.
void LobbyScene::OnTransitionFinished() {
    BaseScene::OnTransitionFinished();
    AddChild(CommonInfoPopLayer::Create(this));
    AddChild(SettingPopLayer::Create(this));
    if (shell::Logic().IsProxyGivenUp()) VADMessageBox::ShowNoNetwork();
}

void LobbyScene::OnExit() {
    BaseScene::OnExit();
    RemoveAllChildren();
    m_topBar.reset();
}

void LobbyScene::OnLayerEvent(LayerEvent event, unsigned parameter) {
    if (event == LayerEvent::BeansRefreshed) return OnBeansRefreshed();
    BaseScene::OnLayerEvent(event, parameter);
}

void LobbyScene::OnBeansRefreshed() {
    if (m_topBar) m_topBar->UpdateJoyalBean();
}

// The hall gave up a link that nothing of the player's waits on, so nothing else would tell him.
void LobbyScene::OnConnectFailed() {
    BaseScene::OnConnectFailed();
    if (!EntryAnswersLoss()) VADMessageBox::ShowNoNetwork();
}

void LobbyScene::OnMessageBoxEvent(int boxId, BoxAnswer answer) {
    // The answer to the box of a lost link, or of an entry lost with it, is the player's ask to try again: a link given
    // up is made anew, and the rooms have their beans and their entries again.
    if (boxId == kBoxNoNetwork || boxId == kBoxEnterRoomFailed) return shell::Logic().ConnectProxyAgain();
    // The shop closes when its result box is answered.
    if (boxId == kBoxConfirmBuyItem || boxId == kBoxConfirmBuyCardBack || boxId == kBoxPurchaseResult) {
        BaseScene::OnMessageBoxEvent(boxId, answer);
    }
}

void LobbyScene::onBuyPropsSuccessNotification(engine::Object*) {
    ClearPendingPurchase();
}

void LobbyScene::onBuyPropsFailureNotification(engine::Object*) {
    ClearPendingPurchase();
}
