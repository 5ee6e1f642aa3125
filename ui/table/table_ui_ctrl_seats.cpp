// The operations on the seats' tips and clocks.
#include "ui/table/seats/player_portrait_layer.h"
#include "ui/table/seats/tips_layer.h"
#include "ui/table/table_tags.h"
#include "ui/table/table_ui_ctrl.h"

using namespace table_tag;

namespace {

// Drives what is displayed around each seat: answer tips, the trustee sign and the clock. Single
// answers go through the tips layer, while clearing a round bypasses it and hides the nodes
// directly, by base tag plus seat. With a base of 100 and a seat value of 2, the node hidden is
// 102. Tips that do not exist are skipped, so clearing can be repeated or done before anything was
// shown.
void HideForAllSeats(std::initializer_list<int> firstTags) {
    for (int firstTag : firstTags) {
        for (ViewChair view : kAllSeats) {
            if (engine::Node* tip = TableUICtrl::getNodeByTag(firstTag + view)) tip->SetVisible(false);
        }
    }
}

}  // namespace

void TableUICtrl::ShowCallRet(ViewChair view, bool call, bool show) {
    if (auto* tips = LayerAs<TipsLayer>(kTipsLayer)) tips->ShowCallRet(view, call, show);
}

void TableUICtrl::ShowRobRet(ViewChair view, bool rob, bool show) {
    if (auto* tips = LayerAs<TipsLayer>(kTipsLayer)) tips->ShowRobRet(view, rob, show);
}

void TableUICtrl::ShowRiseRet(ViewChair view, bool rise, bool show) {
    if (auto* tips = LayerAs<TipsLayer>(kTipsLayer)) tips->ShowRiseRet(view, rise, show);
}

void TableUICtrl::ShowGiveCardPass(ViewChair view, bool show) {
    if (auto* tips = LayerAs<TipsLayer>(kTipsLayer)) tips->ShowGiveCardPass(view, show);
}

void TableUICtrl::ShowTrusteeRet(ViewChair view, bool show) {
    // The local player is tested first, so his trustee state goes to the scene and never to a seat
    // tip. A view that is neither local nor a seat is ignored.
    if (view == kLocalView) {
        if (BaseScene* table = CommandedTable()) table->OnTrustee(show);
    } else if (IsSeat(view)) {
        ShowNode(kFirstTrusteeTip + view, show);
    }
}

void TableUICtrl::HideAllCallRet() {
    // Both answers are cleared for every seat, so the caller need not remember who called and who
    // declined.
    HideForAllSeats({kFirstCallTip, kFirstNoCallTip});
}

void TableUICtrl::HideAllRobRet() {
    HideForAllSeats({kFirstRobTip, kFirstNoRobTip});
}

void TableUICtrl::HideAllRiseRet() {
    HideForAllSeats({kFirstRiseTip, kFirstNoRiseTip});
}

void TableUICtrl::HideAllGiveCardPass() {
    HideForAllSeats({kFirstPassTip});
}

void TableUICtrl::StartClock(ViewChair view, ENM_CLOCK_EVENTID event, bool show, int seconds, int countdownStart,
                             ITTimeKeeperEvent* listener, bool flag) {
    auto* portraits = LayerAs<PlayerPortraitLayer>(kPortraitsLayer);
    if (portraits) portraits->startTiming(view, event, show, seconds, countdownStart, listener, flag);
}

int TableUICtrl::GetClockTime(ViewChair view) {
    const auto* portraits = LayerAs<PlayerPortraitLayer>(kPortraitsLayer);
    // Zero is also the answer when there is no portraits layer, so it does not prove that a clock
    // ran out.
    return portraits ? portraits->GetClockTime(view) : 0;
}

// Face and number are separate nodes and must be switched together. This changes visibility
// without going through startTiming.
void TableUICtrl::ShowClock(ViewChair view, bool show) {
    setVisibleByTag(kFirstClockFace + view, show);
    setVisibleByTag(kFirstClockNumber + view, show);
}
