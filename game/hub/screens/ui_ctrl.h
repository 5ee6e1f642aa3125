// The game logic's only way into the screens. An operation whose scene, layer or node is missing does nothing.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "game/hub/screens/message_box_ids.h"
#include "game/round/clock.h"
#include "game/round/messages/table_messages.h"

class CUICtrl {
public:
    using ViewChair = KT4PDDZ_NAMESPACE::ViewChair;
    using CardSet = KT4PDDZ_NAMESPACE::STRUCT_CARD_SET;

    static constexpr int kToastNoLargerHand = 0;

    // The substitute if there is one, else the screens' own.
    static CUICtrl& GetSingleton();
    // Borrowed; null goes back to the screens' own.
    static void Substitute(CUICtrl* substitute);

    virtual ~CUICtrl() = default;

    // Shows one of the two show-cards buttons and hides the other.
    virtual void ShowMingPaiBtns(bool duringDeal) = 0;
    virtual void HideMingPaiBtns() = 0;
    virtual void ShowCallBtns(bool show) = 0;
    virtual void ShowRobBtns(bool show) = 0;
    virtual void ShowRiseBtns(bool show) = 0;
    virtual void DisableRiseBtns(bool disable) = 0;
    virtual void ShowGiveCardBtns(bool show) = 0;
    virtual void SetButtonDisable(int tag, bool disable) = 0;
    // Leading leaves only the play button enabled; following, only pass and hint.
    virtual void RefreshFirstGiveCardBtns(bool leading) = 0;

    virtual void ShowCallRet(ViewChair view, bool call, bool show) = 0;
    virtual void ShowRobRet(ViewChair view, bool rob, bool show) = 0;
    virtual void ShowRiseRet(ViewChair view, bool rise, bool show) = 0;
    virtual void ShowGiveCardPass(ViewChair view, bool show) = 0;
    virtual void ShowTrusteeRet(ViewChair view, bool show) = 0;
    virtual void HideAllCallRet() = 0;
    virtual void HideAllRobRet() = 0;
    virtual void HideAllRiseRet() = 0;
    virtual void HideAllGiveCardPass() = 0;
    void HideAllResults();

    // Both redraw a hand; the second not while the cards are being dealt.
    virtual void ShowHandCard(ViewChair view, const CardSet& cards) = 0;
    virtual void RefreshHandCard(ViewChair view, const CardSet& cards) = 0;
    virtual void SelectHandCard(ViewChair view, const CardSet& hand,
                                std::span<const KT4PDDZ_NAMESPACE::CardByte> cards) = 0;
    // Appends the raised cards to `out`.
    virtual void GetSelectedHandCard(ViewChair view, const CardSet& hand, CardSet& out) = 0;
    // Null clears the seat's played cards.
    virtual void RefreshGiveCard(ViewChair view, const CardSet* cards) = 0;
    virtual void ShowGiveCard(ViewChair view, bool show) = 0;
    virtual void RefreshBeneathCard(const CardSet& cards) = 0;
    virtual void ShowBeneathCard(bool show) = 0;
    // The cards layer then adds the bottom cards to the landlord's record.
    virtual void NotifyDefineDizhu(ViewChair view) = 0;

    // Starts one seat's ring and stops the other three; 0 seconds stop them all.
    virtual void StartClock(ViewChair view, KT4PDDZ_NAMESPACE::ENM_CLOCK_EVENTID event, bool show, int seconds,
                            int countdownStart, KT4PDDZ_NAMESPACE::ITTimeKeeperEvent* listener, bool flag) = 0;
    // Whole seconds elapsed.
    virtual int GetClockTime(ViewChair view) = 0;
    virtual void ShowClock(ViewChair view, bool show) = 0;

    virtual void DispatcherSynchroGameMsg(const KT4PDDZ_NAMESPACE::TCMD_COMM_SC_SYNCHRO_GAME* snapshot) = 0;
    virtual void UserExit(uint32_t uin) = 0;
    virtual void UpdateJoyalBean(int64_t beans) = 0;
    virtual void UpdateMissionStatus() = 0;
    // Texts are UTF-8.
    virtual void ShowMessageBox(MessageBoxId id, const std::string& text, MessageType buttons) = 0;
    virtual void ShowToast(int picture, float seconds) = 0;
    virtual void ShowToast(const std::string& text, const std::string& font, float seconds) = 0;
};

// Defined by the screens.
CUICtrl& GetScreensUICtrl();

inline CUICtrl& UI() {
    return CUICtrl::GetSingleton();
}
