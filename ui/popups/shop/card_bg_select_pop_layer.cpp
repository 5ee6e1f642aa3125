/*
 * Shows the card backs on two sheets of paper and keeps their marks true to the settings. Cells
 * report taps to this layer: a usable back is stored at once, another leads to a question and
 * perhaps a purchase, after which the cells read their days again. Leaving goes through
 * backItemClicked, which slides the page out and then removes it.
 */
#include "ui/popups/shop/card_bg_select_pop_layer.h"

#include "game/settings/user_default.h"
#include "platform/engine/engine.h"
#include "ui/popups/full_page.h"
#include "ui/popups/shop/props_cell_sprite.h"

using namespace engine;

namespace {

constexpr int kColumns = 2;
constexpr float kCellLeftOfPaperCenter = 250;
constexpr float kFirstRowDrop = 200;
constexpr float kRowStep = 180;

}  // namespace

CardBGSelectPopLayer* CardBGSelectPopLayer::Create(BaseScene* scene) {
    auto* layer = engine::Create<CardBGSelectPopLayer>(scene);
    // The tag is how SettingPopLayer finds an open chooser and avoids adding a second one.
    if (layer) layer->SetTag(kTag);
    return layer;
}

void CardBGSelectPopLayer::OnEnter() {
    PropsLayer::OnEnter();
    constructSelectCardUI();
}

void CardBGSelectPopLayer::constructSelectCardUI() {
    // Before the menus, which have the same priority and must hear first.
    TakeTouches(kModalTouchPriority, Swallow::Yes);
    m_content = AddNew<Layer>();
    AddPageBackdrop(*m_content);

    // The papers come before the cells, which take their places from them and must lie on top.
    const std::array<const Node*, kColumns> papers = {AddPaper(0), AddPaper(1)};
    AddPageBackItem(*m_content->AddNew<Menu>(kModalTouchPriority), [this] { backItemClicked(); });
    auto* title = m_content->AddNew<Sprite>("card_select_tip.png");
    title->SetPosition({Width() / 2, Height() - title->Height()});

    m_cells.clear();
    // Even backs go to the left paper and odd ones to the right, so back 3 is in row 1 on the
    // right.
    for (int back = 0; back < kCardBackCount; ++back) AddCell(back, *papers[back % kColumns]);
}

Node* CardBGSelectPopLayer::AddPaper(int column) {
    auto* paper = m_content->AddNew<Sprite>("pop_paper_card_buy_BG.png");
    paper->SetFlippedX(column == 0);
    // The first centre is at a quarter of the width and the second one paper further on. With a
    // layer 1000 wide and papers of 500, they are at 250 and 750.
    paper->SetPosition({Width() / 4 + column * paper->Width(), paper->Height() / 2});
    return paper;
}

void CardBGSelectPopLayer::AddCell(int back, const Node& paper) {
    const int row = back / kColumns;
    PropsCellSprite* cell = PropsCellSprite::createWithPropsIndex(back, /*buyMode=*/false);
    cell->SetListener(this);
    // The paper stands on the lower edge of the page, so its height is also the y of its top. Row
    // 1 lies 180 + 200 = 380 below that.
    cell->SetPosition({paper.X() - kCellLeftOfPaperCenter, paper.Height() - row * kRowStep - kFirstRowDrop});
    m_content->AddChild(cell);
    m_cells.push_back(cell);
}

void CardBGSelectPopLayer::OnChangeCardBack(unsigned cardBack) {
    m_settings->setCardBackIndex(cardBack);
    // Each cell is told, not just the chosen one, because the former choice has to lose its mark.
    for (PropsCellSprite* cell : m_cells) cell->updatePropsCellStatus(cardBack);
}

void CardBGSelectPopLayer::OnSelectUnvalidCardBack(unsigned itemId, unsigned price, unsigned days) {
    AskToBuy({itemId, price, days}, kBoxConfirmBuyCardBack, "此道具尚未购买或已过期。");
}

void CardBGSelectPopLayer::OnMessageBoxEvent(int boxId, BoxAnswer answer) {
    // The page stays open whatever the answer, so the result of SettleQuestion is not needed here,
    // unlike in the shop.
    if (boxId == kBoxConfirmBuyCardBack) SettleQuestion(answer);
    if (boxId == kBoxPurchaseResult) ForgetItem();
}

// The hub has added the bought days to the settings by now.
void CardBGSelectPopLayer::OnPurchaseAnswer(bool bought) {
    PropsLayer::OnPurchaseAnswer(bought);
    for (PropsCellSprite* cell : m_cells) cell->RefreshDaysLeft();
}

bool CardBGSelectPopLayer::OnBackKey() {
    if (!m_content) return false;
    backItemClicked();
    return true;
}

void CardBGSelectPopLayer::backItemClicked() {
    // The back item and the back key both lead here. Either may come again during the slide of 0.4
    // seconds, and would start a second slide and removal.
    if (std::exchange(m_closing, true)) return;
    SetTouchEnabled(false);
    UnloadSheets();
    SlidePageOut(*this, kSlideSeconds, [this] { removeSelectCardInGame(); });
}

void CardBGSelectPopLayer::removeSelectCardInGame() {
    // The cells are children of m_content, so their pointers are dropped before it goes.
    m_cells.clear();
    RemoveChild(std::exchange(m_content, nullptr));
    RemoveFromParent();
}
