// One table: a person and three robots. It runs hand after hand, tells the person's client what happens, and keeps
// the deadlines. The room server carries its messages and keeps the accounts.
#pragma once

#include <optional>

#include "practice/table/game_messages.h"
#include "practice/table/referee.h"

namespace practice {

// No call may destroy the table.
class TableListener {
public:
    virtual ~TableListener() = default;
    virtual void OnGameMessage(common::ByteView message) = 0;
    // Before the hand's first message, and after its last.
    virtual void OnHandStarted() = 0;
    virtual void OnHandEnded(const HandState& hand, const Score& score) = 0;
    // What the seat holds now, which is the most that it can lose. A listener that keeps no accounts has no bottom.
    virtual int64_t BeansAt(Chair /*chair*/) const { return kBottomlessPurse; }
    // A plain line about a deal, a turn, an act or a chat.
    virtual void OnNote(const std::string& /*line*/) {}
};

class GameTable {
public:
    GameTable(const TableSetup& setup, TableListener& listener);

    // The client knows all four players: after a sit-down, and after it has come back to its seat.
    void Welcome();
    void OnHumanReady();
    void OnHumanMessage(common::ByteView bytes);
    // Until the next welcome the table plays for the person, after his current turn at the robots' pace.
    void OnHumanAway() { m_humanAway = true; }
    // Ends a running hand at that seat's cost.
    void Leave(Chair chair);

    // Lets robots act and deadlines pass, by common/clock.h.
    void Update();
    // When Update next has something to do.
    std::optional<std::chrono::microseconds> Deadline() const { return m_deadline; }

    const TableSetup& Setup() const { return m_setup; }
    const HandState& Hand() const { return m_referee.State(); }
    bool IsHandRunning() const { return Hand().phase != Phase::Waiting && Hand().phase != Phase::Balance; }
    int RefusedPlays() const { return m_refusedPlays; }

private:
    using Time = std::chrono::microseconds;
    using Step = void (GameTable::*)();

    void Send(const common::Bytes& message) { m_listener.OnGameMessage(message); }
    void Note(const char* event, Chair chair, const std::string& detail);
    void WaitFor(Time delay);
    void WaitForTurn(Chair chair);
    void ShowAnswerThen(Chair chair, Step next);
    void SetTrustee(bool on);
    void OnBaseInfoSeen();
    void OnHumanChat(const message::Request& request);
    void OnHumanPlay(const message::Request& request);

    void StartWhenAllAreReady();
    void StartHand();
    void Deal();
    void EndDeal();
    void ActForSeatInTurn();
    void DoubleForNextSeat();
    void ResolveNoCall();

    void ShowCards(Chair chair);
    void Call(Chair chair, BidAct act);
    void Rob(Chair chair, BidAct act);
    void Double(Chair chair, DoubleAct act);
    bool PlayCards(Chair chair, PlayAct act, const CardSet& cards);

    void AnnounceLandlord();
    void StartDoubling();
    void AnnounceTurn();
    Purses PursesNow() const;
    void FinishHand();
    void EndHand(const Score& score, message::EndReason reason);

    const TableSetup m_setup;
    TableListener& m_listener;
    Random m_random;
    Referee m_referee;
    std::optional<Time> m_deadline;  // When the table next moves by itself.
    Step m_postponed = nullptr;      // What it then does, if not the next move of the phase.
    bool m_clientConfigured = false;
    bool m_humanReady = false;
    bool m_humanAway = false;
    bool m_trustee = false;
    int m_deals = 0;  // In this hand: there is another when nobody calls.
    int m_handsPlayed = 0;
    int m_refusedPlays = 0;
};

}  // namespace practice
