// Listens on the game's bus as a scene would, and notes each event as a line: its name and its numbers.
#pragma once

#include "game/round/events/hall_events.h"
#include "game/round/events/round_events.h"
#include "tests/support/game/card_text.h"
#include "tests/support/game/game_modules.h"

namespace test {

using namespace KT4PDDZ_NAMESPACE;

// Registers one object on the bus under each interface in the list, and takes it off again under
// the same list. The bus is held by reference, so it must outlive the listener.
template <class... Interfaces>
class BusListener : public Interfaces... {
protected:
    // The interface is named explicitly because `this` converts to a different base for each
    // registration.
    explicit BusListener(CEvtProcesser& bus) : m_bus(bus) { (bus.RegEvtProcesser<Interfaces>(this), ...); }
    ~BusListener() override { (m_bus.UnregEvtProcesser<Interfaces>(this), ...); }

private:
    CEvtProcesser& m_bus;
};

// The order of the bases matters: EventLog is built before the listener registers and destroyed
// after it unregisters, so the lines exist for as long as the bus knows this object.
class BusLog : public EventLog,
               private BusListener<IEvtDeal, IEvtCall, IEvtRob, IEvtRise, IEvtMingPai, IEvtGiveCard, IEvtBalance,
                                   IEvtGameProcess, IEvtClock, IEvtLastHandTask, IEvtUserMgr, IEvtJumpScene, IEvtLogin,
                                   IEvtRoom, IEvtSitDown> {
public:
    explicit BusLog(CEvtProcesser& bus) : BusListener(bus) {}

private:
    void OnDealStart() override { Note("DealStart"); }
    void OnDealFinish() override { Note("DealFinish"); }
    // Note casts enums to integers, so an act of value 2 at view 1 reads "Call 1 2". Round events
    // carry view chairs, whereas OnUserEnter and OnPlayerReady carry a Chair.
    void OnPlayerCall(ViewChair view, ENM_CALL_ACT act) override { Note("Call", view, act); }
    void OnPlayerRob(ViewChair view, ENM_ROB_ACT act, ViewChair from) override { Note("Rob", view, act, from); }
    void OnStartRise() override { Note("StartRise"); }
    void OnPlayerRise(ViewChair view, ENM_RISE_ACT act) override { Note("Rise", view, act); }
    void OnPlayerMingpai(ViewChair view, ENM_MINGPAI_STATUS status) override { Note("Mingpai", view, status); }
    void OnPlayerGiveCard(ViewChair view, ENM_GIVECARD_ACT act, const STRUCT_CARD_HAND* hand,
                          const STRUCT_CARD_SET* left) override {
        // Numbers follow the name, so the faces go into the name: "GiveCard [33344] 2 1 10" is
        // view 2, act 1 and ten cards left. Both pointers are read unchecked and must not be null.
        Note("GiveCard [" + Faces(hand->cards) + "]", view, act, left->count);
    }
    void OnPlayerGivedAllCard(ViewChair view) override { Note("GivedAll", view); }
    // The refused hand is not part of the line.
    void OnPlayerGiveCardFailed(ViewChair view, ENM_GIVECARD_FAILED_REASON reason, const STRUCT_CARD_HAND*) override {
        Note("GiveCardFailed", view, reason);
    }
    void OnBalanceNormalEnd(bool won, const TCMD_BALANCE_SC_NORMALEND* end) override {
        // The win flag becomes 1 or 0, followed by the four results in index order, negative ones
        // with their minus sign.
        Note("NormalEnd", won, end->ResultOf(0), end->ResultOf(1), end->ResultOf(2), end->ResultOf(3));
    }
    void OnBalanceUserExit(const TCMD_BALANCE_SC_USEREXIT* exit) override {
        // The text stands before the chair: "UserExit left 2" for the text "left" and chair 2.
        Note("UserExit " + exit->text, exit->chair);
    }
    void OnGameStart() override { Note("GameStart"); }
    void OnLogicGameEnd(const LxGame::TCMD_NOTIFY_GAME_END* notice) override { Note("GameEnd", notice->reason); }
    void OnTimeOut(ViewChair view, ENM_CLOCK_EVENTID event) override { Note("TimeOut", view, event); }
    void OnTimeAlert(ViewChair view, ENM_CLOCK_EVENTID event) override { Note("TimeAlert", view, event); }
    void OnLastHandTaskComplete() override { Note("TaskComplete"); }

    void OnUserEnter(Chair chair) override { Note("UserEnter", chair); }
    void OnPlayerReady(Chair chair) override { Note("PlayerReady", chair); }
    void OnReplaySuccess() override { Note("ReplaySuccess"); }
    void OnReplayFailed() override { Note("ReplayFailed"); }
    void OnConnDisconnect(LxGame::eumCONNTYPE link) override { Note("Disconnect", link); }
    void OnConnectFailed() override { Note("ConnectFailed"); }
    // The text joins the name without a space: state 3 gives "JumpScene 3" when the text is empty
    // and "JumpSceneabc 3" when it is "abc".
    void OnJumpSceneState(uint8_t state, const std::string& text) override { Note("JumpScene" + text, state); }
    void OnLogin(ENM_LOGIN_RESULT result, const LoginDetail& detail) override {
        // The quotes tell an empty text from none: "Login '' 2" against "Login 2".
        Note(detail.text ? std::string("Login '") + detail.text + "'" : "Login", result);
    }
    void OnRoomEvent(ENM_ROOM_EVENT event) override { Note("Room", event); }
    void OnSitDownEvent(ENM_SITDOWN_EVENT event, int32_t code) override { Note("SitDown", event, code); }
};

}  // namespace test
