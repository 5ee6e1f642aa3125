// Stands in for the screens while it lives. It notes what it is told, and does the two things that the game logic
// leaves to the table's layers: it adds the bottom cards to the landlord's hand, and it runs the clock.
#pragma once

#include <string>
#include <utility>

#include "game/hub/net_manager.h"
#include "game/hub/screens/ui_ctrl.h"
#include "game/round/records/hand_cards.h"
#include "tests/support/game/card_text.h"
#include "tests/support/game/game_modules.h"

namespace test {

// Takes the place of the screens by substituting itself, and turns calls from the game logic into
// log lines. The clock is a ring with a view and a listener, and no real time passes: a test ends
// it through RunOutClock, or marks it full and lets the logic's next StartClock end it. Card
// selection and elapsed time are plain fields that a test may set or read.
class RecordingUI : public CUICtrl {
public:
    RecordingUI() { Substitute(this); }
    ~RecordingUI() override { Substitute(nullptr); }

    // The calls since the last Take, a line each: the name and its arguments, with cards as their faces.
    Lines Take() { return m_log.Take(); }

    // "<view> <event> <seconds>" of the running ring, or nothing.
    const std::string& Ring() const { return m_ring; }
    // The ring is full but has not reported it yet; whatever ends it now also reports the time-out.
    void FillRing() { m_ringFull = true; }
    void RunOutClock() {
        FillRing();
        EndRing();
    }
    // Needs a running ring, since the listener is null otherwise. The ring keeps running
    // afterwards.
    void Alert() { m_keeper->OnTimeAlert(m_ringView); }

    // One selection serves all views, because the view passed with it is ignored.
    CardSet selected;
    // Returned by GetClockTime for every view; it stays as set and does not follow the ring.
    int elapsedSeconds = 0;

    void ShowMingPaiBtns(bool duringDeal) override { m_log.Note("ShowMingPaiBtns", duringDeal); }
    void HideMingPaiBtns() override { m_log.Note("HideMingPaiBtns"); }
    void ShowCallBtns(bool show) override { m_log.Note("ShowCallBtns", show); }
    void ShowRobBtns(bool show) override { m_log.Note("ShowRobBtns", show); }
    void ShowRiseBtns(bool show) override { m_log.Note("ShowRiseBtns", show); }
    void DisableRiseBtns(bool disable) override { m_log.Note("DisableRiseBtns", disable); }
    void ShowGiveCardBtns(bool show) override { m_log.Note("ShowGiveCardBtns", show); }
    void SetButtonDisable(int tag, bool disable) override { m_log.Note("SetButtonDisable", tag, disable); }
    void RefreshFirstGiveCardBtns(bool leading) override { m_log.Note("RefreshFirstGiveCardBtns", leading); }
    // Flags are noted as 1 or 0: view 2 calling, with the result shown, reads "ShowCallRet 2 1 1".
    void ShowCallRet(ViewChair view, bool call, bool show) override { m_log.Note("ShowCallRet", view, call, show); }
    void ShowRobRet(ViewChair view, bool rob, bool show) override { m_log.Note("ShowRobRet", view, rob, show); }
    void ShowRiseRet(ViewChair view, bool rise, bool show) override { m_log.Note("ShowRiseRet", view, rise, show); }
    void ShowGiveCardPass(ViewChair view, bool show) override { m_log.Note("ShowGiveCardPass", view, show); }
    void ShowTrusteeRet(ViewChair view, bool show) override { m_log.Note("ShowTrusteeRet", view, show); }
    void HideAllCallRet() override { m_log.Note("HideAllCallRet"); }
    void HideAllRobRet() override { m_log.Note("HideAllRobRet"); }
    void HideAllRiseRet() override { m_log.Note("HideAllRiseRet"); }
    void HideAllGiveCardPass() override { m_log.Note("HideAllGiveCardPass"); }

    void ShowHandCard(ViewChair view, const CardSet& cards) override { NoteCards("ShowHandCard", view, &cards); }
    void RefreshHandCard(ViewChair view, const CardSet& cards) override { NoteCards("RefreshHandCard", view, &cards); }
    // A null set is noted as "none", while an empty one leaves nothing after the view.
    void RefreshGiveCard(ViewChair view, const CardSet* cards) override { NoteCards("RefreshGiveCard", view, cards); }
    // Selecting and reading back leave no line in the log, so a test checks `selected` instead.
    void SelectHandCard(ViewChair, const CardSet&, std::span<const uint8_t> cards) override { selected.SetVal(cards); }
    void GetSelectedHandCard(ViewChair, const CardSet&, CardSet& out) override { out.AddCards(selected); }
    void ShowGiveCard(ViewChair view, bool show) override { m_log.Note("ShowGiveCard", view, show); }
    void RefreshBeneathCard(const CardSet& cards) override { m_log.Note("RefreshBeneathCard " + Faces(cards)); }
    void ShowBeneathCard(bool show) override { m_log.Note("ShowBeneathCard", show); }

    void NotifyDefineDizhu(ViewChair view) override {
        using namespace KT4PDDZ_NAMESPACE;
        m_log.Note("NotifyDefineDizhu", view);
        IGameLogic& logic = *VADNetManager::sharedNetManager();
        // A reference into the logic's own player record, so the changes below are seen by the
        // logic.
        CardSet& hand = logic.GetUserInfoMgr()->GetPlayerInfoByViewChair(view)->handCards;
        // A copy, so turning these cards face down leaves the game status as it was.
        CardSet bottom = logic.GetGameInfoMgr()->GetGameStatusClient()->bottomCards;
        // A hand above the dealt size already holds the bottom cards; without this check a
        // repeated notice would add them twice. The notice itself has been logged by then.
        if (hand.count > kDealtCards) return;
        // Only the local player's new cards keep their faces; another landlord's are turned over
        // before they join the hand.
        if (view != kLocalView) TurnFaceDown(bottom);
        hand.AddCards(bottom);
        hand = SortedByLevel(hand);
    }

    void StartClock(ViewChair view, KT4PDDZ_NAMESPACE::ENM_CLOCK_EVENTID event, bool, int seconds, int,
                    KT4PDDZ_NAMESPACE::ITTimeKeeperEvent* listener, bool) override {
        // Must come before the new view and listener are stored, so that a full ring reports its
        // time-out to the listener and view it was started with.
        EndRing();
        // Zero seconds only stops the clock. Otherwise view 1, event 3 and 15 seconds make the
        // ring "1 3 15".
        if (seconds == 0) return;
        m_ring = std::to_string(view) + " " + std::to_string(static_cast<int>(event)) + " " + std::to_string(seconds);
        m_ringView = view;
        m_keeper = listener;
    }
    int GetClockTime(ViewChair) override { return elapsedSeconds; }
    void ShowClock(ViewChair, bool) override {}

    void DispatcherSynchroGameMsg(const KT4PDDZ_NAMESPACE::TCMD_COMM_SC_SYNCHRO_GAME* snapshot) override {
        // Only the phase of the snapshot is noted; nothing is copied from it.
        m_log.Note("DispatcherSynchroGameMsg", snapshot->status.phase);
    }
    void UserExit(uint32_t uin) override { m_log.Note("UserExit", uin); }
    void UpdateJoyalBean(int64_t beans) override { m_log.Note("UpdateJoyalBean", beans); }
    void UpdateMissionStatus() override { m_log.Note("UpdateMissionStatus"); }
    void ShowMessageBox(MessageBoxId id, const std::string& text, MessageType buttons) override {
        m_log.Note("ShowMessageBox " + text, id, buttons);
    }
    // Note casts to an integer, so fractions are cut off: picture 4 for 1.5 seconds reads
    // "ShowToast 4 1".
    void ShowToast(int picture, float seconds) override { m_log.Note("ShowToast", picture, seconds); }
    void ShowToast(const std::string& text, const std::string& font, float seconds) override {
        m_log.Note("ShowToast " + text + " " + font, seconds);
    }

private:
    void NoteCards(const std::string& name, ViewChair view, const CardSet* cards) {
        // The view is put into the name because Note appends numbers at the end, and here the
        // faces come last: "ShowHandCard 0 34K".
        m_log.Note(name + " " + std::to_string(view) + " " + (cards ? Faces(*cards) : "none"));
    }

    // Clears the ring's text, listener and full flag before calling out, so a handler that starts
    // a new clock finds no old ring and the time-out is reported once.
    void EndRing() {
        m_ring.clear();
        auto* keeper = std::exchange(m_keeper, nullptr);
        // The exchange stands first so that the flag is reset even without a listener; otherwise
        // the next ring would start out full.
        if (std::exchange(m_ringFull, false) && keeper) keeper->OnTimeOut(m_ringView);
    }

    EventLog m_log;
    std::string m_ring;
    ViewChair m_ringView = 0;
    bool m_ringFull = false;
    // Not owned. It must stay valid until the ring ends, and is null when no ring runs.
    KT4PDDZ_NAMESPACE::ITTimeKeeperEvent* m_keeper = nullptr;
};

}  // namespace test
