/*
 * Keeps one HandState and moves it on as acts come in, through dealing, calling, robbing, doubling
 * and playing to the balance. An act first checks that phase, seat and choice fit, and only then
 * changes the state. Showing cards in the deal skips calling and robbing, and a forced call skips
 * robbing. These ways to a landlord all pass through MakeLandlord, which hands over the bottom
 * cards, and then StartDoubling. The purses and the threshold lie outside the state, because each
 * deal replaces it.
 */
#include "practice/table/referee.h"

#include <algorithm>
#include <vector>

#include "game/cards/rule.h"

namespace practice {
namespace {

using namespace KT4PDDZ_NAMESPACE;

constexpr int kDecks = 2;
constexpr HandType kTasks[] = {HandType::Straight, HandType::PairSequence, HandType::TripleWithPair, HandType::Bomb};

std::vector<CardByte> ShuffledPack(Random& random) {
    std::vector<CardByte> pack;
    for (int deck = 0; deck < kDecks; ++deck) {
        pack.insert(pack.end(), {kSmallJoker, kBigJoker});
        for (int suit = kSuitSpade; suit <= kSuitDiamond; ++suit) {
            for (int face = kFaceAce; face <= kFaceKing; ++face) pack.push_back(MakeCard(suit, face));
        }
    }
    std::ranges::shuffle(pack, random);
    return pack;
}

void SortByLevel(CardSet& cards) {
    LxGame::CCardsSet working = cards.ToWorkingSet();
    working.SortCards(LxGame::SortMode::ByLevel);
    cards = working;
}

// Counts copies, since two decks hold each card twice. If a play names the same ace twice and the
// seat has one, 1 >= 2 fails.
bool Holds(const CardSet& held, const CardSet& cards) {
    return std::ranges::all_of(cards.Cards(), [&](CardByte card) {
        return std::ranges::count(held.Cards(), card) >= std::ranges::count(cards.Cards(), card);
    });
}

// The comparison expects sorted cards, which plays from Classify have.
bool Beats(const Play& play, const Play& other) {
    const STRUCT_CARD_HAND_CLASS first{play.type, play.cards.ToWorkingSet()};
    const STRUCT_CARD_HAND_CLASS second{other.type, other.cards.ToWorkingSet()};
    return CRule::CmpSortedHand(first, second) == HandOrder::Higher;
}

}  // namespace

Play Classify(const CardSet& cards) {
    LxGame::CCardsSet working = cards.ToWorkingSet();
    Play play;
    // This also sorts the working set, so the cards are copied from it afterwards.
    play.type = CRule::GetHandAndSort(working);
    play.cards = working;
    return play;
}

void Referee::Deal(Random& random) {
    // Wipes landlord, shown cards, answers and bombs of the hand before.
    m_state = {.phase = Phase::Dealing};
    const std::vector<CardByte> pack = ShuffledPack(random);
    for (Chair chair = 0; chair < kChairCount; ++chair) {
        m_state.seats[chair].cards.SetVal(std::span(pack).subspan(chair * kDealtCards, kDealtCards));
        SortByLevel(m_state.seats[chair].cards);
    }
    m_state.bottom.SetVal(std::span(pack).last(kBottomCards));
    SortByLevel(m_state.bottom);

    // The index stays below the bottom cards, so a seat always holds the turned card. The pack
    // itself is never sorted, so index 2 * kDealtCards + 3 still belongs to chair 2.
    const size_t turned = random() % (kChairCount * kDealtCards);
    m_state.turnedCard = pack[turned];
    m_state.turnedChair = static_cast<Chair>(turned / kDealtCards);
    m_state.task = kTasks[random() % std::size(kTasks)];
}

// Must come before StartDoubling, which works out the blockers. Without it the threshold is 0 and
// nobody with a purse of 0 or more is blocked.
void Referee::LimitDoubling(const Purses& purses, int64_t threshold) {
    m_purses = purses;
    m_doublingThreshold = threshold;
}

// Does not check the phase; the caller must.
void Referee::EndDeal() {
    if (m_state.landlord != kNoChair) return StartDoubling();
    m_state.phase = Phase::Calling;
    m_state.turn = m_state.turnedChair;
}

bool Referee::ShowCards(Chair chair) {
    if (m_state.shown != Shown::No) return false;
    if (m_state.phase == Phase::Dealing) {
        m_state.shown = Shown::InDeal;
        MakeLandlord(chair);
        return true;
    }
    // Until there is a landlord, his chair is kNoChair and matches no seat, so nobody can show
    // during calling and robbing.
    if (chair != m_state.landlord || m_state.seats[chair].playCount > 0 || m_state.phase == Phase::Balance)
        return false;
    m_state.shown = Shown::Later;
    return true;
}

bool Referee::Call(Chair chair, BidAct act) {
    if (!IsTurn(Phase::Calling, chair) || act == BidAct::None) return false;
    m_state.seats[chair].call = act;
    m_state.turn = NextChair(chair);
    // Whatever is not a yes, such as a timeout, counts as a refusal. If chair 2 has the turned
    // card, then 2, 3, 0 and 1 are asked; after 1 refuses, the turn would be back at 2 and is
    // taken away.
    if (act == BidAct::Yes) {
        m_state.phase = Phase::Robbing;
        m_state.caller = m_state.candidate = chair;
    } else if (m_state.turn == m_state.turnedChair) {
        m_state.turn = kNoChair;
    }
    return true;
}

void Referee::ForceCall() {
    m_state.caller = m_state.turnedChair;
    m_state.seats[m_state.caller].call = BidAct::Forced;
    MakeLandlord(m_state.caller);
    StartDoubling();
}

bool Referee::Rob(Chair chair, BidAct act) {
    if (!IsTurn(Phase::Robbing, chair) || act == BidAct::None) return false;
    m_state.seats[chair].rob = act;
    if (act == BidAct::Yes) m_state.candidate = chair;
    m_state.turn = NextChair(chair);

    // If chair 1 called and 2, 3 and 0 decline, the turn is back at 1 unchallenged and he is
    // landlord. If 3 robs, 1 is asked once more: a yes makes him landlord, anything else leaves it
    // to 3.
    const bool unchallenged = m_state.turn == m_state.caller && m_state.candidate == m_state.caller;
    if (unchallenged || chair == m_state.caller) {
        MakeLandlord(m_state.candidate);
        StartDoubling();
    }
    return true;
}

bool Referee::Double(Chair chair, DoubleAct act) {
    SeatState& seat = m_state.seats[chair];
    if (m_state.phase != Phase::Doubling || seat.doubling != DoubleAct::None || act == DoubleAct::None) return false;
    // Only a yes is refused, so a blocked seat can still answer and the phase can end.
    if (act == DoubleAct::Yes && seat.doublingBlocker != kNoChair) return false;
    seat.doubling = act;
    if (std::ranges::count(m_state.seats, DoubleAct::None, &SeatState::doubling) == 0) {
        m_state.phase = Phase::Playing;
        PassTurnTo(m_state.landlord);
    }
    return true;
}

bool Referee::PlayCards(Chair chair, PlayAct act, const CardSet& cards) {
    if (!IsTurn(Phase::Playing, chair) || act == PlayAct::None) return false;
    SeatState& seat = m_state.seats[chair];
    if (PutsCardsDown(act)) {
        const Play play = Classify(cards);
        // Both tests come before any change, so a refused play leaves hand and turn as they were.
        if (!Holds(seat.cards, cards) || !MayPlay(play)) return false;
        seat.cards.DelCards(play.cards);
        seat.lastPlay = play;
        ++seat.playCount;
        m_state.toBeat = chair;
        CountBomb(play);
    } else {
        // The seat that leads may not pass.
        if (m_state.toBeat == kNoChair) return false;
        seat.lastPlay.InitCardHand();
    }
    seat.act = act;

    if (seat.cards.IsEmpty()) {
        m_state.winner = chair;
        m_state.phase = Phase::Balance;
    } else {
        PassTurnTo(NextChair(chair));
    }
    return true;
}

// Must run once a hand, or the bottom cards would be added twice.
void Referee::MakeLandlord(Chair chair) {
    m_state.landlord = chair;
    m_state.seats[chair].cards.AddCards(m_state.bottom);
    SortByLevel(m_state.seats[chair].cards);
}

// Needs the landlord, because the blockers depend on who is on whose side.
void Referee::StartDoubling() {
    m_state.phase = Phase::Doubling;
    m_state.turn = kNoChair;
    for (Chair chair = 0; chair < kChairCount; ++chair) m_state.seats[chair].doublingBlocker = DoublingBlocker(chair);
}

// The seat itself first, then its opponents in turn.
Chair Referee::DoublingBlocker(Chair chair) const {
    Chair other = chair;
    do {
        // A partner's purse does not count. With threshold 1000, landlord 0 and purses 5000, 800,
        // 3000 and 4000, chair 1 blocks itself and chair 0, while 2 and 3 may double.
        const bool counts = other == chair || !m_state.AreOnOneSide(chair, other);
        if (counts && m_purses[other] < m_doublingThreshold) return other;
        other = NextChair(other);
    } while (other != chair);
    return kNoChair;
}

bool Referee::MayPlay(const Play& play) const {
    if (play.type == HandType::Invalid) return false;
    return m_state.toBeat == kNoChair || Beats(play, m_state.seats[m_state.toBeat].lastPlay);
}

void Referee::CountBomb(const Play& play) {
    if (play.type == HandType::JokerBomb) ++m_state.bombs.jokers;
    if (play.type == HandType::Bomb)
        ++(play.cards.count == kMaxBombCards ? m_state.bombs.eightCards : m_state.bombs.plain);
}

void Referee::PassTurnTo(Chair chair) {
    m_state.turn = chair;
    m_state.seats[chair].act = PlayAct::None;
    // The turn has come back to the seat that played last, so the others have passed and it leads
    // with any valid hand.
    if (m_state.toBeat == chair) m_state.toBeat = kNoChair;
}

}  // namespace practice
