/*
 * Feeds the table raw server messages, mostly broken ones, and checks that a refused message
 * leaves no trace. For this the state is taken as one byte string before and after, and the
 * interface and bus logs must stay empty. Other tests cover the length in the message head, the
 * routing of seat records and message boxes. A long random run then mixes messages, timeouts and
 * button presses and watches the hand sizes.
 */
#include <random>

#include "tests/game/round/table_test.h"
#include "tests/support/log_capture.h"

namespace test {
namespace {

class TableMessages : public TableTest {
protected:
    // A record has 4 + 2 + 1 + 45 + 2 + 32 = 86 bytes: the chair is at byte 6, the hand count at
    // 52, and the 33 card places start at 53.
    static std::string SeatRecord(int chair, int handCount, int firstCard = 0) {
        Body seat;
        seat.Int(30000 + chair).Int(7, 2).Bytes({chair}).Zeros(45).Bytes({handCount, firstCard}).Zeros(32);
        return std::string(common::AsText(seat.bytes));
    }
    // The count is followed by 16 more bytes before the records. 49941481 records of 86 bytes make
    // 4294967366, which wraps to 70 in 32 bits; a length check in that width would let a single
    // record pass for all of them.
    static Body Seats(int64_t count) { return Body().Int(count).Zeros(16); }
    static Body Recommendation(int kind, int firstLength, int secondLength) {
        return Body().Zeros(16).Int(2242).Bytes({kind}).Int(firstLength).Int(secondLength);
    }

    // Everything that the server can change.
    std::string Records() {
        std::string bytes(common::AsText(common::BytesOf(*Logic().GetGameInfoMgr()->GetGameCfgClient())));
        bytes += common::AsText(common::BytesOf(Status().Common()));
        bytes += common::AsText(common::BytesOf(Status().lastHandTask));
        for (const Chair chair : kAllSeats) bytes += common::AsText(common::BytesOf(Seat(chair).Common()));
        return bytes;
    }
};

TEST_F(TableMessages, MalformedOrUntimelyOnesChangeAndShowNothing) {
    // Apart from the named fault the bodies are well formed: the 34 bottom cards sit in a status
    // of the full 45 bytes, and the open hands announce 25 + 25 + 25 + 33 = 108 cards but bring
    // 107.
    const struct {
        const char* fault;
        int phase, mainId, subId;
        Body body;
    } kCases[] = {
        {"short configuration", 6, 52, 0, Body().Zeros(185)},
        {"short status", 6, 52, 1, Body().Zeros(44)},
        {"34 bottom cards", 6, 52, 1, Body().Zeros(9).Bytes({34}).Zeros(35)},
        {"negative seat count", 6, 53, 0, Seats(-1).Text(SeatRecord(0, 1))},
        {"seat count that overflows", 6, 53, 0, Seats(49941481).Text(SeatRecord(0, 1))},
        {"second seat cut short", 6, 53, 0, Seats(2).Text(SeatRecord(0, 1)).Zeros(85)},
        {"seat with 34 cards", 6, 53, 0, Seats(2).Text(SeatRecord(0, 1)).Text(SeatRecord(1, 34))},
        {"seat on chair 4", 6, 53, 0, Seats(1).Text(SeatRecord(4, 1))},
        {"short snapshot", 6, 54, 0, Body().Zeros(97)},
        {"snapshot with 34 cards", 6, 54, 0, Snapshot(6, 1, 255, 1).Zeros(34).Bytes({34, 0})},
        {"snapshot without its cards", 6, 54, 0, Snapshot(6, 1, 255, 1).Zeros(34).Bytes({5, 5, 0x13})},
        {"ready answer without result", 6, 54, 2, {}},
        {"short deal", 6, 100, 0, Body().Zeros(26)},
        {"deal of 26 cards", 6, 100, 0, Body{26}.Zeros(26)},
        {"deal without its cards", 6, 100, 0, Body{25, 0, 0, 0, 25}.Zeros(22 + 24)},
        {"call turn of chair 4", 3, 101, 0, {4}},
        {"call during play", 6, 101, 0, {0}},
        {"forced call of nobody", 3, 101, 3, {255}},
        {"rob turn of chair 6", 3, 102, 0, {6}},
        {"rob before robbing", 3, 102, 1, {0, 1}},
        {"short doubling start", 4, 103, 0, {0, 0, 0}},
        {"double by chair 7", 5, 103, 1, {7, 2}},
        {"showing while calling", 3, 104, 0, {1, 1, 0x13}},
        {"showing without the cards", 6, 104, 0, {1, 2, 0x13}},
        {"turn of chair 6", 6, 105, 0, {6}},
        {"play without its cards", 6, 105, 1, Body{1, 2}.Zeros(16).Int(3).Bytes({2, 0x13})},
        {"play of 34 cards", 6, 105, 1, Body{1, 2}.Zeros(16).Int(3).Bytes({34}).Zeros(34)},
        {"short balance", 6, 106, 0, Body().Zeros(88)},
        {"unterminated exit text", 6, 106, 1, Body{3}.Zeros(36).Text("gone")},
        {"landlord on chair 4", 4, 107, 0, {4}},
        {"open hands one card short", 6, 107, 1, Body{25, 25, 25, 33}.Zeros(107)},
        {"short task", 6, 109, 0, Body{0, 1}.Zeros(15)},
        {"recommendation cut short", 6, 109, 2, Recommendation(3, 2, 2).Text("abc")},
        {"recommendation of kind 4", 6, 109, 2, Recommendation(4, 0, 1).Text("a")},
        {"overlong recommendation", 6, 109, 2, Recommendation(3, 0, 256).Zeros(256)},
    };
    Deal();
    for (const auto& [fault, phase, mainId, subId, body] : kCases) {
        SCOPED_TRACE(fault);
        // A valid status puts the table into the case's phase. The untimely messages depend on it,
        // and the others must not be refused merely for coming in the wrong phase.
        Receive(52, 1, Body().Text(StatusBytes(phase, 1, 255, 1)));
        // The status message has effects of its own; they are dropped here so that the empty logs
        // below speak for the case alone.
        Forget();
        const std::string before = Records();
        Receive(mainId, subId, body);
        EXPECT_EQ(Records(), before);
        EXPECT_THAT(ui.Take(), IsEmpty());
        EXPECT_THAT(bus.Take(), IsEmpty());
    }
}

// One such byte in a hand would empty the whole hand at its first sort or play.
TEST_F(TableMessages, CardBytesThatAreNoCardsDropTheWholeMessageWithOneErrorLine) {
    // Replaces one byte of a valid status, so the card code is the only thing wrong. Byte 7 is the
    // turned card, byte 9 the number of bottom cards and byte 10 the first of them.
    const auto status = [](size_t at, uint8_t code) {
        std::string bytes = StatusBytes(6, 1, 255, 1);
        bytes.at(at) = static_cast<char>(code);
        return bytes;
    };
    const struct {
        const char* where;
        int mainId, subId;
        Body body;
    } kCases[] = {
        {"turned card of the status", 52, 1, Body().Text(status(7, 0x5A))},
        {"bottom card of the status", 52, 1, Body().Text(status(10, 0x53))},
        {"hand of a seat record", 53, 0, Seats(1).Text(SeatRecord(3, 1, 0x60))},
        {"bottom card of a snapshot", 54, 0, Body().Zeros(17).Text(status(10, 0x53)).Zeros(36)},
        {"hand of a snapshot", 54, 0, Snapshot(6, 1, 255, 1).Zeros(34).Bytes({1, 1, 0x53})},
        {"bottom card of a deal", 100, 0, Body{0, 0, 0, 0, 0, 0, 0, 0, 1}.Zeros(18).Bytes({0xF1})},
        {"turned card of a deal", 100, 0, Body{1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x5E}.Zeros(16)},
        {"dealt card", 100, 0, Body{1, 0, 0, 0, 1, 0, 0, 0, 0}.Zeros(18).Bytes({0x53})},
        {"shown card", 104, 0, {1, 1, 0x53}},
        {"played card", 105, 1, Body{1, 2}.Zeros(16).Int(1).Bytes({1, 0x53})},
        {"played spade with a joker's face", 105, 1, Body{1, 2}.Zeros(16).Int(1).Bytes({1, 0x1E})},
        {"open hand", 107, 1, Body{1, 0, 0, 0, 0x53}},
    };
    Deal();
    for (const auto& [where, mainId, subId, body] : kCases) {
        SCOPED_TRACE(where);
        Receive(52, 1, Body().Text(StatusBytes(6, 1, 255, 1)));
        Forget();
        const std::string before = Records();
        // Created after the status message, so the one error line counted below belongs to the
        // faulty message.
        const LogCapture log;
        Receive(mainId, subId, body);
        EXPECT_EQ(Records(), before);
        EXPECT_THAT(ui.Take(), IsEmpty());
        EXPECT_THAT(bus.Take(), IsEmpty());
        EXPECT_EQ(log.Errors().size(), 1u);
    }
}

TEST_F(TableMessages, AHeadThatMisstatesTheLengthIsDropped) {
    // The length includes the 6 bytes of the head itself, so for this bare head 5 and 7 are
    // dropped and only the last round reports the end of the deal.
    for (const uint8_t length : {5, 7, 6}) {
        const uint8_t dealEnd[] = {100, 1, length, 0, 0, 0};
        Hall().game->OnGameMsg(sizeof dealEnd, dealEnd);
    }
    EXPECT_THAT(bus.Take(), ElementsAre("DealFinish"));
}

TEST_F(TableMessages, SeatRecordsGoToTheirChairs) {
    // Chair 255 belongs to no seat: its record is skipped and the next one is still read, whereas
    // chair 4 makes the whole message invalid. The last record also shows that 33 cards are
    // accepted.
    Receive(53, 0, Seats(3).Text(SeatRecord(3, 12)).Text(SeatRecord(255, 1)).Text(SeatRecord(0, 33)));
    CUserInfoMgr& seats = *Logic().GetUserInfoMgr();
    EXPECT_EQ(seats.GetPlayerInfoByViewChair(1)->handCards.count, 12);
    EXPECT_EQ(seats.GetPlayerInfoByUIN(30000)->viewChair, 2);
    EXPECT_EQ(Seat(1).uin, UinAt(1));
}

TEST_F(TableMessages, AFailedStartAndARecommendationOpenTheirBoxes) {
    // Of the results 0 and 3 only one opens a box, and the recommendation of kind 2 opens none.
    // For kind 3 the second text is shown: its two bytes follow the three of the first and are GBK
    // for the character in the box.
    Receive(54, 2, {0});
    Receive(54, 2, {3});
    Receive(109, 2, Recommendation(2, 0, 1).Text("a"));
    Receive(109, 2, Recommendation(3, 3, 2).Text("abc\xB0\xA1"));
    EXPECT_THAT(ui.Take(),
                ElementsAre("ShowMessageBox 对不起开始游戏失败请换到其他房间游戏 0 0", "ShowMessageBox 啊 26 6"));

    const uint8_t state[] = {2};
    Command(LxGame::GameCommand{53}, 0, state);
    EXPECT_THAT(bus.Take(), ElementsAre("JumpScene 2"));
}

// Mostly small bytes, so that many messages get past the first checks. The sanitizers watch the rest.
TEST_F(TableMessages, NoSequenceOfMessagesOverfillsAHand) {
    constexpr int kMainIds[] = {52, 53, 54, 100, 101, 102, 103, 104, 105, 105, 105, 106, 107, 109};
    const LogCapture strayCardLines;
    // The fixed seed makes a failing run repeatable.
    std::mt19937 random(4);
    for (int i = 0; i < 20000; ++i) {
        // A new round every 50 messages brings the table back to play, since random messages can
        // move it to another phase.
        if (i % 50 == 0) StartPlay(static_cast<int>(random() % 4));
        Body body;
        body.bytes.resize(random() % 260);
        // About one byte in twelve is drawn from the full range and the rest from 0 to 3, which
        // are valid chairs and small counts.
        for (uint8_t& byte : body.bytes) byte = static_cast<uint8_t>(random() % (random() % 12 == 0 ? 256 : 4));
        Receive(kMainIds[random() % std::size(kMainIds)], static_cast<int>(random() % 4), body);
        // The steps 7 and 11 share no factor, so timeouts and button presses meet in changing
        // combinations with the messages.
        if (i % 7 == 0) ui.RunOutClock();
        if (i % 11 == 0) Logic().GiveCard(2057 + static_cast<int>(random() % 3));
        for (const Chair chair : kAllSeats) ASSERT_LE(Seat(chair).handCards.count, kMaxHandCards);
    }
}

}  // namespace
}  // namespace test
