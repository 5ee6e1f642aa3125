/*
 * Plays whole hands on a GameTable without server or sockets, and checks the scoring and the
 * robot's choices on hand states built in place. TableRig is both the table's listener and the
 * person in one seat: Say and SayPlay hand the table his messages, and RunUntil moves a stepped
 * clock and calls Update until a condition holds. What the table sends back gathers as text in
 * `sent`, so a test clears it, takes a step and compares both the messages and their order. The
 * latest message of each kind, the score and the balance are kept beside it.
 */
#include "practice/table/game_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <numeric>

#include "common/byte_reader.h"
#include "common/byte_writer.h"
#include "common/clock.h"
#include "practice/table/robot.h"

namespace practice {
namespace {

using namespace std::chrono_literals;
using common::Bytes;

// The expected seats and sums below depend on this choice, such as the -60 in the third place when
// the person leaves.
constexpr Chair kHuman = 2;

// Stands where the room server would, with a person who says only what the test tells him to.
class TableRig : public TableListener {
public:
    // Greets the person, lets him say 54/101 and declares him ready, in that order. The messages
    // that answer these steps open `sent` in every test that has not cleared it.
    explicit TableRig(uint32_t seed, int32_t lowerLimit = 0)
        : table({.humanChair = kHuman, .baseMultiple = 10, .lowerLimit = lowerLimit, .seed = seed}, *this) {
        table.Welcome();
        Say(54, 101);
        table.OnHumanReady();
    }

    // Frames a message as main id, sub id and a little-endian length that counts these six bytes
    // too: a body of one byte gives 7.
    void Say(uint8_t main, uint8_t sub, const Bytes& body = {}) {
        common::ByteWriter out(common::ByteOrder::Little);
        table.OnHumanMessage(out.U8(main).U8(sub).U32(6 + body.size()).Put(body).View());
    }

    // The cards stand behind 22 bytes: the act, 20 zeros and the count. Three cards make a body of
    // 25 bytes and a message of 31.
    void SayPlay(PlayAct act, const CardSet& cards) {
        common::ByteWriter body;
        Say(105, 100, body.U8(static_cast<uint8_t>(act)).Zeros(20).U8(cards.count).Put(cards.Cards()).ToBytes());
    }

    // Asks before each step, so it stops at the first one that fulfils the condition, and takes
    // none if it holds already. After 2000 steps, or 60,000 s on the stepped clock, it gives up
    // and answers false, so a table that is stuck fails its test instead of hanging it.
    template <class Condition>
    bool RunUntil(Condition condition) {
        for (int step = 0; step < 2000 && !condition(); ++step) {
            m_clock.Advance(30s);
            table.Update();
        }
        return condition();
    }

    // Every message leaves its ids in `sent` and replaces the last of its kind in `last`; a 106/0
    // is also read as the balance.
    void OnGameMessage(common::ByteView message) override {
        sent += std::to_string(message[0]) + "/" + std::to_string(message[1]) + " ";
        last[{message[0], message[1]}] = Bytes(message.begin(), message.end());
        if (message[0] == 106 && message[1] == 0) balance = ReadBalance(message);
    }
    void OnHandStarted() override {}
    void OnHandEnded(const HandState&, const Score& ended) override { score = ended; }
    int64_t BeansAt(Chair chair) const override { return purses[chair]; }

    static std::array<int64_t, kChairCount> ReadBalance(common::ByteView message) {
        common::ByteReader in(message, common::ByteOrder::Little);
        // The 63 bytes count from the start of the message, ids and length included. Behind them
        // stands one signed number for each chair.
        in.Skip(63);
        std::array<int64_t, kChairCount> results{};
        for (int64_t& result : results) result = in.I64();
        return results;
    }

    // Each message is written as main/sub and a space. A search for a short id also matches the
    // end of a longer one: "6/1 " is found in "106/1 ".
    std::string sent;
    std::map<std::pair<uint8_t, uint8_t>, Bytes> last;  // By main and sub id.
    // Empty until the hand ends, which makes it the sign to wait for.
    std::optional<Score> score;
    std::optional<std::array<int64_t, kChairCount>> balance;  // As the last balance message gave it.
    // Read whenever the table asks for a person's beans, so a test may change it after the rig is
    // built.
    Purses purses = kBottomlessPurses;
    // Declared behind the records that its callbacks write and the purses that they read, so that
    // these exist before it and outlive it.
    GameTable table;

private:
    common::SteppedClock m_clock;
};

TEST(GameTable, EveryHandEndsEvenWhenThePersonIsSilent) {
    int landlordWins = 0;
    constexpr int kHands = 200;
    for (uint32_t seed = 0; seed < kHands; ++seed) {
        SCOPED_TRACE(seed);
        TableRig rig(seed);
        ASSERT_TRUE(rig.RunUntil([&] { return rig.score.has_value(); }));
        EXPECT_TRUE(rig.sent.starts_with("10/1 0/1 52/0 52/1 53/0 4/2 4/2 4/2 5/1 100/0 100/1 101/0 101/1 "));
        EXPECT_TRUE(rig.sent.ends_with("106/0 107/1 6/1 "));
        // Beans only change hands: what the losers pay is what the winners get.
        EXPECT_EQ(std::reduce(rig.score->beans.begin(), rig.score->beans.end()), 0);
        EXPECT_GT(rig.score->beans[rig.table.Hand().winner], 0);
        landlordWins += rig.score->landlordWon;
    }
    // The landlord has to win more than 40 and fewer than 160 of the 200 hands, so neither side
    // may win nearly always.
    EXPECT_GT(landlordWins, kHands / 5);
    EXPECT_LT(landlordWins, kHands * 4 / 5);
}

TEST(GameTable, ShowingInTheDealSkipsTheBiddingAndAnIllegalPlayGetsASnapshot) {
    TableRig rig(1);
    const HandState& hand = rig.table.Hand();
    ASSERT_TRUE(rig.RunUntil([&] { return hand.phase == Phase::Dealing; }));
    rig.sent.clear();
    rig.Say(104, 100);
    rig.Say(100, 100);
    rig.Say(100, 100);
    // 100/100 was said twice but 100/1 came once, so the repetition has no effect. 103/0 follows
    // with no 101 or 102 between: there was no bidding.
    EXPECT_EQ(rig.sent, "104/0 100/1 103/0 ");
    ASSERT_TRUE(rig.RunUntil([&] { return hand.phase == Phase::Playing; }));
    ASSERT_EQ(hand.turn, kHuman);

    CardSet notHeld;
    // Three times the code of one card of his: he holds the card, but not three of it.
    notHeld.SetVal(Bytes(3, hand.seats[kHuman].cards.codes[0]));
    rig.sent.clear();
    // Three refusals for different reasons: a pass by the one who leads, cards that are not held,
    // and all 33 cards at once, which are held but make no legal play. Each is answered by a
    // snapshot and leaves the cards as they were.
    rig.SayPlay(PlayAct::Pass, {});
    rig.SayPlay(PlayAct::Play, notHeld);
    rig.SayPlay(PlayAct::Play, hand.seats[kHuman].cards);
    EXPECT_EQ(rig.sent, "54/0 54/0 54/0 ");
    EXPECT_EQ(hand.seats[kHuman].cards.count, 33);

    rig.sent.clear();
    // The robot's choice stands in for a legal play. It passes the turn on, so the pass that
    // follows comes out of turn and gets a snapshot again.
    rig.SayPlay(PlayAct::Play, robot::ChoosePlay(hand));
    rig.SayPlay(PlayAct::Pass, {});
    EXPECT_EQ(rig.sent, "105/1 105/0 54/0 ");
}

TEST(GameTable, AReturningPlayerGetsASnapshotAndALeaverPays) {
    TableRig rig(3);
    ASSERT_TRUE(rig.RunUntil([&] { return rig.table.Hand().phase == Phase::Calling; }));
    rig.sent.clear();
    rig.table.Welcome();
    rig.Say(54, 101);
    rig.table.Leave(kHuman);
    EXPECT_EQ(rig.sent, "10/1 0/1 52/0 53/0 54/0 109/0 106/1 6/1 ");
    // The leaver pays 20, twice the base multiple of 10, to each of the three others, although no
    // landlord has been found yet.
    EXPECT_EQ(rig.score->beans, (std::array<int64_t, 4>{20, 20, -60, 20}));
}

TEST(GameTable, WhenNobodyCallsItDealsAgainAndTheThirdTimeTheFirstAskedIsTheLandlord) {
    int forced = 0;
    for (uint32_t seed = 0; seed < 20; ++seed) {
        SCOPED_TRACE(seed);
        TableRig rig(seed);
        ASSERT_TRUE(rig.RunUntil([&] { return rig.score.has_value(); }));
        const HandState& hand = rig.table.Hand();
        const auto times = [&](const std::string& text) {
            size_t count = 0;
            for (size_t at = rig.sent.find(text); at != std::string::npos; at = rig.sent.find(text, at + 1)) ++count;
            return count;
        };
        // Wherever 101/2 is sent, 100/0 follows directly: the cards are dealt again.
        EXPECT_EQ(times("101/2 100/0 "), times("101/2 "));
        EXPECT_LE(times("101/2 "), 2U);
        // Only the seeds in which a landlord was forced are looked at further; the count below
        // makes sure that there was at least one.
        if (times("101/3 ") == 0) continue;
        ++forced;
        EXPECT_EQ(times("101/2 "), 2U);
        EXPECT_EQ(hand.landlord, hand.turnedChair);
        EXPECT_EQ(hand.seats[hand.landlord].call, BidAct::Forced);
    }
    EXPECT_GT(forced, 0);
}

TEST(GameTable, APurseBelowTheRoomsLimitKeepsItsSeatAndItsOpponentsFromDoubling) {
    constexpr int32_t kLimit = 1000;
    constexpr int64_t kRich = 1'000'000;
    for (const Chair poor : {Chair{0}, Chair{1}, kHuman}) {
        SCOPED_TRACE(poor);
        TableRig rig(3, kLimit);
        rig.purses = {kRich, kRich, kRich, kRich};
        // One bean below the limit, the smallest shortfall there is.
        rig.purses[poor] = kLimit - 1;
        const HandState& hand = rig.table.Hand();
        ASSERT_TRUE(rig.RunUntil([&] { return rig.last.contains({103, 0}); }));
        const Chair landlord = hand.landlord;
        // Works out whose purse keeps each chair from doubling. With landlord 1 and poor chair 0,
        // chairs 0 and 1 are blocked by 0 and the farmers 2 and 3 are free. If the poor one is the
        // landlord, all four are blocked, since every farmer plays against him.
        std::array<uint8_t, kChairCount> blockers{};
        for (Chair chair = 0; chair < kChairCount; ++chair) {
            blockers[chair] = chair == poor || chair == landlord || landlord == poor ? poor : kNoChair;
        }
        const Bytes& start = rig.last[{103, 0}];
        EXPECT_EQ(Bytes(start.begin() + 6, start.end()), Bytes(blockers.begin(), blockers.end()));

        // A second welcome makes the table send its configuration and seats again, now with the
        // landlord known.
        rig.table.Welcome();
        common::ByteReader config(rig.last[{52, 0}], common::ByteOrder::Little);
        config.Skip(51);
        EXPECT_EQ(config.I32(), kLimit);
        const Bytes& seats = rig.last[{53, 0}];
        for (Chair chair = 0; chair < kChairCount; ++chair) {
            // For chair 2 this reads byte 26 + 172 + 12 = 210.
            EXPECT_EQ(seats[26 + 86 * chair + 12], blockers[chair]);  // The seat record's doubling ability.
        }

        rig.sent.clear();
        // A person who may double has decided with Yes, and his No comes too late. For one who may
        // not, Yes is ignored and No counts. Either way there is exactly one 103/1.
        rig.Say(103, 100, {static_cast<uint8_t>(DoubleAct::Yes)});
        rig.Say(103, 100, {static_cast<uint8_t>(DoubleAct::No)});
        EXPECT_EQ(rig.sent, "103/1 ");
        EXPECT_EQ(hand.seats[kHuman].doubling, blockers[kHuman] == kNoChair ? DoubleAct::Yes : DoubleAct::No);
        ASSERT_TRUE(rig.RunUntil([&] { return hand.phase == Phase::Playing; }));
        for (Chair chair = 0; chair < kChairCount; ++chair) {
            if (chair != kHuman && blockers[chair] != kNoChair) {
                EXPECT_EQ(hand.seats[chair].doubling, DoubleAct::NoChoice) << int(chair);
            }
        }
    }
}

TEST(GameTable, ALandlordWhomTheSnapshotShowsIsNotNamedAgain) {
    TableRig rig(3);
    ASSERT_TRUE(rig.RunUntil([&] { return rig.table.Hand().phase == Phase::Doubling; }));
    ASSERT_TRUE(rig.sent.ends_with("102/1 ")) << rig.sent;
    rig.sent.clear();
    rig.table.Welcome();
    ASSERT_TRUE(rig.RunUntil([&] { return rig.score.has_value(); }));
    // The search covers all that was sent to the end of the hand, not just the answer to the
    // welcome.
    EXPECT_EQ(rig.sent.find("107/0"), std::string::npos);
}

TEST(Score, MultipliesTheFeatsAndSettlesFarmerByFarmer) {
    HandState hand{.landlord = 1, .winner = 3, .shown = Shown::Later, .bombs = {.plain = 1, .jokers = 1}};
    hand.task = HandType::Straight;
    hand.seats[1].playCount = 1;
    hand.seats[1].rob = BidAct::Yes;
    hand.seats[1].doubling = hand.seats[0].doubling = DoubleAct::Yes;

    const Score score = ScoreFinishedHand(hand, 10);
    // 10 * 2 * 2 * 2 * 2 * 4 = 640. The landlord doubled, so each farmer settles 1280 with him,
    // and farmer 0, who doubled too, 2560; together that is the 5120 that the landlord loses.
    EXPECT_EQ(score.publicMultiple, 640);  // Rob, show, bomb and spring 2 each, the jokers 4.
    EXPECT_EQ(score.beans, (std::array<int64_t, 4>{2560, -5120, 1280, 1280}));
}

// Landlord 0, and a public multiple of 10: every seat has played twice, so there is no spring, and no task was met.
HandState FinishedHand(Chair winner, bool thirdFarmerDoubled) {
    HandState hand{.landlord = 0, .winner = winner, .task = HandType::Bomb};
    for (SeatState& seat : hand.seats) seat.playCount = 2;
    if (thirdFarmerDoubled) hand.seats[3].doubling = DoubleAct::Yes;
    return hand;
}

TEST(Score, NobodyPaysMoreThanHeHoldsAndTheWinnersShareWhatWasPaid) {
    constexpr int64_t kAll = kBottomlessPurse;
    using Beans = std::array<int64_t, kChairCount>;
    // `stakes` is what the multiples demand, and `paid` what the purses allow.
    struct Case {
        const char* what;
        Chair winner;
        bool thirdFarmerDoubled;
        Purses purses;
        Beans stakes;
        Beans paid;
    };
    // In the third case 25 beans meet stakes of 10, 10 and 20 out of 40, so the shares are 6.25,
    // 6.25 and 12.5. Rounded down they leave one bean, which goes to the half: 13. In the fourth
    // each share is two thirds of a bean, so all round down to 0 and the two beans go to chairs 1
    // and 2.
    const Case cases[] = {
        {"deep purses pay the stakes", 1, true, kBottomlessPurses, {-40, 10, 10, 20}, {-40, 10, 10, 20}},
        {"two short farmers pay what they hold", 0, false, {kAll, 4, kAll, 0}, {30, -10, -10, -10}, {14, -4, -10, 0}},
        {"a short landlord's purse is shared by the stakes, the bean left over to the largest fraction",
         2,
         true,
         {25, kAll, kAll, kAll},
         {-40, 10, 10, 20},
         {-25, 6, 6, 13}},
        {"beans left over between equal fractions go in turn from the landlord",
         3,
         false,
         {2, kAll, kAll, kAll},
         {-30, 10, 10, 10},
         {-2, 1, 1, 0}},
        {"an empty purse pays nothing", 1, false, {0, kAll, kAll, kAll}, {-30, 10, 10, 10}, {0, 0, 0, 0}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        const Score score = ScoreFinishedHand(FinishedHand(each.winner, each.thirdFarmerDoubled), 10, each.purses);
        EXPECT_EQ(score.stakes, each.stakes);
        EXPECT_EQ(score.beans, each.paid);
    }

    // The leaver owes 60 and holds 50, so each share is 16.67. The two beans left over go round
    // from the chair behind the payer: to 3, then to 0.
    const Score left = ScoreAbandonedHand(FinishedHand(kNoChair, false), 10, 2, {kAll, kAll, 50, kAll});
    EXPECT_EQ(left.stakes, (Beans{20, 20, -60, 20}));
    EXPECT_EQ(left.beans, (Beans{17, 16, -50, 17}));
}

TEST(GameTable, TheBalanceShowsWhatShortPursesPaid) {
    for (uint32_t seed = 0; seed < 8; ++seed) {
        SCOPED_TRACE(seed);
        TableRig rig(seed);
        rig.purses = {3, 3, 3, 3};  // Every stake is at least the base multiple, 10.
        ASSERT_TRUE(rig.RunUntil([&] { return rig.score.has_value(); }));
        const Score& score = *rig.score;
        EXPECT_EQ(rig.balance, score.beans);
        EXPECT_EQ(std::reduce(score.beans.begin(), score.beans.end()), 0);
        for (Chair chair = 0; chair < kChairCount; ++chair) {
            // A short purse changes how much is paid but not who pays: even the smallest winnings
            // must not turn into a loss.
            EXPECT_EQ(score.beans[chair] < 0, score.stakes[chair] < 0);
            if (score.stakes[chair] < 0) {
                EXPECT_EQ(score.beans[chair], -3);
            }
        }
    }
}

TEST(Robot, BeatsAPartnerOnlyToGoOutOrToGuardALowPlay) {
    // Chair 2 is to beat chair 1. With chair 0 as landlord the two are partners, so the robot
    // passes, although its 0x15 would beat the 0x13.
    HandState hand{.phase = Phase::Playing, .turn = 2, .landlord = 0, .toBeat = 1};
    hand.seats[1].lastPlay.type = HandType::Single;
    hand.seats[1].lastPlay.cards.SetVal(Bytes{0x13});
    hand.seats[2].cards.SetVal(Bytes{0x19, 0x15});
    EXPECT_TRUE(robot::ChoosePlay(hand).IsEmpty());

    // Now chair 1 is an opponent, and of the two cards that beat his the robot spends the lower.
    hand.landlord = 1;
    EXPECT_EQ(robot::ChoosePlay(hand).codes[0], 0x15);

    hand.landlord = 0;
    // With a single card left, playing it ends the hand, which is worth more than leaving the
    // partner the lead.
    hand.seats[2].cards.SetVal(Bytes{0x19});
    EXPECT_EQ(robot::ChoosePlay(hand).count, 1);

    // A low card from the partner would let the landlord get by cheaply, so the robot covers it
    // with 0x15. When the partner has played the higher 0x1B, it passes.
    hand.landlord = 3;  // He is next.
    hand.seats[2].cards.SetVal(Bytes{0x11, 0x15});
    EXPECT_EQ(robot::ChoosePlay(hand).codes[0], 0x15);
    hand.seats[1].lastPlay.cards.SetVal(Bytes{0x1B});
    EXPECT_TRUE(robot::ChoosePlay(hand).IsEmpty());
}

}  // namespace
}  // namespace practice
