#include "practice/table/robot.h"

#include <algorithm>
#include <vector>

#include "game/cards/hints.h"
#include "game/cards/rule.h"
#include "practice/table/referee.h"

namespace practice::robot {
namespace {

using namespace KT4PDDZ_NAMESPACE;

// Strengths as Strength() counts them; an average deal has about 10.
constexpr int kCallStrength = 12;
constexpr int kRobStrength = 15;
constexpr int kDoubleStrength = 17;
constexpr int kShowStrength = 27;

// A bomb is spent only when the robot or the seat to beat is this close to going out.
constexpr int kEndgameCards = 10;
// The farmers have three hands' worth of bombs between them, and can afford to start sooner.
constexpr int kDangerousLandlordCards = 24;
// From the jack up, a partner's play makes the landlord pay without help.
constexpr int kHighestGuardedLevel = kLevelAce - 4;

// A seat's cards by level.
class Groups {
public:
    explicit Groups(const CardSet& cards) {
        for (const CardByte card : cards.Cards()) m_groups[CardSet::GetCardLevel(card)].AddCard(card);
    }

    int Size(int level) const { return m_groups[level].count; }

    // The lowest level held between min and max times, or 0.
    int Lowest(int minSize, int maxSize) const {
        for (int level = 1; level <= kLevelBigJoker; ++level) {
            if (Size(level) >= minSize && Size(level) <= maxSize) return level;
        }
        return 0;
    }

    // `width` cards from each level upwards for as long as the run lasts, breaking up no larger group than a pair.
    CardSet Run(int level, int width) const {
        CardSet run;
        for (; level <= kLevelAce && Size(level) >= width && Size(level) <= std::max(width, kPairCards); ++level) {
            run.AddCards(m_groups[level].Cards().first(width));
        }
        return run;
    }

    const CardSet& At(int level) const { return m_groups[level]; }

private:
    std::array<CardSet, kLevelBigJoker + 1> m_groups;
};

int Strength(const CardSet& cards) {
    const Groups groups(cards);
    int strength = 3 * groups.Size(kLevelBigJoker) + 2 * groups.Size(kLevelSmallJoker) + groups.Size(kLevelTwo);
    for (int level = 1; level <= kLevelTwo; ++level) {
        if (groups.Size(level) >= kMinBombCards) strength += groups.Size(level);
    }
    return strength;
}

bool IsHand(const CardSet& cards) {
    return Classify(cards).type != HandType::Invalid;
}

// Sheds the lowest cards, in as long a play as they make. Bombs are kept for last.
CardSet Lead(const CardSet& cards) {
    if (IsHand(cards)) return cards;
    const Groups groups(cards);
    const int level = groups.Lowest(1, kTripleCards);
    if (level == 0) return groups.At(groups.Lowest(kMinBombCards, kMaxBombCards));

    const CardSet run = groups.Run(level, groups.Size(level));
    if (run.count > groups.Size(level) && IsHand(run)) return run;

    CardSet play = groups.At(level);
    const int pair = groups.Lowest(kPairCards, kPairCards);
    if (play.count == kTripleCards && pair != 0 && pair < kLevelAce) play.AddCards(groups.At(pair));
    return play;
}

int LevelOf(const Play& play) {
    return CardSet::GetCardLevel(play.cards.codes[0]);
}

// The farmer before the landlord raises a partner's low play, on which the landlord would shed a weak card.
bool GuardsPartner(const HandState& hand, const Play& answer) {
    const Play& partners = hand.seats[hand.toBeat].lastPlay;
    return NextChair(hand.turn) == hand.landlord && answer.type == partners.type && answer.type != HandType::Bomb &&
           LevelOf(partners) <= kHighestGuardedLevel && LevelOf(answer) <= kLevelAce;
}

CardSet Follow(const HandState& hand) {
    const CardSet& cards = hand.seats[hand.turn].cards;
    const SeatState& leader = hand.seats[hand.toBeat];
    const std::vector<Play> answers = FindHints(cards, leader.lastPlay);

    const auto goesOut = [&](const Play& answer) { return answer.cards.count == cards.count; };
    if (std::ranges::any_of(answers, goesOut)) return cards;
    if (answers.empty()) return {};

    const Play& cheapest = answers.front();
    if (hand.AreOnOneSide(hand.turn, hand.toBeat)) return GuardsPartner(hand, cheapest) ? cheapest.cards : CardSet{};

    const bool isBomb = cheapest.type == HandType::Bomb || cheapest.type == HandType::JokerBomb;
    const bool isEndgame = std::min<int>(leader.cards.count, cards.count - cheapest.cards.count) <= kEndgameCards;
    const bool stopsLandlord = hand.toBeat == hand.landlord && leader.cards.count <= kDangerousLandlordCards;
    return isBomb && !isEndgame && !stopsLandlord ? CardSet{} : cheapest.cards;
}

}  // namespace

bool WantsToCall(const CardSet& cards) {
    return Strength(cards) >= kCallStrength;
}

bool WantsToRob(const CardSet& cards) {
    return Strength(cards) >= kRobStrength;
}

bool WantsToDouble(const CardSet& cards) {
    return Strength(cards) >= kDoubleStrength;
}

bool WantsToShow(const CardSet& cards) {
    return Strength(cards) >= kShowStrength;
}

CardSet ChoosePlay(const HandState& hand) {
    return hand.toBeat == kNoChair ? Lead(hand.seats[hand.turn].cards) : Follow(hand);
}

}  // namespace practice::robot
