// How a scene passes its events on to its layers.
#include "ui/base/base_layer.h"
#include "ui/base/base_scene.h"

namespace {

// Walks a retained copy, because a hook may add and remove layers; one that has been removed hears no more.
template <class Visit>
void ForEachLayer(BaseScene& scene, Visit visit) {
    // The missing reference in the type is what makes the copy. With one, a hook that adds or
    // removes a child would change the list under the iterators.
    const auto children = scene.Children();
    // With children A, B and C the visit goes C, B, A. If C's hook removes B, B is skipped and A
    // comes next; if it adds D, D misses this event and hears the following one.
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        // A child that is no BaseLayer, such as the scene's widget layer, gives null here and is
        // passed over.
        auto* layer = dynamic_cast<BaseLayer*>(child->Get());
        if (layer && layer->Parent() == &scene) visit(*layer);
    }
}

// Hook is a free parameter because the address of an inherited member has the type of the class
// that declares it: &BaseLayer::OnTrustee points into ScreenEvents. The call through it is still
// virtual, so a layer's override runs. The arguments are never moved from, as the same ones go to
// several layers in turn.
template <class Hook, class... Args>
void FanOut(BaseScene& scene, Hook hook, const Args&... args) {
    ForEachLayer(scene, [&](BaseLayer& layer) { (layer.*hook)(args...); });
}

}  // namespace

void BaseScene::OnSynchroGameMsg(const TCMD_COMM_SC_SYNCHRO_GAME* snapshot) {
    ForEachLayer(*this, [&](BaseLayer& layer) {
        // Table layers have bits in 0xFF00: the tips layer's 0x0900 gives 0x0900 and passes. A
        // message box with id 5 has the tag 0x10005, which gives 0 and is left out. This works for
        // box ids below 0x100.
        if (layer.Tag() & kLayerTagMask) layer.OnSynchroGameMsg(snapshot);
    });
}

void BaseScene::OnLayerEvent(LayerEvent event, unsigned parameter) {
    // This runs inside RaiseLayerEvent, so the layer that raised the event is called back before
    // its own call returns. A hook that raised the same event without a condition would recurse.
    FanOut(*this, &BaseLayer::OnLayerEvent, event, parameter);
}

void BaseScene::OnMessageBoxEvent(int boxId, BoxAnswer answer) {
    // The box that was answered has already left its scene, so it does not hear its own answer.
    // Other open boxes are layers too and do, which is why the id goes along.
    FanOut(*this, &BaseLayer::OnMessageBoxEvent, boxId, answer);
}

void BaseScene::OnPlayerInfoEvent(ViewChair view) {
    FanOut(*this, &BaseLayer::OnPlayerInfoEvent, view);
}

void BaseScene::OnBuyPropsEvent() {
    FanOut(*this, &BaseLayer::OnBuyPropsEvent);
}

void BaseScene::OnHelpEvent() {
    FanOut(*this, &BaseLayer::OnHelpEvent);
}

void BaseScene::OnSettingClickEvent() {
    FanOut(*this, &BaseLayer::OnSettingClickEvent);
}

void BaseScene::OnTrustee(bool on) {
    FanOut(*this, &BaseLayer::OnTrustee, on);
}

void BaseScene::OnDizhuDefined() {
    FanOut(*this, &BaseLayer::OnDizhuDefined);
}

void BaseScene::OnUserExit(uint32_t uin) {
    FanOut(*this, &BaseLayer::OnUserExit, uin);
}

void BaseScene::OnLogin(ENM_LOGIN_RESULT result, const LoginDetail& detail) {
    FanOut(*this, &BaseLayer::OnLogin, result, detail);
}

void BaseScene::OnJumpSceneState(uint8_t state, const std::string& text) {
    FanOut(*this, &BaseLayer::OnJumpSceneState, state, text);
}

void BaseScene::OnRoomEvent(ENM_ROOM_EVENT event) {
    FanOut(*this, &BaseLayer::OnRoomEvent, event);
}

void BaseScene::OnGameStart() {
    FanOut(*this, &BaseLayer::OnGameStart);
}

void BaseScene::OnPostGameEnd(int reason) {
    FanOut(*this, &BaseLayer::OnPostGameEnd, reason);
}

void BaseScene::OnLogicGameEnd(const LxGame::TCMD_NOTIFY_GAME_END* notice) {
    // The layers share one pointer, and the notice is not copied here. A layer that needs it after
    // its hook returns should copy what it wants.
    FanOut(*this, &BaseLayer::OnLogicGameEnd, notice);
}

void BaseScene::OnUserEnter(Chair chair) {
    FanOut(*this, &BaseLayer::OnUserEnter, chair);
}

void BaseScene::OnPlayerReady(Chair chair) {
    FanOut(*this, &BaseLayer::OnPlayerReady, chair);
}

void BaseScene::OnUserMultiLogin() {
    FanOut(*this, &BaseLayer::OnUserMultiLogin);
}

void BaseScene::OnReplaySuccess() {
    FanOut(*this, &BaseLayer::OnReplaySuccess);
}

void BaseScene::OnReplayFailed() {
    FanOut(*this, &BaseLayer::OnReplayFailed);
}

void BaseScene::OnConnDisconnect(LxGame::eumCONNTYPE link) {
    FanOut(*this, &BaseLayer::OnConnDisconnect, link);
}

void BaseScene::OnConnectFailed() {
    FanOut(*this, &BaseLayer::OnConnectFailed);
}

void BaseScene::OnDealStart() {
    FanOut(*this, &BaseLayer::OnDealStart);
}

void BaseScene::OnDealFinish() {
    FanOut(*this, &BaseLayer::OnDealFinish);
}

void BaseScene::OnPlayerMingpai(ViewChair view, ENM_MINGPAI_STATUS status) {
    FanOut(*this, &BaseLayer::OnPlayerMingpai, view, status);
}

void BaseScene::OnPlayerCall(ViewChair view, ENM_CALL_ACT act) {
    FanOut(*this, &BaseLayer::OnPlayerCall, view, act);
}

void BaseScene::OnPlayerRob(ViewChair view, ENM_ROB_ACT act, ViewChair candidate) {
    FanOut(*this, &BaseLayer::OnPlayerRob, view, act, candidate);
}

void BaseScene::OnStartRise() {
    FanOut(*this, &BaseLayer::OnStartRise);
}

void BaseScene::OnPlayerRise(ViewChair view, ENM_RISE_ACT act) {
    FanOut(*this, &BaseLayer::OnPlayerRise, view, act);
}

void BaseScene::OnPlayerGiveCard(ViewChair view, ENM_GIVECARD_ACT act, const STRUCT_CARD_HAND* hand,
                                 const STRUCT_CARD_SET* cardsLeft) {
    // Both pointers go to the layers just as they came, without a null test on the way.
    FanOut(*this, &BaseLayer::OnPlayerGiveCard, view, act, hand, cardsLeft);
}

void BaseScene::OnPlayerGivedAllCard(ViewChair view) {
    FanOut(*this, &BaseLayer::OnPlayerGivedAllCard, view);
}

void BaseScene::OnPlayerGiveCardFailed(ViewChair view, ENM_GIVECARD_FAILED_REASON reason,
                                       const STRUCT_CARD_HAND* hand) {
    FanOut(*this, &BaseLayer::OnPlayerGiveCardFailed, view, reason, hand);
}

void BaseScene::OnBalanceNormalEnd(bool localWon, const TCMD_BALANCE_SC_NORMALEND* message) {
    FanOut(*this, &BaseLayer::OnBalanceNormalEnd, localWon, message);
}

void BaseScene::OnBalanceUserExit(const TCMD_BALANCE_SC_USEREXIT* message) {
    FanOut(*this, &BaseLayer::OnBalanceUserExit, message);
}

void BaseScene::OnLastHandTaskComplete() {
    FanOut(*this, &BaseLayer::OnLastHandTaskComplete);
}

void BaseScene::OnSitDownEvent(ENM_SITDOWN_EVENT event, int32_t errorCode) {
    FanOut(*this, &BaseLayer::OnSitDownEvent, event, errorCode);
}
