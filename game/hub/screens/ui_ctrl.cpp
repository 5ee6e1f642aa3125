/*
 * Chooses between the borrowed substitute and the screens' own object anew at each call, so a
 * substitution takes effect with the next UI().
 */
#include "game/hub/screens/ui_ctrl.h"

namespace {

CUICtrl* g_substitute = nullptr;

}  // namespace

CUICtrl& CUICtrl::GetSingleton() {
    return g_substitute ? *g_substitute : GetScreensUICtrl();
}

void CUICtrl::Substitute(CUICtrl* substitute) {
    g_substitute = substitute;
}

void CUICtrl::HideAllResults() {
    HideAllCallRet();
    HideAllRobRet();
    HideAllRiseRet();
    HideAllGiveCardPass();
}
