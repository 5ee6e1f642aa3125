// The operations on the play menu.
#include "platform/engine/engine.h"
#include "ui/table/buttons/play_menu.h"
#include "ui/table/play_game_scene.h"
#include "ui/table/table_tags.h"
#include "ui/table/table_ui_ctrl.h"

using namespace table_tag;

namespace {

// Turns the game's button requests into changes on one play menu, looked up by tag for each
// request, so no pointer outlives a scene change. A missing menu, or a node of another type under
// that tag, gives null and the request does nothing. Requests that ask the player to act first
// show their buttons and then read the menu back to decide whether pop-ups must give way, so that
// order matters.
PlayMenu* FindPlayMenu() {
    return dynamic_cast<PlayMenu*>(TableUICtrl::getMenuByTag(kPlayButtonsLayer));
}

// When the player is asked to act (the button of his answer is up; in trustee play it is not), the pop-ups give way.
void MakeWayIfAsked(int answer) {
    const PlayMenu* menu = FindPlayMenu();
    auto* table = dynamic_cast<PlayGameScene*>(engine::Director::Shared().RunningScene());
    if (menu && table && menu->Shows(answer)) table->MakeWayForTheTurn();
}

// The show-cards button of the deal goes away whether the bid pair is shown or hidden. The
// refusing button serves as the test, so it must be set before the check.
void ShowBidButtons(int yesTag, int noTag, bool show) {
    TableUICtrl::SetButtonVisiable(yesTag, show);
    TableUICtrl::SetButtonVisiable(noTag, show);
    TableUICtrl::SetButtonVisiable(kShowCardsInDeal, false);
    if (show) MakeWayIfAsked(noTag);
}

}  // namespace

void TableUICtrl::ShowMingPaiBtns(bool duringDeal) {
    SetButtonVisiable(kShowCardsInDeal, duringDeal);
    SetButtonVisiable(kShowCardsAfterDeal, !duringDeal);
}

void TableUICtrl::HideMingPaiBtns() {
    PlayMenu* menu = FindPlayMenu();
    if (!menu) return;
    // Read before hiding, since afterwards it would be false in every case and the rows would
    // never close up.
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
    // The check comes after the row is shown, because it reads the button's visibility from the
    // menu.
    if (show) MakeWayIfAsked(kNoRise);
}

void TableUICtrl::DisableRiseBtns(bool disable) {
    SetButtonDisable(kRise, disable);
    SetButtonDisable(kNoRise, disable);
}

void TableUICtrl::ShowGiveCardBtns(bool show) {
    if (PlayMenu* menu = FindPlayMenu()) menu->ShowPlayRow(show);
    if (show) MakeWayIfAsked(kPass);
}

void TableUICtrl::SetButtonDisable(int tag, bool disable) {
    if (PlayMenu* menu = FindPlayMenu()) menu->Enable({tag}, !disable);
}

// All three buttons are set on every call, so nothing carries over from the previous turn: leading
// true leaves only kPlay enabled of the three, false reverses each.
void TableUICtrl::RefreshFirstGiveCardBtns(bool leading) {
    SetButtonDisable(kPass, leading);
    SetButtonDisable(kHint, leading);
    SetButtonDisable(kPlay, !leading);
}
