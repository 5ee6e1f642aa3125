// The orders of a working set.
#include <tuple>

#include "game/cards/cards_set.h"

namespace LxGame {
namespace {

// An insertion sort: stable without the buffer that std::stable_sort allocates, and quick on nearly sorted hands.
template <typename Key>
void SortBy(std::span<_tagCard> cards, Key key) {
    // The cards before next are in order. Those with a larger key move up one place; the strict
    // comparison leaves equal keys as they were.
    for (std::size_t next = 1; next < cards.size(); ++next) {
        const _tagCard card = cards[next];
        const auto cardKey = key(card);
        std::size_t place = next;
        for (; place > 0 && cardKey < key(cards[place - 1]); --place) cards[place] = cards[place - 1];
        cards[place] = card;
    }
}

int Directed(int value, SortOrder order) {
    // Negating the key keeps descending sorts stable too; reversing an ascending result would turn
    // equal cards round.
    return order == SortOrder::Ascending ? value : -value;
}

}  // namespace

void CCardsSet::SortByLevel(SortOrder order, int count) {
    SortBy({m_cards.data(), First(count).size()}, [&](const _tagCard& card) { return Directed(card.level, order); });
}

void CCardsSet::SortByKind(SortOrder order) {
    SortBy(std::span(m_cards).first(m_length), [&](const _tagCard& card) { return Directed(card.kind, order); });
}

void CCardsSet::SortCards(SortMode mode) {
    const auto cards = std::span(m_cards).first(m_length);
    switch (mode) {
        case SortMode::ByLevel:
            SortBy(cards, [](const _tagCard& card) { return std::tuple(-card.level, card.kind); });
            break;
        case SortMode::ByGroupSize:
            // The counts are taken once beforehand, as cards are overwritten while the sort shifts
            // them. A pair of nines comes before a single king, and the face keeps groups together
            // where two faces share a level.
            SortBy(cards, [held = CountFaces()](const _tagCard& card) {
                return std::tuple(-held[card.face], -card.level, card.face, card.kind);
            });
            break;
        case SortMode::BySuit:
            SortBy(cards, [](const _tagCard& card) { return std::tuple(card.kind, -card.level); });
            break;
    }
}

}  // namespace LxGame
