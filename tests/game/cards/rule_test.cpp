/*
 * Checks how hands are classified, ranked and suggested. Cards are written as face letters, with w
 * for the small joker and W for the big one, and test::Hand turns such a text into a classified,
 * sorted hand. Compare ranks two of these, and Hints lists what FindHints offers from some cards
 * against a hand to beat. The last test deals cards at random and holds the hints against the
 * classifier and the ranking.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>
#include <vector>

#include "game/cards/hints.h"
#include "tests/support/game/card_text.h"

namespace {

using namespace KT4PDDZ_NAMESPACE;
using enum ENM_HAND_TYPE;
using test::Cards;
using test::Faces;
using test::Hand;

ENM_HAND_TYPE TypeOf(const STRUCT_CARD_HAND& hand) {
    return hand.type;
}

// CmpSortedHand relies on the ranking card being first, so both hands must come in already sorted.
HandOrder Compare(const STRUCT_CARD_HAND& a, const STRUCT_CARD_HAND& b) {
    return CRule::CmpSortedHand({a.type, a.cards.ToWorkingSet()}, {b.type, b.cards.ToWorkingSet()});
}

// Joins the hints in the order they are found, as that order is part of what is tested. A limit of
// 0 means no limit.
std::string Hints(const char* cards, const STRUCT_CARD_HAND& beat, int limit = 0) {
    std::string text;
    for (const auto& hint : FindHints(Cards(cards), beat, limit)) text += (text.empty() ? "" : " ") + Faces(hint.cards);
    return text;
}

TEST(Rule, ClassifiesHandsAndPutsTheRankingCardFirst) {
    // The main group leads and the pairs follow. Four of a kind may serve as two pairs, as in 333
    // 444 5555, and goes before a plain pair even when it is lower: 7777 precedes KK.
    const struct {
        const char* cards;
        ENM_HAND_TYPE type;
        const char* order;
    } cases[] = {
        {"W", Single, "W"},
        {"ww", Pair, "ww"},
        {"222", Triple, "222"},
        {"53746", Straight, "76543"},
        {"3456789TJQKA", Straight, "AKQJT9876543"},
        {"33 44 55", PairSequence, "554433"},
        {"333 444", TripleSequence, "444333"},
        {"44 333", TripleWithPair, "33344"},
        {"333 WW", TripleWithPair, "333WW"},
        {"55 333 66 444", TripleSequenceWithPairs, "4443336655"},
        {"333 444 5555", TripleSequenceWithPairs, "4443335555"},
        {"KKK AAA 55 22", TripleSequenceWithPairs, "AAAKKK2255"},
        {"333 444 555 KK 7777", TripleSequenceWithPairs, "5554443337777KK"},
        {"3333", Bomb, "3333"},
        {"22222222", Bomb, "22222222"},
        {"wWwW", JokerBomb, "WWww"},
    };
    for (const auto& [cards, type, order] : cases) {
        EXPECT_EQ(TypeOf(Hand(cards)), type) << cards;
        EXPECT_EQ(Faces(Hand(cards).cards), order);
    }
}

TEST(Rule, RefusesWhatIsNoHand) {
    // Near misses: runs that are too short, broken or reach the two, two different jokers as a
    // pair, four of a kind with cards added, and triples whose pairs are too few, too many or not
    // pairs.
    for (const char* cards : {"",
                              "34",
                              "wW",
                              "wwW",
                              "3456",
                              "JQKA2",
                              "34568",
                              "33 44",
                              "KK AA 22",
                              "33 44 66",
                              "3333 4",
                              "3333 44",
                              "3333 4444",
                              "333 4",
                              "333 45",
                              "333 wW",
                              "333 555",
                              "AAA 222",
                              "333 444 56",
                              "333 444 55",
                              "333 444 55 67",
                              "333 555 66 77",
                              "222 AAA 55 66",
                              "33333 444 55"}) {
        EXPECT_EQ(TypeOf(Hand(cards)), Invalid) << cards;
    }
}

TEST(Rule, RanksHands) {
    // The pairs that go with triples do not count: 444 33 beats 333 AA. Among bombs length goes
    // before rank, so five threes beat four twos, and the four jokers beat even eight twos.
    const std::pair<const char*, const char*> higherAndLower[] = {
        {"2", "A"},           {"W", "w"},           {"ww", "22"},
        {"45678", "34567"},   {"444 33", "333 AA"}, {"444 555 33 66", "333 444 KK AA"},
        {"3333", "TJQKA"},    {"4444", "3333"},     {"33333", "2222"},
        {"wwWW", "22222222"},
    };
    for (const auto& [higher, lower] : higherAndLower) {
        EXPECT_EQ(Compare(Hand(higher), Hand(lower)), HandOrder::Higher) << higher;
        // Each pair is compared both ways round, so a comparison that favours its first argument
        // is noticed.
        EXPECT_EQ(Compare(Hand(lower), Hand(higher)), HandOrder::Lower) << higher;
    }
    EXPECT_EQ(Compare(Hand("99"), Hand("99")), HandOrder::Equal);

    // Hands of different type or length have no order unless a bomb is involved. An invalid hand
    // has none even against a bomb, and four jokers are not equal to themselves.
    const std::pair<const char*, const char*> unrelated[] = {
        {"456789", "34567"}, {"44", "3"}, {"444 55", "333"}, {"3333", "34"}, {"wwWW", "wwWW"}};
    for (const auto& [a, b] : unrelated) EXPECT_EQ(Compare(Hand(a), Hand(b)), HandOrder::Incomparable) << a;
}

TEST(Rule, TakesASingleFromEitherEnd) {
    STRUCT_CARD_HAND hand;
    // The set is sorted from high to low, so true takes the front card and false the last one.
    CRule::GetSubHandFromSorttedCardSet(Cards("K95"), Single, hand, true);
    EXPECT_EQ(Faces(hand.cards), "K");
    CRule::GetSubHandFromSorttedCardSet(Cards("K95"), Single, hand, false);
    EXPECT_EQ(Faces(hand.cards), "5");
    // Two fives are there, but a pair is not what this call can take; the hand is left Invalid and
    // does not keep the five from before.
    CRule::GetSubHandFromSorttedCardSet(Cards("K55"), Pair, hand, false);
    EXPECT_EQ(TypeOf(hand), Invalid);
}

TEST(Hints, ComeCheapestFirst) {
    // Cards that stand alone come before those torn from a group, and bombs come last. Against a 5
    // the jack precedes the 6 of a pair and the 7 of a triple, and the four eights are offered
    // whole. Bombs themselves go by length and then rank: 4444, 2222, 33333.
    const struct {
        const char* cards;
        const char* beat;
        const char* hints;
    } cases[] = {
        {"3 66 777 8888 J", "5", "J 6 7 8888"},
        {"WW ww 999 44", "55", "ww WW 99 WWww"},
        {"J 77 666 555", "333 44", "55577 66677"},
        {"999 4444 666", "555 33", "66699 99966 4444"},
        {"666 J", "333 44", ""},
        {"2 A K Q J TT 9 8 6 5", "45678", "QJT98 KQJT9 AKQJT"},
        {"22 AA KKK QQ J TT", "33 44 55", "AAKKQQ"},
        {"8888 777 666", "444 555", "777666 888777 8888"},
        {"KK 999 666 555 33", "333 444 55 66", "666555KK33"},
        {"666 555 33", "333 444 55 66", ""},
        {"2222 KKKKK 999999 77777 44444 WWww", "66666", "77777 KKKKK 999999 WWww"},
        {"33333 2222 4444", "A", "4444 2222 33333"},
        {"22222222", "wwWW", ""},
    };
    for (const auto& [cards, beat, hints] : cases) EXPECT_EQ(Hints(cards, Hand(beat)), hints) << cards;
    // The limit cuts the same list after its second entry; it does not change the order.
    EXPECT_EQ(Hints("3 66 777 8888 J", Hand("5"), 2), "J 6");
}

TEST(Hints, AreNotGivenForAHandWhoseTypeAndCountDisagree) {
    // The count does not fit the type in any of these, or the type is no known one, as with 77. A
    // length taken from such a hand could lead past the cards it has.
    const std::pair<ENM_HAND_TYPE, std::uint8_t> misfits[] = {
        {Invalid, 0},      {Single, 0},
        {Pair, 3},         {Straight, 0},
        {Straight, 255},   {TripleSequenceWithPairs, 4},
        {PairSequence, 7}, {Bomb, 2},
        {Bomb, 9},         {static_cast<ENM_HAND_TYPE>(77), 1},
    };
    for (const auto& [type, count] : misfits) {
        // The cards include four jokers and four twos, which would be offered against an ordinary
        // hand, so an empty answer means that the hand was refused. The braces make the count
        // print as a number and not as a character.
        EXPECT_EQ(Hints("wwWW 2222 TJQKA", {type, {count, {0x13}}}), "") << int{count};
    }
}

TEST(Hints, AreAlwaysHeldLegalAndHigher) {
    std::vector<CardByte> decks;
    for (const char face : test::kFaceLetters.substr(1)) {
        // Two of each joker and eight of any other face, as in two packs.
        const auto copies = Cards(std::string(face == 'w' || face == 'W' ? 2 : 8, face));
        decks.insert(decks.end(), copies.Cards().begin(), copies.Cards().end());
    }
    // A fixed seed, so that a failing deal comes back in the next run.
    std::mt19937 random(1);
    std::set<ENM_HAND_TYPE> hinted;
    for (int deal = 0; deal < 100; ++deal) {
        std::ranges::shuffle(decks, random);
        STRUCT_CARD_SET cards;
        cards.SetVal(std::span(decks).first(kMaxHandCards));
        for (const char* beat : {"3", "33", "333", "33344", "34567", "334455", "333444", "3334445566", "3333"}) {
            for (const auto& hint : FindHints(cards, Hand(beat))) {
                // A copy, because GetHandAndSort rearranges the set it is given.
                LxGame::CCardsSet played = hint.cards.ToWorkingSet();
                ASSERT_TRUE(cards.ToWorkingSet().IsSubset(played, nullptr, LxGame::SubsetMode::BySuitAndFace));
                // The type is worked out afresh from the cards and must agree with the one the
                // hint claims.
                ASSERT_EQ(CRule::GetHandAndSort(played), TypeOf(hint)) << Faces(hint.cards);
                ASSERT_EQ(Compare(hint, Hand(beat)), HandOrder::Higher) << Faces(hint.cards);
                hinted.insert(TypeOf(hint));
            }
        }
    }
    // The nine hands to beat are of nine types. Without this check the loops would also pass if no
    // hints came at all.
    EXPECT_GE(hinted.size(), 9u);
}

}  // namespace
