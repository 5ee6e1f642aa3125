// The operations on the cards.
#include "ui/table/backdrop/background_layer.h"
#include "ui/table/cards/cards_layer.h"
#include "ui/table/table_tags.h"
#include "ui/table/table_ui_ctrl.h"

using namespace table_tag;

// Passes card updates on to the layer that draws them, found by tag and checked for its type on
// each call. When the layer is absent the update is dropped, not queued. Showing and refreshing a
// hand share one layer call and differ only in its last flag, true here and false for a refresh.
void TableUICtrl::ShowHandCard(ViewChair view, const CardSet& cards) {
    if (auto* layer = LayerAs<CardsLayer>(kCardsLayer)) layer->notify_refresh_handcards(view, cards, true);
}

void TableUICtrl::RefreshHandCard(ViewChair view, const CardSet& cards) {
    if (auto* layer = LayerAs<CardsLayer>(kCardsLayer)) layer->notify_refresh_handcards(view, cards, false);
}

void TableUICtrl::SelectHandCard(ViewChair view, const CardSet& hand, std::span<const CardByte> cards) {
    if (auto* layer = LayerAs<CardsLayer>(kCardsLayer)) layer->SetSelectedHandCards(view, hand, cards);
}

// Without a cards layer, out keeps whatever the caller put in it.
void TableUICtrl::GetSelectedHandCard(ViewChair view, const CardSet& hand, CardSet& out) {
    if (auto* layer = LayerAs<CardsLayer>(kCardsLayer)) layer->GetSelectedHandCards(view, hand, out);
}

void TableUICtrl::RefreshGiveCard(ViewChair view, const CardSet* cards) {
    if (auto* layer = LayerAs<CardsLayer>(kCardsLayer)) layer->notify_refresh_givecards(view, cards);
}

void TableUICtrl::ShowGiveCard(ViewChair view, bool show) {
    // The seat is added to a base tag, so a seat value of 1 addresses kFirstPlayedCards + 1; other
    // views are refused because their sum could name an unrelated node.
    if (IsSeat(view)) ShowNode(kFirstPlayedCards + view, show);
}

void TableUICtrl::RefreshBeneathCard(const CardSet& cards) {
    auto* background = LayerAs<BackgroundLayer>(kBackgroundLayer);
    // The background and the cards are updated independently, so a missing background does not
    // stop the cards.
    if (background) background->initBeneathBackground(BackgroundLayer::kBeneathPicture);
    if (auto* layer = LayerAs<CardsLayer>(kCardsLayer)) layer->notify_refresh_beneathcards(cards, false);
}

void TableUICtrl::ShowBeneathCard(bool show) {
    ShowNode(kBeneathCards, show);
}

void TableUICtrl::NotifyDefineDizhu(ViewChair /*view*/) {
    if (BaseScene* table = CommandedTable()) table->OnDizhuDefined();
}
