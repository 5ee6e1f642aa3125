/*
 * Shows the shop panel and carries a purchase through. A tap on a cell comes back as OnBuyProps,
 * which asks the player. The answer to that question and the one to the result box both arrive in
 * OnMessageBoxEvent, told apart by their ids. The layer takes itself off its parent when it is
 * done.
 */
#include "ui/popups/shop/buy_props_layer.h"

#include "game/settings/user_default.h"
#include "platform/engine/engine.h"
#include "ui/base/base_scene.h"
#include "ui/base/message_box.h"
#include "ui/base/style.h"
#include "ui/popups/paper_frame.h"
#include "ui/popups/shop/props_cell_sprite.h"

using namespace engine;

namespace {

constexpr int kTouchPriority = -129;
// The layer swallows touches, so the list has a priority of its own to receive its drags.
constexpr int kListTouchPriority = -131;

constexpr Rect kPanel{100, 80, 725, 448};
constexpr Point kPaperTopLeft{0, 505};
constexpr int kPaperColumns = 6;
constexpr int kPaperRows = 9;
constexpr PaperHalfColumn kHalfColumn{"card_content_bg_buttom_half_seg.png", "card_content_bg_mid_half_seg.png"};
constexpr float kPointerTop = 17;

constexpr Rect kList{10, 10, 778, 484};
constexpr float kListMargin = 10;
constexpr float kHeadroom = 85;  // The first row reaches this far above the layer's height.
constexpr float kColumnX[] = {20, 395};
constexpr float kFirstRowDrop = 70;
constexpr float kRowStep = 155;

}  // namespace

void BuyPropsLayer::OnEnter() {
    TakeTouches(kTouchPriority, Swallow::Yes);
    PropsLayer::OnEnter();
    constructBuyPropsUI();
}

void BuyPropsLayer::constructBuyPropsUI() {
    // Added before the panel, so that it dims the scene and not the shop.
    AddNew<ColorLayer>(kBlack, kDimOpacity);
    m_panel = AddNew<Panel>(kPanel.GetSize());
    m_panel->SetPosition(kPanel.Origin());
    AddPaperFrame(*m_panel, kPaperTopLeft, kPaperColumns, kPaperRows, kHalfColumn, PaperTopRow::Mirrored);
    AddPointer();
    AddList();
}

void BuyPropsLayer::AddPointer() {
    auto* pointer = m_panel->AddNew<Sprite>("card_buy_position_tip.png");
    // The button's place is given in the scene, and the panel starts at 100, so a button at 400
    // puts the pointer at 300. Without a scene the sum is -100, and the pointer is hidden below.
    pointer->PlaceAt({(m_scene ? m_scene->getBuyButtonX() : 0) - kPanel.x, kPointerTop}, kTopLeft);
    // A scene that does not tell where its button is would leave the pointer beside the paper.
    pointer->SetVisible(pointer->X() >= 0);
}

void BuyPropsLayer::AddList() {
    auto* list = m_panel->AddNew<ScrollView>(kList.GetSize());
    list->SetPosition(kList.Origin());
    list->SetTouchPriority(kListTouchPriority);
    list->Content()->SetSize({kList.width - kListMargin, Height() + kHeadroom});
    // The standard back is free and is left out, so back - 1 counts the cells from zero, two to a
    // row. Back 4 gives 3: row 1, right column. Back 5 gives 4: row 2, left column, 2 * 155 + 70 =
    // 380 below the layer's height.
    for (int back = kCardBackStandard + 1; back < kCardBackCount; ++back) {
        const int row = (back - 1) / 2;
        PropsCellSprite* cell = PropsCellSprite::createWithPropsIndex(back);
        cell->SetListener(this);
        cell->SetPosition({kColumnX[(back - 1) % 2], Height() - row * kRowStep - kFirstRowDrop});
        list->Content()->AddChild(cell);
    }
    list->ScrollToTop();
}

void BuyPropsLayer::OnBuyProps(unsigned itemId, unsigned price, unsigned days) {
    AskToBuy({itemId, price, days}, kBoxConfirmBuyItem);
}

// A confirmed purchase keeps the shop open for its result box, whose answer closes it.
void BuyPropsLayer::OnMessageBoxEvent(int boxId, BoxAnswer answer) {
    // Boxes with other ids are ignored, so that they cannot close the shop.
    if (boxId != kBoxConfirmBuyItem && boxId != kBoxPurchaseResult) return;
    if (boxId == kBoxConfirmBuyItem && SettleQuestion(answer)) return;
    ForgetItem();
    // Comes last, since the layer may not outlive its removal.
    RemoveFromParent();
}

void BuyPropsLayer::OnTouchEnded(const Touch& touch) {
    if (!m_panel->IsHitBy(touch.location)) RemoveFromParent();
}

bool BuyPropsLayer::OnBackKey() {
    RemoveFromParent();
    return true;
}
