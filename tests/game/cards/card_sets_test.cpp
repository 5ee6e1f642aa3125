/*
 * Checks the two containers for cards: CCardsSet, the working set of up to 54 cards, and
 * STRUCT_CARD_SET, the compact one of up to 33, along with the hand that carries it. Most cases go
 * in through SetOf and are read back with CodesOf, so the order of the cards counts too. In a code
 * the high digit is the suit and the low one the face, with the ace as 1.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "tests/support/game/card_text.h"

namespace {

using namespace KT4PDDZ_NAMESPACE;
using namespace LxGame;
using test::Cards;
using test::Faces;
using Codes = std::vector<CardByte>;

CCardsSet SetOf(const Codes& codes) {
    CCardsSet set;
    EXPECT_TRUE(set.AddCards(codes));
    return set;
}

Codes CodesOf(const CCardsSet& set) {
    // GetCards needs a buffer with room for everything; its result then cuts the buffer to the
    // cards really held.
    Codes codes(CCardsSet::Capacity());
    codes.resize(set.GetCards(codes));
    return codes;
}

TEST(CardsSet, TakesValidBytesAndBlanksWithTheirLevels) {
    CCardsSet set = SetOf({0x13, 0x2D, 0x31, 0x42, 0x0E, 0x0F, 0x20, 0x1E, 0x05});
    EXPECT_FALSE(set.AddCard(CardByte{0x53}));
    EXPECT_FALSE(set.AddCard(kSuitSpade, kFaceBigJoker));

    std::vector<int> levels;
    for (const _tagCard& card : set.GetCards()) levels.push_back(card.level);
    // Levels follow the rank of the game and leave gaps: a three is 1, a king 11, an ace 12, a two
    // 14, the jokers 16 and 18. A blank has level 0.
    EXPECT_EQ(levels, (std::vector{1, 11, 12, 14, 16, 18, 0}));
    EXPECT_EQ(set.Card(7), nullptr);
    EXPECT_EQ(set.Card(-1), nullptr);
}

TEST(CardsSet, AddsAllCardsOrNone) {
    CCardsSet set;
    ASSERT_TRUE(set.AddCards(50, kSuitHeart, 9));
    // 50 and 10 cards would pass 54, so none of the ten goes in. Below, the valid 0x13 is turned
    // away along with 0x53.
    EXPECT_FALSE(set.AddCards(Cards("3456789TJQ").ToWorkingSet()));
    EXPECT_FALSE(set.AddCards(Codes{0x13, 0x53}));
    EXPECT_EQ(set.CurrentLength(), 50);

    EXPECT_TRUE(set.AddCards(Cards("3456789TJQ").ToWorkingSet(), 4));
    EXPECT_FALSE(set.AddCard(kBigJoker));
    EXPECT_EQ(set.CurrentLength(), 54);
}

TEST(CardsSet, RemovesOneCopyForEachCardNamed) {
    CCardsSet set = SetOf({0x13, 0x24, 0x13, 0x23, 0x0F});
    // Of the two 0x13 the first goes. 0x33 is not in the set, and the other threes do not stand in
    // for it.
    set -= SetOf({0x13, 0x33});
    EXPECT_EQ(CodesOf(set), (Codes{0x24, 0x13, 0x23, 0x0F}));
    // Four cards are left, so index 4 is past the end and changes nothing; the same goes for index
    // 3 in the second swap.
    set.DelCard(4);
    set.DelCard(0);
    set.Swap(0, 2);
    set.Swap(0, 3);
    EXPECT_EQ(CodesOf(set), (Codes{0x0F, 0x23, 0x13}));
    // The set is both the list and the target, and must still end up empty.
    set.DelCards(set);
    EXPECT_EQ(set.CurrentLength(), 0);
}

TEST(CardsSet, Sorts) {
    // ByLevel falls by level with equal levels in rising suit, ByGroupSize puts the three threes
    // before the two kings and the single cards, and BySuit rises by suit and falls by level
    // within it.
    const Codes mixed{0x33, 0x4D, 0x25, 0x13, 0x0E, 0x1D, 0x23, 0x12};
    const std::pair<SortMode, Codes> cases[] = {
        {SortMode::ByLevel, {0x0E, 0x12, 0x1D, 0x4D, 0x25, 0x13, 0x23, 0x33}},
        {SortMode::ByGroupSize, {0x13, 0x23, 0x33, 0x1D, 0x4D, 0x0E, 0x12, 0x25}},
        {SortMode::BySuit, {0x0E, 0x12, 0x1D, 0x13, 0x25, 0x23, 0x33, 0x4D}},
    };
    for (const auto& [mode, sorted] : cases) {
        CCardsSet set = SetOf(mixed);
        set.SortCards(mode);
        EXPECT_EQ(CodesOf(set), sorted);
    }

    CCardsSet set = SetOf(mixed);
    // Sorts the first four cards and leaves the other four where they are.
    set.SortByLevel(SortOrder::Ascending, 4);
    EXPECT_EQ(CodesOf(set), (Codes{0x33, 0x13, 0x25, 0x4D, 0x0E, 0x1D, 0x23, 0x12}));
    // Compares suits alone and keeps the earlier order within one, so 0x13, 0x1D, 0x12 stand as
    // the sort above left them.
    set.SortByKind(SortOrder::Descending);
    EXPECT_EQ(CodesOf(set), (Codes{0x4D, 0x33, 0x25, 0x23, 0x13, 0x1D, 0x12, 0x0E}));
}

TEST(CardsSet, CountsGroupsBeyondWhatItCanList) {
    CCardsSet set = Cards("KK AAA 5 44 9").ToWorkingSet();
    Codes one(1);
    // Kings, aces and fours make three groups, though the buffer has room for one. By number the
    // ace is 1 and comes first.
    EXPECT_EQ(set.StateCountsByNumber(2, one, CountMatch::AtLeast), 3);
    EXPECT_EQ(one, Codes{kFaceAce});
    Codes three(3, 0xFF);
    EXPECT_EQ(set.StateCountsByLevel(2, three, CountMatch::Exactly), 2);
    // By level the fours (2) precede the kings (11), and the slot left over is set to 0.
    EXPECT_EQ(three, (Codes{2, 11, 0}));
    EXPECT_EQ(SetOf({0x13, 0x23, 0x13}).StateCountsByValue(2, one, CountMatch::Exactly), 1);
    EXPECT_EQ(one, Codes{0x13});

    // Indexed by group size: 0 takes in the whole set, singles start at the five with level 3, and
    // sizes that do not occur give 0.
    const int minLevelByCount[] = {2, 3, 2, 12, 0, 0};
    for (int count = 0; count < std::ssize(minLevelByCount); ++count) {
        EXPECT_EQ(set.GetMinLevel(count), minLevelByCount[count]) << count;
    }
}

TEST(CardsSet, SelectsAndComparesSuits) {
    const CCardsSet set = SetOf({0x15, 0x3A, 0x11, 0x3D, 0x15});
    // Filled beforehand, to show that the old contents are replaced and not added to.
    CCardsSet out = set;
    set.GetCardsByKind(kSuitSpade, out);
    EXPECT_EQ(CodesOf(out), (Codes{0x11, 0x15, 0x15}));
    EXPECT_TRUE(out.IsSameShape());
    set.GetScoreCards(out);
    EXPECT_EQ(CodesOf(out), (Codes{0x15, 0x3A, 0x3D, 0x15}));
    EXPECT_FALSE(set.IsSameKind());
    EXPECT_TRUE(set.IsSameColor());
    EXPECT_FALSE(SetOf({0x15, 0x25}).IsSameColor());
}

TEST(CardsSet, FindsSubsetsByFaceOrByCard) {
    const CCardsSet set = SetOf({0x13, 0x19, 0x23, 0x33});
    CCardsSet out;
    // One nine and two threes are asked for. The result has the set's own cards, in the order of
    // the request.
    EXPECT_TRUE(set.IsSubset(SetOf({0x49, 0x43, 0x43}), &out, SubsetMode::ByFace));
    EXPECT_EQ(CodesOf(out), (Codes{0x19, 0x13, 0x23}));
    // The set has a single nine. A failed search also empties the three cards left in out.
    EXPECT_FALSE(set.IsSubset(SetOf({0x19, 0x29}), &out, SubsetMode::ByFace));
    EXPECT_EQ(out.CurrentLength(), 0);
    EXPECT_TRUE(set.IsSubset(SetOf({0x33, 0x13}), nullptr, SubsetMode::BySuitAndFace));
    EXPECT_FALSE(set.IsSubset(SetOf({0x13, 0x13}), nullptr, SubsetMode::BySuitAndFace));
    EXPECT_FALSE(set.IsSubset(CCardsSet{}, nullptr, SubsetMode::ByFace));
}

TEST(CompactCardSet, NeverHoldsMoreThanAFullHand) {
    STRUCT_CARD_SET set;
    set.SetVal(Codes(32, 0x13));
    set.AddCards(Cards("45"));
    set.SetVal(Codes(34, 0x14));
    // 32 and 2 cards would pass 33, and so would 34 at once; both calls leave the 32 threes alone.
    EXPECT_EQ(Faces(set), std::string(32, '3'));
    set.AddCard(kBigJoker);
    set.AddCard(kSmallJoker);
    EXPECT_EQ(set.FindCard(kBigJoker), 32);
    EXPECT_EQ(set.FindCard(kSmallJoker), kCardNotFound);

    // Assignment from a working set cuts off at 33, where SetVal refuses the whole.
    set = SetOf(Codes(40, 0x15));
    EXPECT_EQ(set.count, 33);
    set.count = 200;  // As a message may claim.
    set.Reverse();
    EXPECT_EQ(set.ToWorkingSet().CurrentLength(), 33);
}

TEST(CompactCardSet, IsEqualCountsEveryCopy) {
    const STRUCT_CARD_SET set{3, {0x13, 0x13, 0x14}};
    EXPECT_TRUE(set.IsEqual({3, {0x14, 0x13, 0x13}}));
    EXPECT_FALSE(set.IsEqual({3, {0x13, 0x14, 0x14}}));
    EXPECT_FALSE(set.IsEqual({2, {0x13, 0x14}}));
}

TEST(CompactCardSet, ClosesTheGapsOfRemovedCards) {
    STRUCT_CARD_SET set{6, {0x11, 0x13, 0x00, 0x23, 0x14, 0x14}};
    set.DelCards(STRUCT_CARD_SET{2, {0x14, 0x45}});
    EXPECT_EQ(Faces(set), "A3?34");
    // Level 1 takes both threes, and the blank goes too. Comparing the whole array shows that the
    // freed slots are zero again.
    set.DelCardsByLevel(1);
    EXPECT_EQ(set.count, 2);
    EXPECT_EQ(set.codes, (decltype(set.codes){0x11, 0x14}));
}

TEST(CardHand, TravelsAsTypeCountAndCards) {
    STRUCT_CARD_HAND_CLASS working{ENM_HAND_TYPE::Pair, SetOf({0x17, 0x47})};
    // Starts with five cards, so that the assignment of two has to clear the slots behind them.
    STRUCT_CARD_HAND hand = test::Hand("34567");
    hand = working;
    // Four bytes of type, low byte first, one of count and 33 of cards make 38; those not listed
    // are zero.
    const CardByte wire[38] = {3, 0, 0, 0, 2, 0x17, 0x47};
    EXPECT_EQ(std::memcmp(&hand, wire, sizeof wire), 0);
}

}  // namespace
