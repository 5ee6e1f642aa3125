// Finding nodes, and the operations on the scene as a whole.
#include "ui/table/table_ui_ctrl.h"

#include "platform/engine/engine.h"
#include "ui/base/message_box.h"
#include "ui/base/singleton.h"
#include "ui/base/toast.h"
#include "ui/table/table_tags.h"

namespace {

// The result tells whether the node was found, not whether it is now visible.
bool ShowIfFound(engine::Node* node, bool show) {
    if (node) node->SetVisible(show);
    return node != nullptr;
}

// A null parent gives null, so lookups can be nested and checked once at the end.
engine::Node* ChildOf(const engine::Node* parent, int tag) {
    return parent ? parent->ChildByTag(tag) : nullptr;
}

// A toast would cover the button that ends trustee play.
bool MayShowToast() {
    const engine::Node* cancel =
        ChildOf(TableUICtrl::getMenuByTag(table_tag::kCancelTrustee), table_tag::kCancelTrustee);
    // If the button is not found, as in a scene without the table's menu, no toast is shown
    // either.
    return cancel && !cancel->IsVisible();
}

}  // namespace

CUICtrl& GetScreensUICtrl() {
    return Singleton<TableUICtrl>::GetSingleton();
}

// An untagged running scene, such as a transition, holds none of the layers that commands look
// for, so m_pCurrentScene stands in for it. The result may be null.
engine::Scene* TableUICtrl::CommandedScene() {
    engine::Scene* running = engine::Director::Shared().RunningScene();
    return running && running->Tag() == engine::kNoTag ? BaseScene::m_pCurrentScene : running;
}

BaseScene* TableUICtrl::CommandedTable() {
    auto* scene = dynamic_cast<BaseScene*>(CommandedScene());
    return scene && scene->Tag() == kPlayGameSceneTag ? scene : nullptr;
}

// Searches m_pCurrentScene, not the commanded scene, and sets it from the running scene if it is
// null. The mask turns a node's tag into its layer's: kRob, 2053 or 0x0805, lies in layer 0x0800.
engine::Layer* TableUICtrl::getLayerByTag(int tag) {
    if (!BaseScene::m_pCurrentScene) BaseScene::m_pCurrentScene = BaseScene::Running();
    return dynamic_cast<engine::Layer*>(ChildOf(BaseScene::m_pCurrentScene, tag & kLayerTagMask));
}

engine::Node* TableUICtrl::getNodeByTag(int tag) {
    const engine::Layer* layer = getLayerByTag(tag);
    if (!layer) return nullptr;
    engine::Node* child = layer->ChildByTag(tag);
    // Tips such as the pass tip hang in the layer's batch, one level deeper, so that is searched
    // second. Menu buttons are not found here; they need getMenuByTag.
    return child ? child : ChildOf(layer->ChildByTag<engine::SpriteBatch>(table_tag::kBatch), tag);
}

bool TableUICtrl::GetCtrlVisiable(int tag) {
    const engine::Node* node = getNodeByTag(tag);
    return node && node->IsVisible();
}

engine::Menu* TableUICtrl::getMenuByTag(int tag) {
    return dynamic_cast<engine::Menu*>(ChildOf(ChildOf(CommandedScene(), tag & kLayerTagMask), table_tag::kMenu));
}

bool TableUICtrl::setVisibleByTag(int tag, bool show) {
    // Only direct children of the layer are reached, so a tag inside the batch or the menu gives
    // false.
    return ShowIfFound(ChildOf(ChildOf(CommandedScene(), tag & kLayerTagMask), tag), show);
}

bool TableUICtrl::SetButtonVisiable(int tag, bool show) {
    return ShowIfFound(ChildOf(getMenuByTag(tag), tag), show);
}

void TableUICtrl::ShowNode(int tag, bool show) {
    ShowIfFound(getNodeByTag(tag), show);
}

void TableUICtrl::DispatcherSynchroGameMsg(const TCMD_COMM_SC_SYNCHRO_GAME* snapshot) {
    if (BaseScene* scene = BaseScene::m_pCurrentScene) scene->OnSynchroGameMsg(snapshot);
}

void TableUICtrl::UserExit(uint32_t uin) {
    if (BaseScene* scene = BaseScene::m_pCurrentScene) scene->OnUserExit(uin);
}

void TableUICtrl::UpdateJoyalBean(int64_t /*beans*/) {
    // The amount is not passed on: the layers learn only that the beans were refreshed.
    if (auto* scene = dynamic_cast<BaseScene*>(CommandedScene())) scene->OnLayerEvent(LayerEvent::BeansRefreshed, 0);
}

void TableUICtrl::UpdateMissionStatus() {
    if (auto* scene = dynamic_cast<BaseScene*>(CommandedScene())) scene->OnLayerEvent(LayerEvent::MissionsRefreshed, 0);
}

void TableUICtrl::ShowMessageBox(MessageBoxId id, const std::string& text, MessageType buttons) {
    VADMessageBox::ShowMessage(buttons, id, text);
}

void TableUICtrl::ShowToast(int picture, float seconds) {
    // The number is cast unchecked, so it must be a value of VADToast::Picture. A toast that may
    // not show now is dropped, not kept for later.
    if (MayShowToast()) VADToast::Show(static_cast<VADToast::Picture>(picture), seconds);
}

void TableUICtrl::ShowToast(const std::string& text, const std::string& font, float seconds) {
    if (MayShowToast()) VADToast::Show(text, font, seconds);
}
