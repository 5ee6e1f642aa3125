/*
 * Drives a practice hand from the first ready to the final score by turning client messages, robot
 * choices and expired deadlines into acts, which the referee accepts or refuses. An accepted act
 * is noted, sent to the client and followed by whatever the new phase calls for. The person and
 * the robots go through the same act methods, so one set of rules covers both. The methods share a
 * single deadline and an optional postponed step: when the deadline passes, Update runs that step,
 * or else the next move of the phase. The phase must be read after the referee has ruled, because
 * the ruling may have moved it on.
 */
#include "practice/table/game_table.h"

#include <utility>

#include "common/clock.h"
#include "common/gbk.h"
#include "common/strings.h"
#include "practice/table/robot.h"

namespace practice {
namespace {

using namespace std::chrono_literals;
using common::Format;
using message::RequestKind;

// The client acts for its player when his clock runs out; the table steps in only when that act stays away too.
constexpr auto kHumanDeadline = kTurnTime + 5s;
// Counts only if the client has not reported the deal as seen by then.
constexpr auto kDealDeadline = 6s;
constexpr int kDealsBeforeForcedCall = 3;

std::string YesOrNo(bool yes) {
    return yes ? "yes" : "no";
}

}  // namespace

// The setup is copied but the listener is held by reference, so it must outlive the table. The
// generator feeds nothing but the deals, so the seed fixes their whole sequence.
GameTable::GameTable(const TableSetup& setup, TableListener& listener)
    : m_setup(setup), m_listener(listener), m_random(setup.seed) {}

// Between hands the client gets only room and base information, and the rest follows from
// OnBaseInfoSeen. In a running hand everything goes out at once, and the configured flag starts as
// true so that the client's answer does not send it an empty table.
void GameTable::Welcome() {
    m_humanAway = false;
    m_trustee = false;
    m_clientConfigured = IsHandRunning();
    Send(message::RoomInfo(m_setup, m_handsPlayed));
    Send(message::BaseInfo());
    if (!IsHandRunning()) return;

    Send(message::Configuration(m_setup));
    Send(message::Seats(m_setup, Hand()));
    Send(message::Snapshot(Hand(), m_setup.humanChair));
    Send(message::Task(Hand()));
    // The client starts its clock afresh. And the snapshot has told what was still to be announced: a landlord who
    // was named after it would be given the bottom cards twice.
    if (Hand().turn == m_setup.humanChair || m_postponed) WaitForTurn(Hand().turn);
}

// A repeated ready is dropped; it would send the robots' ready again and restart the delay before
// the hand.
void GameTable::OnHumanReady() {
    if (IsHandRunning() || m_humanReady) return;
    m_humanReady = true;
    StartWhenAllAreReady();
}

// Acts are passed on without a look at phase or turn, since the referee refuses those that do not
// fit. A message that cannot be read is dropped.
void GameTable::OnHumanMessage(common::ByteView bytes) {
    const std::optional<message::Request> request = message::ReadRequest(bytes);
    if (!request) return;

    const Chair chair = m_setup.humanChair;
    switch (request->kind) {
        case RequestKind::BaseInfoSeen: return OnBaseInfoSeen();
        case RequestKind::Ready: return OnHumanReady();
        case RequestKind::DealSeen: return EndDeal();
        case RequestKind::ShowCards: return ShowCards(chair);
        case RequestKind::Call: return Call(chair, BidAct{request->act});
        case RequestKind::Rob: return Rob(chair, BidAct{request->act});
        case RequestKind::Double: return Double(chair, DoubleAct{request->act});
        case RequestKind::Play: return OnHumanPlay(*request);
        case RequestKind::HallTrustee:
        case RequestKind::Trustee: return SetTrustee(request->act != 0);
        case RequestKind::Chat: return OnHumanChat(*request);
    }
}

void GameTable::Leave(Chair chair) {
    if (!IsHandRunning()) return;
    // From here on IsHandRunning is false, so a second Leave does nothing, even if a listener
    // makes it during the calls below.
    m_referee.Abandon();
    Send(message::PlayerLeft(chair));
    EndHand(ScoreAbandonedHand(Hand(), m_setup.baseMultiple, chair, PursesNow()), message::EndReason::PlayerLeft);
}

void GameTable::Update() {
    if (!m_deadline || common::MonotonicTime() < *m_deadline) return;
    // Cleared before the move, because the move may set the next deadline, and clearing that one
    // would stall the table.
    m_deadline.reset();
    // The step is taken out before it runs, so it runs once and is free to postpone another.
    if (const Step step = std::exchange(m_postponed, nullptr)) return (this->*step)();
    switch (Hand().phase) {
        // Between hands a deadline is set only when everyone is ready, so its end starts the next
        // hand.
        case Phase::Waiting:
        case Phase::Balance: return StartHand();
        case Phase::Dealing: return EndDeal();
        case Phase::Doubling: return DoubleForNextSeat();
        // Nobody has the turn here only after four refusals to call.
        default: return Hand().turn == kNoChair ? ResolveNoCall() : ActForSeatInTurn();
    }
}

void GameTable::Note(const char* event, Chair chair, const std::string& detail) {
    const char* who = chair == m_setup.humanChair ? "person" : "robot";
    m_listener.OnNote(Format("%s %s chair=%d %s", event, who, chair, detail.c_str()));
}

// There is one deadline, so a new wait replaces the old one and drops any postponed step. If the
// person plays during a robot's pause, the stale announcement goes with it.
void GameTable::WaitFor(Time delay) {
    m_deadline = common::MonotonicTime() + delay;
    m_postponed = nullptr;
}

// The next phase or round wipes the answers off the client's table, so a robot's last one is given time to be read.
void GameTable::ShowAnswerThen(Chair chair, Step next) {
    if (chair == m_setup.humanChair) return (this->*next)();
    WaitFor(m_setup.robotDelay);
    // Must follow WaitFor, which clears it.
    m_postponed = next;
}

void GameTable::WaitForTurn(Chair chair) {
    // An absent person's turn lasts no longer than a robot's; ActForSeatInTurn then acts for him.
    WaitFor(chair == m_setup.humanChair && !m_humanAway ? Time(kHumanDeadline) : Time(m_setup.robotDelay));
}

// The client plays for its own trustee; the table only confirms the mode.
void GameTable::SetTrustee(bool on) {
    m_trustee = on;
    Note("trustee", m_setup.humanChair, YesOrNo(on));
    Send(message::Trustee(m_setup.humanChair, on));
}

void GameTable::OnBaseInfoSeen() {
    if (m_clientConfigured) return;
    m_clientConfigured = true;
    Send(message::Configuration(m_setup));
    // A fresh hand in phase Waiting is sent, since Hand() may still hold the result of the last
    // one.
    Send(message::Status(HandState{}));
    Send(message::Seats(m_setup, HandState{}));
    StartWhenAllAreReady();
}

void GameTable::OnHumanChat(const message::Request& request) {
    const Chair chair = m_setup.humanChair;
    Note("chat", chair, Format("sound=%d text=", request.soundId) + common::gbk::ToUtf8(request.text));
    Send(message::Chat(m_setup.players[chair].playerId, request.soundId, request.text));
}

// The client has already taken the cards from its hand, so a refusal must put its table right again.
void GameTable::OnHumanPlay(const message::Request& request) {
    // A refusal leaves the deadline alone, so the person can try again in the time he has left.
    if (!IsHandRunning() || PlayCards(m_setup.humanChair, PlayAct{request.act}, request.cards)) return;
    ++m_refusedPlays;
    Note("refused", m_setup.humanChair, Format("cards=%d", request.cards.count));
    Send(message::Snapshot(Hand(), m_setup.humanChair));
}

void GameTable::StartWhenAllAreReady() {
    // Ready and base-info-seen can come in either order, so both handlers end here. The configured
    // flag outlasts the hand, and later hands wait for the ready alone until the next Welcome.
    if (!m_humanReady || !m_clientConfigured) return;
    // With the person in chair 2 this goes 3, 0, 1.
    for (Chair chair = NextChair(m_setup.humanChair); chair != m_setup.humanChair; chair = NextChair(chair)) {
        Send(message::Ready(chair));
    }
    WaitFor(m_setup.robotDelay);
}

void GameTable::StartHand() {
    m_humanReady = false;
    m_deals = 0;
    m_listener.OnHandStarted();
    // These purses also hold for a redeal, which does not pass through here.
    m_referee.LimitDoubling(PursesNow(), m_setup.lowerLimit);
    Send(message::GameStart());
    Deal();
}

void GameTable::Deal() {
    ++m_deals;
    m_referee.Deal(m_random);
    // A redeal keeps the hand number, since only EndHand raises the count.
    m_listener.OnNote(Format("deal hand=%d", m_handsPlayed + 1));
    Send(message::Deal(Hand(), m_setup.humanChair));
    WaitFor(kDealDeadline);
}

void GameTable::EndDeal() {
    // A report that comes after the deadline has ended the deal finds another phase and is
    // ignored.
    if (Hand().phase != Phase::Dealing) return;
    m_referee.EndDeal();
    Send(message::DealEnd());
    // Cards shown in the deal have already made a landlord, so there is no calling and no landlord
    // message.
    Hand().phase == Phase::Doubling ? StartDoubling() : AnnounceTurn();
}

// A robot makes its choice. A person who has gone silent declines, and plays as a robot would.
void GameTable::ActForSeatInTurn() {
    const Chair chair = Hand().turn;
    const bool isRobot = chair != m_setup.humanChair;
    const auto bid = [&](auto wants) {
        return !isRobot ? BidAct::ByServer : wants(Hand().seats[chair].cards) ? BidAct::Yes : BidAct::No;
    };
    if (Hand().phase == Phase::Calling) return Call(chair, bid(robot::WantsToCall));
    if (Hand().phase == Phase::Robbing) return Rob(chair, bid(robot::WantsToRob));

    // An empty choice means a pass. An act made for the person goes out as a server act, which
    // tells it apart from his own.
    const CardSet cards = robot::ChoosePlay(Hand());
    const PlayAct play = isRobot ? PlayAct::Play : PlayAct::ServerPlay;
    const PlayAct pass = isRobot ? PlayAct::Pass : PlayAct::ServerPass;
    PlayCards(chair, cards.IsEmpty() ? pass : play, cards);
}

// The robots decide one after another, and the person last.
void GameTable::DoubleForNextSeat() {
    // The search ends because the phase lasts only while some seat has not answered.
    Chair chair = NextChair(m_setup.humanChair);
    while (Hand().seats[chair].doubling != DoubleAct::None) chair = NextChair(chair);
    const bool mayDouble = Hand().seats[chair].doublingBlocker == kNoChair;
    if (chair == m_setup.humanChair) return Double(chair, mayDouble ? DoubleAct::ByServer : DoubleAct::NoChoice);

    const CardSet& cards = Hand().seats[chair].cards;
    // Any robot may want to show, but the referee allows it only to the landlord, and once a hand.
    if (robot::WantsToShow(cards)) ShowCards(chair);
    // Set before Double, because the last answer starts a wait with a postponed step, which this
    // call would erase. With the person in chair 2, chair 1 is the last robot, and its wait is the
    // person's full time.
    WaitForTurn(NextChair(chair));
    Double(chair, !mayDouble ? DoubleAct::NoChoice : robot::WantsToDouble(cards) ? DoubleAct::Yes : DoubleAct::No);
}

void GameTable::ResolveNoCall() {
    // Deals 1 and 2 are thrown in and dealt again; after the third the call is forced.
    if (m_deals < kDealsBeforeForcedCall) {
        Send(message::NobodyCalled());
        return Deal();
    }
    m_referee.ForceCall();
    Send(message::ForcedCall(Hand().caller));
    AnnounceLandlord();
}

void GameTable::ShowCards(Chair chair) {
    // In the deal the client adds the bottom cards itself, so it is shown the cards as they were dealt.
    const CardSet cards = Hand().seats[chair].cards;
    if (!m_referee.ShowCards(chair)) return;
    Note("show", chair, Format("cards=%d", cards.count));
    Send(message::CardsShown(chair, cards));
}

void GameTable::Call(Chair chair, BidAct act) {
    if (!m_referee.Call(chair, act)) return;
    Note("call", chair, YesOrNo(act == BidAct::Yes));
    Send(message::Called(chair, act));
    // After the fourth refusal the table only pauses; Update then finds no turn and goes to
    // ResolveNoCall.
    Hand().turn == kNoChair ? WaitFor(m_setup.robotDelay) : AnnounceTurn();
}

void GameTable::Rob(Chair chair, BidAct act) {
    if (!m_referee.Rob(chair, act)) return;
    Note("rob", chair, YesOrNo(act == BidAct::Yes));
    Send(message::Robbed(chair, act));
    // The referee is in the doubling phase as soon as the landlord is settled, but after a robot's
    // answer the client hears of it only when the pause is over.
    Hand().phase == Phase::Doubling ? ShowAnswerThen(chair, &GameTable::AnnounceLandlord) : AnnounceTurn();
}

void GameTable::Double(Chair chair, DoubleAct act) {
    if (!m_referee.Double(chair, act)) return;
    Note("double", chair, YesOrNo(act == DoubleAct::Yes));
    Send(message::Doubled(chair, act));
    // While answers are missing the deadline stays as it is, so the person can answer early
    // without holding up the robots.
    if (Hand().phase != Phase::Playing) return;
    Send(message::Task(Hand()));
    ShowAnswerThen(chair, &GameTable::AnnounceTurn);
}

bool GameTable::PlayCards(Chair chair, PlayAct act, const CardSet& cards) {
    if (!m_referee.PlayCards(chair, act, cards)) return false;
    Note(PutsCardsDown(act) ? "play" : "pass", chair, Format("left=%d", Hand().seats[chair].cards.count));
    // Taken from the state, not from the argument, so the client gets the cards in canonical
    // order, and none for a pass.
    Send(message::Played(chair, act, Hand().seats[chair].lastPlay));
    // The referee has already moved on. If chair 1 plays and 2, 3 and 0 pass, the turn is back at
    // 1 with nobody to beat, and a new round begins.
    if (Hand().phase == Phase::Balance) {
        FinishHand();
    } else if (Hand().toBeat == kNoChair) {
        ShowAnswerThen(chair, &GameTable::AnnounceTurn);
    } else {
        AnnounceTurn();
    }
    return true;
}

void GameTable::AnnounceLandlord() {
    Send(message::Landlord(Hand().landlord));
    StartDoubling();
}

void GameTable::StartDoubling() {
    Note("landlord", Hand().landlord, Format("cards=%d", Hand().seats[Hand().landlord].cards.count));
    Note("turn", m_setup.humanChair, "double");
    Send(message::DoublingStart(Hand()));
    WaitFor(m_setup.robotDelay);
}

// Reads phase and turn when it runs, so a postponed announcement tells the state of that moment.
void GameTable::AnnounceTurn() {
    const auto announce = [this](const char* act, auto notice) {
        Note("turn", Hand().turn, act);
        Send(notice(Hand().turn));
        WaitForTurn(Hand().turn);
    };
    if (Hand().phase == Phase::Calling) return announce("call", message::CallTurn);
    if (Hand().phase == Phase::Robbing) return announce("rob", message::RobTurn);
    // Lead and follow differ only in the note; the client gets the same notice.
    announce(Hand().toBeat == kNoChair ? "lead" : "follow", message::PlayTurn);
}

Purses GameTable::PursesNow() const {
    Purses purses{};
    for (Chair chair = 0; chair < kChairCount; ++chair) purses[chair] = m_listener.BeansAt(chair);
    return purses;
}

void GameTable::FinishHand() {
    // The purses are read before OnHandEnded, and client and listener get the same score.
    const Score score = ScoreFinishedHand(Hand(), m_setup.baseMultiple, PursesNow());
    if (Hand().IsTaskMet()) Send(message::TaskMet());
    Send(message::Balance(score));
    Send(message::HandsRevealed(Hand()));
    EndHand(score, message::EndReason::Normal);
}

void GameTable::EndHand(const Score& score, message::EndReason reason) {
    // Otherwise the deadline of an abandoned hand would run on, and Update would start a new hand
    // from phase Balance.
    m_deadline.reset();
    ++m_handsPlayed;
    if (m_trustee) SetTrustee(false);
    Send(message::GameEnd(reason));
    m_listener.OnHandEnded(Hand(), score);
}

}  // namespace practice
