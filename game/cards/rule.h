// The rules of the four-player, two-deck game: what a set of cards is, which hand beats which, and the searches
// that hints are built from. Operations named "Sortted" expect the highest level first.
#pragma once

#include <span>

#include "game/cards/card_hand.h"

namespace KT4PDDZ_NAMESPACE {

// The first hand against the second. Only Higher beats the hand on the table.
enum class HandOrder { Incomparable = -2, Lower = -1, Equal = 0, Higher = 1 };

inline constexpr int kPairCards = 2;
inline constexpr int kTripleCards = 3;
inline constexpr int kMinBombCards = 4;
inline constexpr int kMaxBombCards = 8;
inline constexpr int kJokerBombCards = 4;
inline constexpr int kMinStraightCards = 5;
inline constexpr int kMinGroupSequenceCards = 6;  // Three pairs or two triples.

class CRule {
public:
    CRule() = delete;

    // Classifies the set and reorders it so that its first card carries the level by which the hand ranks.
    static ENM_HAND_TYPE GetHandAndSort(LxGame::CCardsSet& set);
    static HandOrder CmpSortedHand(const STRUCT_CARD_HAND_CLASS& a, const STRUCT_CARD_HAND_CLASS& b);

    // These look at the first `count` cards of a sorted set.
    static bool IsFlash(int count, const LxGame::CCardsSet& set);
    static bool IsBomb(int count, const LxGame::CCardsSet& set);
    static bool IsSuperBomb(int count, const LxGame::CCardsSet& set);
    static bool IsCardLowerThan2(const _tagCard* card);
    // Whether `groups` groups of `size` cards, at least minTotal cards in all, descend level by level from at most an
    // ace.
    static bool IsSorttedSameLevelCardFlash(std::span<const CardByte> codes, int groups, int size, int minTotal);
    static bool IsSorttedSameLevelCardFlash(std::span<const _tagCard> cards, int groups, int size, int minTotal);

    // Counts the runs of equal level that match `size`. Their codes go to out as far as they fit, and out shrinks to
    // what was written.
    static int GetCardsBySameLevelCount(const LxGame::CCardsSet& set, int size, std::span<CardByte>& out,
                                        LxGame::CountMatch match);

    // The searches walk from the last card upwards, and leave out empty when they give false.
    // The whole of the first run that matches `size` and lies above `level`.
    static bool GetFirstLargerSameLevelSortted(int size, LxGame::CountMatch match, const LxGame::CCardsSet& set,
                                               int level, STRUCT_CARD_SET& out);
    // `size` cards from each of the lowest `groups` consecutive levels from minLevel up, highest group first.
    static bool GetFirstLargerFlashSortted(int groups, int size, const LxGame::CCardsSet& set, int minLevel,
                                           STRUCT_CARD_SET& out);
    // `size` cards from each of the first `groups` runs that hold as many, the last found first.
    static bool GetSameLevelCardsSortted(int groups, int size, const LxGame::CCardsSet& set, STRUCT_CARD_SET& out);
    // The first or the last card as a single. Any other type gives the empty hand.
    static void GetSubHandFromSorttedCardSet(const STRUCT_CARD_SET& set, ENM_HAND_TYPE type, STRUCT_CARD_HAND& hand,
                                             bool first);
};

}  // namespace KT4PDDZ_NAMESPACE
