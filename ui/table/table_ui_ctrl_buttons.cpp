// The operations on the play menu.
#include "ui/table/buttons/play_menu.h"
#include "ui/table/table_tags.h"
#include "ui/table/table_ui_ctrl.h"

using namespace table_tag;

namespace {

PlayMenu* FindPlayMenu() {
    return dynamic_cast<PlayMenu*>(TableUICtrl::getMenuByTag(kPlayButtonsLayer));
}

void ShowBidButtons(int yesTag, int noTag, bool show) {
    TableUICtrl::SetButtonVisiable(yesTag, show);
    TableUICtrl::SetButtonVisiable(noTag, show);
    TableUICtrl::SetButtonVisiable(kShowCardsInDeal, false);
}

}  // namespace

void TableUICtrl::ShowMingPaiBtns(bool duringDeal) {
    SetButtonVisiable(kShowCardsInDeal, duringDeal);
    SetButtonVisiable(kShowCardsAfterDeal, !duringDeal);
}

void TableUICtrl::HideMingPaiBtns() {
    PlayMenu* menu = FindPlayMenu();
    if (!menu) return;
    const bool leavesGap = menu->Shows(kShowCardsAfterDeal);
    menu->Show({kShowCardsInDeal, kShowCardsAfterDeal}, false);
    if (leavesGap) menu->RearrangeRows();
}

void TableUICtrl::ShowCallBtns(bool show) {
    ShowBidButtons(kCall, kNoCall, show);
}

void TableUICtrl::ShowRobBtns(bool show) {
    ShowBidButtons(kRob, kNoRob, show);
}

void TableUICtrl::ShowRiseBtns(bool show) {
    if (PlayMenu* menu = FindPlayMenu()) menu->ShowRiseRow(show);
}

void TableUICtrl::DisableRiseBtns(bool disable) {
    SetButtonDisable(kRise, disable);
    SetButtonDisable(kNoRise, disable);
}

void TableUICtrl::ShowGiveCardBtns(bool show) {
    if (PlayMenu* menu = FindPlayMenu()) menu->ShowPlayRow(show);
}

void TableUICtrl::SetButtonDisable(int tag, bool disable) {
    if (PlayMenu* menu = FindPlayMenu()) menu->Enable({tag}, !disable);
}

void TableUICtrl::RefreshFirstGiveCardBtns(bool leading) {
    SetButtonDisable(kPass, leading);
    SetButtonDisable(kHint, leading);
    SetButtonDisable(kPlay, !leading);
}
