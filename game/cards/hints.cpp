#include "game/cards/hints.h"

#include <algorithm>
#include <array>

#include "game/cards/rule.h"

namespace KT4PDDZ_NAMESPACE {

using LxGame::CCardsSet;
using LxGame::CountMatch;
using LxGame::SortMode;
using enum ENM_HAND_TYPE;

namespace {

// How a type other than a bomb is made up: groups of equal cards, each with or without a pair attached.
struct Shape {
    ENM_HAND_TYPE type;
    int groupSize;
    int minGroups;  // 1 stands for exactly one group; more, for a sequence.
    bool withPairs;

    bool IsSequence() const { return minGroups > 1; }
    int CardsPerGroup() const { return groupSize + (withPairs ? kPairCards : 0); }
    bool Fits(int count) const {
        if (!IsSequence()) return count == CardsPerGroup();
        return count % CardsPerGroup() == 0 && count >= minGroups * CardsPerGroup();
    }
};

constexpr std::array<Shape, 8> kShapes{{
    {Single, 1, 1, false},
    {Pair, kPairCards, 1, false},
    {Triple, kTripleCards, 1, false},
    {TripleWithPair, kTripleCards, 1, true},
    {Straight, 1, kMinStraightCards, false},
    {PairSequence, kPairCards, 3, false},
    {TripleSequence, kTripleCards, 2, false},
    {TripleSequenceWithPairs, kTripleCards, 2, true},
}};

int LevelAt(const STRUCT_CARD_SET& cards, int index) {
    return STRUCT_CARD_SET::GetCardLevel(cards.codes[index]);
}

class HintSearch {
public:
    explicit HintSearch(const STRUCT_CARD_SET& cards) : m_byLevel(cards.ToWorkingSet()) {
        m_byLevel.SortCards(SortMode::ByLevel);
        m_byGroupSize = m_byLevel;
        m_byGroupSize.SortCards(SortMode::ByGroupSize);
    }

    // Groups of just the right size come first, then those that have to be split. A bomb is never split.
    void AddGroups(const Shape& shape, const STRUCT_CARD_SET& beat) {
        for (int size = shape.groupSize; size <= kTripleCards; ++size) {
            STRUCT_CARD_SET group;
            for (int level = LevelAt(beat, 0); FindGroup(size, level, group); level = LevelAt(group, 0)) {
                group.SetVal(group.Cards().first(shape.groupSize));
                if (!Add(shape, group)) return;
            }
        }
    }

    void AddSequences(const Shape& shape, const STRUCT_CARD_SET& beat) {
        const int groups = beat.count / shape.CardsPerGroup();
        const int lowestCard = groups * shape.groupSize - 1;
        STRUCT_CARD_SET run;
        int level = LevelAt(beat, lowestCard);
        while (CRule::GetFirstLargerFlashSortted(groups, shape.groupSize, m_byLevel, level + 1, run)) {
            if (!Add(shape, run)) return;
            level = LevelAt(run, lowestCard);
        }
    }

    // Bombs of the given size above the level, then all larger ones: the smaller first, and the lower within a size.
    void AddBombs(int size, int level) {
        STRUCT_CARD_SET bomb;
        for (; FindGroup(size, level, bomb); level = LevelAt(bomb, 0)) m_hints.push_back({Bomb, bomb});

        CCardsSet rest = m_byGroupSize;
        while (CRule::GetFirstLargerSameLevelSortted(size + 1, CountMatch::AtLeast, rest, 0, bomb)) {
            m_hints.push_back({Bomb, bomb});
            STRUCT_CARD_SET::DelCards(rest, bomb);
        }
    }

    void AddJokerBomb() {
        const _tagCard* fourth = m_byLevel.Card(kJokerBombCards - 1);
        if (!fourth || fourth->level < kLevelSmallJoker) return;
        m_hints.push_back({JokerBomb, {kJokerBombCards, {kBigJoker, kBigJoker, kSmallJoker, kSmallJoker}}});
    }

    std::vector<STRUCT_CARD_HAND> Take(int limit) {
        if (limit > 0 && std::ssize(m_hints) > limit) m_hints.resize(limit);
        return std::move(m_hints);
    }

private:
    bool FindGroup(int size, int aboveLevel, STRUCT_CARD_SET& group) const {
        return CRule::GetFirstLargerSameLevelSortted(size, CountMatch::Exactly, m_byLevel, aboveLevel, group);
    }

    // False when the shape needs pairs and the other cards have too few.
    bool Add(const Shape& shape, STRUCT_CARD_SET cards) {
        if (shape.withPairs && !AttachPairs(cards)) return false;
        m_hints.push_back({shape.type, cards});
        return true;
    }

    // Takes real pairs before it breaks up a triple or a bomb.
    bool AttachPairs(STRUCT_CARD_SET& triples) const {
        const int groups = triples.count / kTripleCards;
        CCardsSet rest = m_byGroupSize;
        for (int group = 0; group < groups; ++group) {
            STRUCT_CARD_SET::DelCardsByLevel(rest, LevelAt(triples, group * kTripleCards));
        }
        STRUCT_CARD_SET pairs;
        if (!CRule::GetSameLevelCardsSortted(groups, kPairCards, rest, pairs)) return false;
        triples.AddCards(pairs);
        return true;
    }

    CCardsSet m_byLevel;
    CCardsSet m_byGroupSize;
    std::vector<STRUCT_CARD_HAND> m_hints;
};

}  // namespace

std::vector<STRUCT_CARD_HAND> FindHints(const STRUCT_CARD_SET& cards, const STRUCT_CARD_HAND& beat, int limit) {
    const ENM_HAND_TYPE type = beat.type;
    const int count = beat.cards.count;
    HintSearch search(cards);

    if (type == Bomb) {
        if (count < kMinBombCards || count > kMaxBombCards) return {};
        search.AddBombs(count, LevelAt(beat.cards, 0));
    } else {
        const auto shape = std::ranges::find(kShapes, type, &Shape::type);
        if (shape == kShapes.end() || count > kMaxHandCards || !shape->Fits(count)) return {};
        if (shape->IsSequence()) {
            search.AddSequences(*shape, beat.cards);
        } else {
            search.AddGroups(*shape, beat.cards);
        }
        search.AddBombs(kMinBombCards, 0);
    }
    search.AddJokerBomb();
    return search.Take(limit);
}

}  // namespace KT4PDDZ_NAMESPACE
