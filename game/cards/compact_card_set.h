// A hand's worth of card bytes, as it stands in game messages and table records.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <span>
#include <type_traits>

#include "game/cards/card.h"
#include "game/cards/cards_set.h"

namespace KT4PDDZ_NAMESPACE {

inline constexpr int kDealtCards = 25;
inline constexpr int kBottomCards = 8;
inline constexpr int kMaxHandCards = kDealtCards + kBottomCards;
inline constexpr int kCardNotFound = 255;

struct STRUCT_CARD_SET {
    std::uint8_t count = 0;
    std::array<CardByte, kMaxHandCards> codes{};  // Zero beyond the count.

    static int GetCardLevel(CardByte code) { return LevelOfFace(FaceOf(code)); }
    static void DelCards(LxGame::CCardsSet& from, const STRUCT_CARD_SET& cards);
    static void DelCardsByLevel(LxGame::CCardsSet& from, int level);

    // The held cards. Never reaches outside the record, whatever count a message claimed.
    std::span<const CardByte> Cards() const { return {codes.data(), std::min<std::size_t>(count, codes.size())}; }
    // Copies as many cards as fit and gives their number.
    int GetCards(std::span<CardByte> out) const;
    // The index of the first such card, or kCardNotFound.
    int FindCard(CardByte code) const;
    bool IsEmpty() const { return count == 0; }
    // The same cards, each as often, in any order.
    bool IsEqual(const STRUCT_CARD_SET& other) const;
    void Conv2ClassCardSet(LxGame::CCardsSet& out) const;
    LxGame::CCardsSet ToWorkingSet() const;

    void InitCardSet() { *this = STRUCT_CARD_SET{}; }
    // Takes the first 33 cards.
    STRUCT_CARD_SET& operator=(const LxGame::CCardsSet& set);

    // These change nothing when the cards would not all fit.
    void SetVal(std::span<const CardByte> cards);
    void SetVal(std::span<const _tagCard> cards);
    void AddCard(CardByte code);
    void AddCard(const _tagCard& card) { AddCard(LxGame::CCardsSet::Card2Char(card)); }
    void AddCards(const STRUCT_CARD_SET& other) { AddCards(other.Cards()); }
    void AddCards(std::span<const CardByte> cards);
    void AddCards(std::span<const _tagCard> cards);

    // Removes one card for each given one; cards that are not held are ignored.
    void DelCards(const LxGame::CCardsSet& cards);
    void DelCards(const STRUCT_CARD_SET& cards) { DelCards(cards.ToWorkingSet()); }
    // Also drops zero bytes.
    void DelCardsByLevel(int level);
    void Reverse();
};
static_assert(sizeof(STRUCT_CARD_SET) == 34 && std::is_trivially_copyable_v<STRUCT_CARD_SET>);

}  // namespace KT4PDDZ_NAMESPACE
