// The searches over runs of equal level from which hints are built.
#include "game/cards/rule.h"

namespace KT4PDDZ_NAMESPACE {

using LxGame::CCardsSet;
using LxGame::CountMatch;
using LxGame::CountMatches;

namespace {

using Cards = std::span<const _tagCard>;

// Both cut one run of equal level off cards that are not empty.
Cards TakeFirstRun(Cards& cards) {
    std::size_t length = 1;
    while (length < cards.size() && cards[length].level == cards.front().level) ++length;
    const Cards run = cards.first(length);
    cards = cards.subspan(length);
    return run;
}

Cards TakeLastRun(Cards& cards) {
    std::size_t start = cards.size() - 1;
    while (start > 0 && cards[start - 1].level == cards.back().level) --start;
    // The run is a view of the caller's cards, not a copy, so it is valid only as long as the set
    // behind it.
    const Cards run = cards.subspan(start);
    cards = cards.first(start);
    return run;
}

int Length(Cards run) {
    return static_cast<int>(run.size());
}

// The runs are found from the lowest level up, but a hand must start with its highest, so each new
// group goes in front of those gathered before.
void Prepend(STRUCT_CARD_SET& set, Cards group) {
    STRUCT_CARD_SET joined;
    joined.AddCards(group);
    joined.AddCards(set);
    set = joined;
}

enum class Levels { Any, Consecutive };

// Expects the highest level first and works from the low end, so the first full result is the
// cheapest. For three consecutive pairs from levels 8 8 7 7 7 6 6 4 4 it gathers the fours, drops
// them at the sixes because five is missing, and ends with 8 8 7 7 6 6.
STRUCT_CARD_SET GatherGroups(int groups, int size, Cards cards, int minLevel, Levels levels) {
    if (groups < 1 || size < 1 || groups * size > kMaxHandCards) return {};

    STRUCT_CARD_SET gathered;
    int previousLevel = 0;
    while (!cards.empty()) {
        const Cards run = TakeLastRun(cards);
        const int level = run.front().level;
        // A skipped run leaves previousLevel alone, so a level with too few cards counts as a gap
        // when the next run is examined.
        if (level < minLevel || Length(run) < size) continue;

        if (levels == Levels::Consecutive && level != previousLevel + 1) gathered.InitCardSet();
        Prepend(gathered, run.first(size));
        // Each step adds exactly `size` cards, so the total cannot jump past the target.
        if (gathered.count == groups * size) return gathered;
        previousLevel = level;
    }
    return {};
}

}  // namespace

int CRule::GetCardsBySameLevelCount(const CCardsSet& set, int size, std::span<CardByte>& out, CountMatch match) {
    int runs = 0;
    std::size_t written = 0;
    for (Cards cards = set.GetCards(); !cards.empty();) {
        const Cards run = TakeFirstRun(cards);
        if (!CountMatches(Length(run), size, match)) continue;
        // Counted apart from the copying, so the result is right even when `out` is full or empty.
        // With room for four codes, two triples still give 2, and the second triple is cut after
        // one card.
        ++runs;
        for (const _tagCard& card : run) {
            if (written < out.size()) out[written++] = CCardsSet::Card2Char(card);
        }
    }
    out = out.first(written);
    return runs;
}

bool CRule::GetFirstLargerSameLevelSortted(int size, CountMatch match, const CCardsSet& set, int level,
                                           STRUCT_CARD_SET& out) {
    out.InitCardSet();
    // Stops at the first run taken, which is the lowest that fits when the set is sorted.
    for (Cards cards = set.GetCards(); !cards.empty() && out.IsEmpty();) {
        const Cards run = TakeLastRun(cards);
        // The level must be strictly higher, unlike minLevel in GetFirstLargerFlashSortted, which
        // is itself allowed.
        if (CountMatches(Length(run), size, match) && run.front().level > level) out.AddCards(run);
    }
    return !out.IsEmpty();
}

bool CRule::GetFirstLargerFlashSortted(int groups, int size, const CCardsSet& set, int minLevel, STRUCT_CARD_SET& out) {
    out = GatherGroups(groups, size, set.GetCards(), minLevel, Levels::Consecutive);
    return !out.IsEmpty();
}

bool CRule::GetSameLevelCardsSortted(int groups, int size, const CCardsSet& set, STRUCT_CARD_SET& out) {
    out = GatherGroups(groups, size, set.GetCards(), 0, Levels::Any);
    return !out.IsEmpty();
}

void CRule::GetSubHandFromSorttedCardSet(const STRUCT_CARD_SET& set, ENM_HAND_TYPE type, STRUCT_CARD_HAND& hand,
                                         bool first) {
    // Cleared before the checks, so a refused type or an empty set cannot leave an earlier hand in
    // place.
    hand.InitCardHand();
    if (type != ENM_HAND_TYPE::Single || set.IsEmpty()) return;
    hand.type = type;
    hand.cards.AddCard(first ? set.Cards().front() : set.Cards().back());
}

}  // namespace KT4PDDZ_NAMESPACE
