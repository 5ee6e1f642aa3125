// What a working set holds: counts, selections and subsets.
#include <algorithm>
#include <functional>

#include "game/cards/cards_set.h"

namespace LxGame {

using namespace KT4PDDZ_NAMESPACE;

namespace {

constexpr int kCountedKeys = 128;
constexpr int kMaxMinLevelCount = 4;
constexpr int kFaceFive = 5;
constexpr int kFaceTen = 10;

using Cards = std::span<const _tagCard>;

CardByte CodeOf(const _tagCard& card) {
    return CCardsSet::Card2Char(card);
}

int ColorOf(const _tagCard& card) {
    // Spades and clubs give 1, hearts and diamonds 0; jokers, of suit 0, count with the latter.
    return card.suit % 2;
}

template <typename Predicate>
int CountIf(Cards cards, Predicate wanted) {
    return static_cast<int>(std::ranges::count_if(cards, wanted));
}

template <typename Predicate>
CCardsSet Select(Cards cards, Predicate wanted) {
    // The cards gather in a set of their own, so a caller's out may be the set being read.
    CCardsSet selected;
    for (const _tagCard& card : cards) {
        if (wanted(card)) selected.AddCard(card);
    }
    return selected;
}

template <typename Key>
bool AllShare(Cards cards, Key key) {
    // Comparing neighbours is enough to show that all are equal; an empty set or a single card
    // passes.
    return std::ranges::adjacent_find(cards, std::ranges::not_equal_to{}, key) == cards.end();
}

// Key 0 is a blank's and is never reported.
template <typename Key>
int ListKeysHeld(Cards cards, Key key, int count, std::span<std::uint8_t> out, CountMatch match) {
    std::ranges::fill(out, 0);
    // A count of 0 would otherwise match the keys that no card has.
    if (count <= 0) return 0;

    std::array<std::uint8_t, kCountedKeys> held{};
    for (const _tagCard& card : cards) {
        // Valid codes end at 0x4D, or 77, so the bound matters only for levels set by an installed
        // function; cards with a level from 128 up are not counted.
        if (const int value = std::invoke(key, card); value < kCountedKeys) ++held[value];
    }
    std::size_t found = 0;
    for (int value = 1; value < kCountedKeys; ++value) {
        if (!CountMatches(held[value], count, match)) continue;
        if (found < out.size()) out[found] = static_cast<std::uint8_t>(value);
        // Counts on when out is full: with three matching keys and room for two, the two lowest
        // are listed and 3 is returned, so the result may exceed the size of out.
        ++found;
    }
    return static_cast<int>(found);
}

}  // namespace

int CCardsSet::CountNum(int face) const {
    return CountIf(GetCards(), [&](const _tagCard& card) { return card.face == face; });
}

int CCardsSet::CountByKind(int kind) const {
    return CountIf(GetCards(), [&](const _tagCard& card) { return card.kind == kind; });
}

int CCardsSet::GetCardCount(int suit, int face) const {
    return CountIf(GetCards(), [&](const _tagCard& card) { return card.suit == suit && card.face == face; });
}

void CCardsSet::GetCardsByNumber(int face, CCardsSet& out) const {
    out = Select(GetCards(), [&](const _tagCard& card) { return card.face == face; });
}

void CCardsSet::GetCardsByKind(int kind, CCardsSet& out) const {
    out = Select(GetCards(), [&](const _tagCard& card) { return card.kind == kind; });
    out.SortByLevel(SortOrder::Descending);
}

void CCardsSet::GetCardsByValue(CardByte code, CCardsSet& out) const {
    out = Select(GetCards(), [&](const _tagCard& card) { return CodeOf(card) == code; });
}

void CCardsSet::GetScoreCards(CCardsSet& out) const {
    out = Select(GetCards(), [](const _tagCard& card) {
        return card.face == kFaceFive || card.face == kFaceTen || card.face == kFaceKing;
    });
}

bool CCardsSet::IsSameShape() const {
    return AllShare(GetCards(), &_tagCard::suit);
}

bool CCardsSet::IsSameKind() const {
    return AllShare(GetCards(), &_tagCard::kind);
}

bool CCardsSet::IsSameColor() const {
    return AllShare(GetCards(), ColorOf);
}

int CCardsSet::StateCountsByNumber(int count, std::span<std::uint8_t> out, CountMatch match) const {
    return ListKeysHeld(GetCards(), &_tagCard::face, count, out, match);
}

int CCardsSet::StateCountsByLevel(int count, std::span<std::uint8_t> out, CountMatch match) const {
    return ListKeysHeld(GetCards(), &_tagCard::level, count, out, match);
}

int CCardsSet::StateCountsByValue(int count, std::span<std::uint8_t> out, CountMatch match) const {
    return ListKeysHeld(GetCards(), CodeOf, count, out, match);
}

int CCardsSet::GetMinLevel(int count) {
    if (count < 0 || count > kMaxMinLevelCount) return 0;
    SortByLevel(SortOrder::Ascending);
    const FaceCounts held = CountFaces();
    for (const _tagCard& card : GetCards()) {
        // In ascending order the first match is the lowest. For levels 3, 3 and 5 a count of 2
        // gives 3, a count of 1 gives 5, and 0 takes the first card, a blank included.
        if (count == 0 || (card.face != kFaceBlank && held[card.face] == count)) return card.level;
    }
    return 0;
}

bool CCardsSet::IsSubset(const CCardsSet& sub, CCardsSet* out, SubsetMode mode) const {
    // Clearing comes first, so out must be neither this set nor sub.
    if (out) out->ClearAll();
    if (sub.m_length == 0 || sub.m_length > m_length) return false;

    if (mode == SubsetMode::BySuitAndFace) {
        // Counts decide, not mere presence: two spade kings in sub need two here.
        return std::ranges::all_of(sub.GetCards(), [&](const _tagCard& card) {
            return GetCardCount(card.suit, card.face) >= sub.GetCardCount(card.suit, card.face);
        });
    }
    if (!std::ranges::equal(CountFaces(), sub.CountFaces(), std::greater_equal{})) return false;
    // With equal lengths and no face short, both sets have the same faces, so this set is returned
    // whole in its own order; otherwise the cards follow the order of sub.
    if (out) *out = sub.m_length == m_length ? *this : MatchFaces(sub);
    return true;
}

bool CCardsSet::IsSubset(const _tagCard& card, CCardsSet* out, SubsetMode mode) const {
    CCardsSet sub;
    // An invalid card is not added, which leaves sub empty and the answer false.
    sub.AddCard(card);
    return IsSubset(sub, out, mode);
}

CCardsSet::FaceCounts CCardsSet::CountFaces() const {
    FaceCounts held{};
    for (const _tagCard& card : GetCards()) ++held[card.face];
    return held;
}

// This set holds every face of sub often enough.
CCardsSet CCardsSet::MatchFaces(const CCardsSet& sub) const {
    CCardsSet unused = *this;
    CCardsSet matched;
    for (const _tagCard& wanted : sub.GetCards()) {
        // Copied by value, because deleting shifts the cards in unused. The first card of a face
        // is also the first of its suit and face, so DelCard removes just this one and no card is
        // matched twice.
        const _tagCard card = *std::ranges::find(unused.GetCards(), wanted.face, &_tagCard::face);
        matched.AddCard(card);
        unused.DelCard(card);
    }
    return matched;
}

}  // namespace LxGame
