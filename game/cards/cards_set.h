// The working container of the rules: up to 54 cards with their levels, sorted, counted and compared in place.
// It is a plain value; no operation allocates.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "game/cards/card.h"

namespace LxGame {

enum class SortOrder { Ascending, Descending };

enum class SortMode {
    ByLevel,      // Highest level first, equal faces by suit.
    ByGroupSize,  // Largest group of equal faces first, groups of one size as ByLevel.
    BySuit,       // Suit by suit, each highest level first.
};

// How the size of a group of equal cards is held against the size asked for.
enum class CountMatch { Exactly, AtLeast };

enum class SubsetMode { ByFace, BySuitAndFace };

constexpr bool CountMatches(int held, int wanted, CountMatch match) {
    return match == CountMatch::Exactly ? held == wanted : held >= wanted;
}

class CCardsSet {
public:
    using CardByte = KT4PDDZ_NAMESPACE::CardByte;
    using LevelFn = void (*)(_tagCard&);

    static constexpr int kCapacity = 54;
    static constexpr int kAllCards = -1;

    // Replaces the built-in kinds and levels for the whole process; null restores them.
    static void InitLevelFn(LevelFn levelFn) { ms_pfnExSetCardLevel = levelFn; }
    static bool InitCard(_tagCard& card, int suit, int face);
    static void SetCardLevel(_tagCard& card);
    // 0 for an invalid card.
    static CardByte Card2Char(int suit, int face);
    static CardByte Card2Char(const _tagCard& card) { return Card2Char(card.suit, card.face); }
    // False for a byte of 0x50 and up.
    static bool Char2Card(CardByte code, std::uint8_t& suit, std::uint8_t& face);

    bool AddCard(const _tagCard& card);
    // A byte that splits but is no valid card is skipped and counts as success.
    bool AddCard(CardByte code);
    bool AddCard(int suit, int face);
    // Each AddCards appends all of its cards or, giving false, none.
    bool AddCards(const CCardsSet& other, int count = kAllCards);
    bool AddCards(int copies, int suit, int face);
    bool AddCards(std::span<const CardByte> codes);

    void DelCard(int index);
    // These remove the first card of the same suit and face, if there is one.
    void DelCard(const _tagCard& card) { DelCard(card.suit, card.face); }
    void DelCard(CardByte code);
    void DelCard(int suit, int face);
    void DelCards(const CCardsSet& other, int count = kAllCards);
    void Swap(int first, int second);
    void ClearAll() { *this = {}; }

    // Beware: + and - change this set, just as += and -= do.
    CCardsSet& operator+=(const CCardsSet& other);
    CCardsSet& operator-=(const CCardsSet& other);
    CCardsSet operator+(const CCardsSet& other) { return *this += other; }
    CCardsSet operator-(const CCardsSet& other) { return *this -= other; }

    static constexpr int Capacity() { return kCapacity; }
    int CurrentLength() const { return m_length; }
    // Null outside the held cards.
    const _tagCard* Card(int index) const { return Holds(index) ? &m_cards[index] : nullptr; }
    std::span<const _tagCard> GetCards() const { return First(kAllCards); }
    // These write the codes of the first cards, as far as they fit, and give the number written.
    int GetCards(std::span<CardByte> codes, int count = kAllCards) const;
    int PrintfCards(std::span<CardByte> codes) const;

    int CountNum(int face) const;
    int CountByKind(int kind) const;
    int GetCardCount(int suit, int face) const;
    void GetCardsByNumber(int face, CCardsSet& out) const;
    void GetCardsByKind(int kind, CCardsSet& out) const;  // Highest level first.
    void GetCardsByValue(CardByte code, CCardsSet& out) const;
    void GetScoreCards(CCardsSet& out) const;  // Fives, tens and kings.
    bool IsSameShape() const;
    bool IsSameKind() const;
    bool IsSameColor() const;

    // These give how many faces, levels or codes are held `count` times, and list as many as fit in out, ascending.
    int StateCountsByNumber(int count, std::span<std::uint8_t> out, CountMatch match) const;
    int StateCountsByLevel(int count, std::span<std::uint8_t> out, CountMatch match) const;
    int StateCountsByValue(int count, std::span<std::uint8_t> out, CountMatch match) const;
    // The lowest level held exactly `count` (1 to 4) times, or at all for 0; else 0. Leaves the set ascending.
    int GetMinLevel(int count);

    // By face, out receives one of this set's cards for each card of sub; otherwise it is left empty.
    bool IsSubset(const CCardsSet& sub, CCardsSet* out, SubsetMode mode) const;
    bool IsSubset(const _tagCard& card, CCardsSet* out, SubsetMode mode) const;

    // Every sort is stable.
    void SortByLevel(SortOrder order, int count = kAllCards);
    void SortByKind(SortOrder order);
    void SortCards(SortMode mode);

private:
    using FaceCounts = std::array<int, KT4PDDZ_NAMESPACE::kFaceCount>;

    bool Holds(int index) const { return index >= 0 && index < m_length; }
    std::span<const _tagCard> First(int count) const;
    FaceCounts CountFaces() const;
    CCardsSet MatchFaces(const CCardsSet& sub) const;

    static inline LevelFn ms_pfnExSetCardLevel = nullptr;

    std::array<_tagCard, kCapacity> m_cards{};
    int m_length = 0;
};

}  // namespace LxGame
