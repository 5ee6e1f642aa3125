// Classifying and comparing hands. The searches are in rule_search.cpp.
#include "game/cards/rule.h"

#include <algorithm>
#include <array>

namespace KT4PDDZ_NAMESPACE {

using LxGame::CCardsSet;
using LxGame::CountMatch;
using LxGame::SortMode;
using enum ENM_HAND_TYPE;

namespace {

int LevelOf(CardByte code) {
    return STRUCT_CARD_SET::GetCardLevel(code);
}

int LevelOf(const _tagCard& card) {
    return card.level;
}

// Reads just the first card of each group, so the caller must pass cards already laid out in equal
// groups, highest first. For three groups of two over levels 9 9 8 8 7 7 it looks at indexes 0, 2
// and 4 and never sees whether the second card of a pair matches.
template <typename Card>
bool IsSequence(std::span<const Card> cards, int groups, int size, int minTotal) {
    if (groups < 1 || size < 1 || groups * size < minTotal) return false;
    // The last index read is (groups - 1) * size, so this keeps the loop inside the span. It also
    // rejects an empty span, which makes front() valid below.
    if ((groups - 1) * size >= std::ssize(cards)) return false;
    const int top = LevelOf(cards.front());
    for (int group = 1; group < groups; ++group) {
        if (LevelOf(cards[group * size]) != top - group) return false;
    }
    // The levels descend from the first card, so testing that one against the ace keeps twos and
    // jokers out of the whole sequence.
    return top <= kLevelAce;
}

bool IsAllPairs(const CCardsSet& set) {
    return std::ranges::all_of(set.GetCards(),
                               [&](const _tagCard& card) { return set.CountNum(card.face) % kPairCards == 0; });
}

// Puts the triples in front, provided that the other cards are all pairs.
bool ArrangeTriplesWithPairs(CCardsSet& set, std::span<const CardByte> tripleCodes) {
    // The set is changed only after the pair test has passed. On failure it keeps the order it
    // came in.
    CCardsSet triples;
    triples.AddCards(tripleCodes);
    CCardsSet rest = set;
    rest -= triples;
    if (!IsAllPairs(rest)) return false;

    rest.SortCards(SortMode::ByGroupSize);
    // CmpSortedHand ranks a hand by its first card. With 5 5 5 4 4 4 K K 9 9 that must be a five
    // from the triples, not a king from the pairs.
    set = triples;
    set += rest;
    return true;
}

// The types that are built on triples. `pairs` counts the levels held at least twice.
ENM_HAND_TYPE ClassifyTriples(CCardsSet& set, int pairs) {
    std::array<CardByte, kMaxHandCards> buffer{};
    std::span<CardByte> codes = buffer;
    // Exactly three: a level held four times is no triple here, and its cards then make the length
    // tests below fail. The call also shrinks `codes` to the cards of the triples, which the
    // sequence test and the rearrangement rely on.
    const int triples = CRule::GetCardsBySameLevelCount(set, kTripleCards, codes, CountMatch::Exactly);
    const bool consecutive = CRule::IsSorttedSameLevelCardFlash(codes, triples, kTripleCards, kMinGroupSequenceCards);

    if (set.CurrentLength() == triples * kTripleCards) {
        if (triples == 1) return Triple;
        return consecutive ? TripleSequence : Invalid;
    }
    if (set.CurrentLength() != triples * (kTripleCards + kPairCards)) return Invalid;
    // The triple's own level is among `pairs`, so 9 9 9 4 4 gives two, while 9 9 9 5 4 gives one
    // and ends as Invalid.
    if (triples == 1 && pairs == 2) {
        set.SortCards(SortMode::ByGroupSize);
        return TripleWithPair;
    }
    // The sequence test comes first, so the set is not rearranged for triples that do not follow
    // each other.
    return consecutive && ArrangeTriplesWithPairs(set, codes) ? TripleSequenceWithPairs : Invalid;
}

HandOrder Order(int a, int b) {
    if (a == b) return HandOrder::Equal;
    return a > b ? HandOrder::Higher : HandOrder::Lower;
}

// Of two hands of different types, only a higher rank wins.
int BombRank(ENM_HAND_TYPE type) {
    if (type == JokerBomb) return 2;
    return type == Bomb ? 1 : 0;
}

}  // namespace

// The order of the steps matters: the tests after the sort compare cards at fixed positions and
// are right only with the highest level in front. A lone card needs no sort. An empty set falls
// through to Invalid.
ENM_HAND_TYPE CRule::GetHandAndSort(CCardsSet& set) {
    const int count = set.CurrentLength();
    if (count == 1) return Single;

    set.SortCards(SortMode::ByLevel);
    if (IsFlash(count, set)) return Straight;
    if (IsSuperBomb(count, set)) return JokerBomb;
    if (IsBomb(count, set)) return Bomb;

    const int pairs = set.StateCountsByLevel(kPairCards, {}, CountMatch::AtLeast);
    // Equality holds only when every level is held exactly twice. 9 9 8 8 7 7 has 6 cards and 3
    // levels, so it stays here; 9 9 9 8 8 8 has 6 cards and 2 levels, so it goes on to the
    // triples.
    if (count != pairs * kPairCards) return ClassifyTriples(set, pairs);
    if (pairs == 1) return Pair;
    return IsSorttedSameLevelCardFlash(set.GetCards(), pairs, kPairCards, kMinGroupSequenceCards) ? PairSequence
                                                                                                  : Invalid;
}

// Both hands must have been through GetHandAndSort, since the first card stands for the whole
// hand.
HandOrder CRule::CmpSortedHand(const STRUCT_CARD_HAND_CLASS& a, const STRUCT_CARD_HAND_CLASS& b) {
    if (a.type == Invalid || b.type == Invalid) return HandOrder::Incomparable;
    if (a.type != b.type) {
        const HandOrder order = Order(BombRank(a.type), BombRank(b.type));
        // Two different plain types both rank 0. That tie means neither can answer the other, so
        // it must not come out as Equal.
        return order == HandOrder::Equal ? HandOrder::Incomparable : order;
    }
    if (a.type == JokerBomb) return HandOrder::Incomparable;

    const int countA = a.cards.CurrentLength();
    const int countB = b.cards.CurrentLength();
    // A longer bomb wins whatever its level: five threes beat four aces. For the other types a
    // different length, such as a straight of five against one of six, allows no comparison.
    if (countA != countB) return a.type == Bomb ? Order(countA, countB) : HandOrder::Incomparable;
    if (countA == 0) return HandOrder::Incomparable;
    return Order(a.cards.Card(0)->level, b.cards.Card(0)->level);
}

bool CRule::IsFlash(int count, const CCardsSet& set) {
    return IsSequence(set.GetCards(), count, 1, kMinStraightCards);
}

bool CRule::IsBomb(int count, const CCardsSet& set) {
    // In a sorted set, equal levels at both ends mean equal levels in between. The two count tests
    // come first because they keep both positions within the set.
    return count >= kMinBombCards && count <= set.CurrentLength() && set.Card(0)->level == set.Card(count - 1)->level;
}

bool CRule::IsSuperBomb(int count, const CCardsSet& set) {
    // With the highest card first, a small joker in fourth place means that the three cards before
    // it are at that level or above.
    const _tagCard* fourth = set.Card(kJokerBombCards - 1);
    return count == kJokerBombCards && fourth && fourth->level == kLevelSmallJoker;
}

bool CRule::IsCardLowerThan2(const _tagCard* card) {
    return card && card->level <= kLevelAce;
}

bool CRule::IsSorttedSameLevelCardFlash(std::span<const CardByte> codes, int groups, int size, int minTotal) {
    return IsSequence(codes, groups, size, minTotal);
}

bool CRule::IsSorttedSameLevelCardFlash(std::span<const _tagCard> cards, int groups, int size, int minTotal) {
    return IsSequence(cards, groups, size, minTotal);
}

}  // namespace KT4PDDZ_NAMESPACE
