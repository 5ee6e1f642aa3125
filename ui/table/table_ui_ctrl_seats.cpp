// The operations on the seats' tips and clocks.
#include "ui/table/table_tags.h"
#include "ui/table/table_ui_ctrl.h"

using namespace table_tag;

namespace {

void HideForAllSeats(std::initializer_list<int> firstTags) {
    for (int firstTag : firstTags) {
        for (ViewChair view : kAllSeats) {
            if (engine::Node* tip = TableUICtrl::getNodeByTag(firstTag + view)) tip->SetVisible(false);
        }
    }
}

}  // namespace

void TableUICtrl::ShowCallRet(ViewChair, bool, bool) {}

void TableUICtrl::ShowRobRet(ViewChair, bool, bool) {}

void TableUICtrl::ShowRiseRet(ViewChair, bool, bool) {}

void TableUICtrl::ShowGiveCardPass(ViewChair, bool) {}

void TableUICtrl::ShowTrusteeRet(ViewChair view, bool show) {
    if (view == kLocalView) {
        if (BaseScene* table = CommandedTable()) table->OnTrustee(show);
    } else if (IsSeat(view)) {
        ShowNode(kFirstTrusteeTip + view, show);
    }
}

void TableUICtrl::HideAllCallRet() {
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

void TableUICtrl::StartClock(ViewChair, ENM_CLOCK_EVENTID, bool, int, int, ITTimeKeeperEvent*, bool) {}

int TableUICtrl::GetClockTime(ViewChair) {
    return 0;
}

void TableUICtrl::ShowClock(ViewChair view, bool show) {
    setVisibleByTag(kFirstClockFace + view, show);
    setVisibleByTag(kFirstClockNumber + view, show);
}
