/*
 * Turns the table's state into the byte layouts that the client expects, and the client's bytes
 * into requests. A Message starts with its ids and an empty length, takes fields in order or at
 * fixed positions, and gets its length in Finish. VisibleCards limits what Deal and Snapshot tell
 * a viewer about the other hands. ReadRequest checks the same head on the way in and fills only
 * the fields of the kind it finds.
 */
#include "practice/table/game_messages.h"

#include "common/byte_reader.h"
#include "common/byte_writer.h"
#include "common/clock.h"
#include "common/gbk.h"

namespace practice::message {
namespace {

using common::ByteOrder;
using common::ByteWriter;

// The length follows the two id bytes and takes four, so the head is 6 bytes and the first field
// stands at position 6.
constexpr size_t kLengthPosition = 2;
constexpr size_t kReservedBytes = 16;
// Room for 512 bytes of text and a closing zero.
constexpr size_t kChatFieldBytes = 513;
constexpr int32_t kMultiply = 1;
constexpr int32_t kTimeOutsBeforeTrustee = 2;

class Message : public ByteWriter {
public:
    // The zero holds the place of the length until Finish knows it.
    Message(uint8_t main, uint8_t sub) : ByteWriter(ByteOrder::Little) { U8(main).U8(sub).I32(0); }

    // Fills with zeros up to a position counted from the start of the message.
    Message& At(size_t position) {
        // The position must not lie before the current end, since the unsigned difference would
        // wrap around. At size 22, At(31) adds 9 zeros.
        Zeros(position - Size());
        return *this;
    }

    Bytes Finish() {
        // The length counts the head too: a message without fields says 6. ReadRequest expects the
        // same.
        Patch(kLengthPosition, static_cast<int32_t>(Size()));
        return ToBytes();
    }
};

// Builds a message whose fields are one byte each, in the order of the arguments. A chair and an
// act make 8 bytes in all. The cast lets enums pass, and keeps only the low byte of a wider value.
template <class... Fields>
Bytes OfBytes(uint8_t main, uint8_t sub, Fields... fields) {
    Message message(main, sub);
    (message.U8(static_cast<uint8_t>(fields)), ...);
    return message.Finish();
}

template <class... Fields>
void WriteBytes(ByteWriter& out, Fields... fields) {
    (out.U8(static_cast<uint8_t>(fields)), ...);
}

void WriteStatus(ByteWriter& out, const HandState& hand) {
    WriteBytes(out, hand.phase, hand.bombs.plain, hand.bombs.eightCards, hand.bombs.jokers, hand.landlord, hand.caller,
               hand.turnedChair, hand.turnedCard, hand.shown);
    out.WriteRecord(hand.bottom);
    // While bidding, the last two chairs have other meanings.
    if (hand.phase == Phase::Calling || hand.phase == Phase::Robbing) {
        // The chair whose turn it is stands first during the bidding and second afterwards, so the
        // two branches are not interchangeable.
        WriteBytes(out, hand.turn, hand.candidate);
    } else {
        WriteBytes(out, hand.toBeat, hand.turn);
    }
}

// A seat's cards as far as the viewer may know them.
common::ByteView VisibleCards(const HandState& hand, Chair chair, Chair viewer) {
    // With viewer 0 and a landlord in chair 2 who has shown his cards, chairs 0 and 2 yield cards,
    // while 1 and 3 yield an empty view, that is a count of 0 and no bytes.
    const bool visible = chair == viewer || (chair == hand.landlord && hand.shown != Shown::No);
    return visible ? hand.seats[chair].cards.Cards() : common::ByteView();
}

}  // namespace

Bytes RoomInfo(const TableSetup& setup, int handsPlayed) {
    // Positions include the 6 bytes of the head. Each must be at or past the end of the fields
    // before it: the three numbers from 10 end at 22, the two counts from 31 at 33, and the limits
    // from 54 at 66.
    constexpr size_t kRoundsAt = 10, kPlayerCountsAt = 31, kLimitsAt = 54, kSize = 82;
    Message message(10, 1);
    // Hands are numbered from 1, so the first is sent with none played.
    message.At(kRoundsAt).I32(handsPlayed + 1).I32(setup.sceneId).I32(static_cast<int32_t>(common::UnixSeconds()));
    message.At(kPlayerCountsAt).U8(kChairCount).U8(kChairCount);
    message.At(kLimitsAt).I32(setup.upperLimit).I32(setup.lowerLimit).I32(setup.ticket);
    return message.At(kSize).Finish();
}

Bytes BaseInfo() {
    constexpr size_t kSize = 11;
    return Message(0, 1).At(kSize).Finish();
}

Bytes Configuration(const TableSetup& setup) {
    // The six clocks fill 15 to 39, and the eight factors of 12 bytes fill 75 to 171; zeros make
    // up the rest. Another clock or factor shifts what follows it, and has to fit before the next
    // position.
    constexpr size_t kTimeOutsAt = 7, kClocksAt = 15, kBaseMultipleAt = 43, kDoublingThresholdAt = 51;
    constexpr size_t kFactorsAt = 75, kSize = 192;
    constexpr int kClocks = 6;
    Message message(52, 0);
    message.At(kTimeOutsAt).I32(kTimeOutsBeforeTrustee);
    message.At(kClocksAt);
    for (int clock = 0; clock < kClocks; ++clock) message.I32(kTurnTime.count());
    message.At(kBaseMultipleAt).I32(setup.baseMultiple);
    // The client names it to a player who may not double.
    message.At(kDoublingThresholdAt).I32(setup.lowerLimit);
    message.At(kFactorsAt);
    // The order is part of the layout, as no entry says which factor it is.
    for (const int32_t factor : {kShowInDealFactor, kShowLaterFactor, kRobFactor, kDoubleFactor, kBombFactor,
                                 kEightCardBombFactor, kJokerBombFactor, kSpringFactor}) {
        message.I32(kMultiply).I32(factor).I32(0);
    }
    return message.At(kSize).Finish();
}

Bytes Status(const HandState& hand) {
    Message message(52, 1);
    WriteStatus(message, hand);
    return message.Finish();
}

Bytes Seats(const TableSetup& setup, const HandState& hand) {
    constexpr size_t kActBytes = 5, kRecordBytes = 86;
    Message message(53, 0);
    message.I32(kChairCount).Zeros(kReservedBytes);
    for (Chair chair = 0; chair < kChairCount; ++chair) {
        // At counts from the start of the message, not of the record, so the record's end is
        // worked out before its fields are written. The fields take 13 bytes and zeros the other
        // 73; the first record runs from 26 to 112.
        const size_t end = message.Size() + kRecordBytes;
        message.U32(setup.players[chair].uin).I16(setup.players[chair].playerId).U8(chair);
        message.Zeros(kActBytes).U8(hand.seats[chair].doublingBlocker);
        message.At(end);
    }
    return message.Finish();
}

Bytes Ready(Chair chair) {
    return OfBytes(4, 2, chair);
}

Bytes GameStart() {
    return OfBytes(5, 1);
}

Bytes Deal(const HandState& hand, Chair viewer) {
    Message message(100, 0);
    // The true sizes of all hands come first, then the number of cards the viewer may know of
    // each.
    for (const SeatState& seat : hand.seats) message.U8(seat.cards.count);
    for (Chair chair = 0; chair < kChairCount; ++chair) WriteBytes(message, VisibleCards(hand, chair, viewer).size());
    message.U8(hand.bottom.count).U8(hand.turnedChair).U8(hand.turnedCard).Zeros(kReservedBytes);
    message.Put(hand.bottom.Cards()).Put(hand.seats[viewer].cards.Cards());
    return message.Finish();
}

Bytes DealEnd() {
    return OfBytes(100, 1);
}

Bytes CallTurn(Chair chair) {
    return OfBytes(101, 0, chair);
}

Bytes Called(Chair chair, BidAct act) {
    return OfBytes(101, 1, chair, act);
}

Bytes NobodyCalled() {
    return OfBytes(101, 2);
}

Bytes ForcedCall(Chair chair) {
    return OfBytes(101, 3, chair);
}

Bytes RobTurn(Chair chair) {
    return OfBytes(102, 0, chair);
}

Bytes Robbed(Chair chair, BidAct act) {
    return OfBytes(102, 1, chair, act);
}

Bytes Landlord(Chair chair) {
    return OfBytes(107, 0, chair);
}

Bytes CardsShown(Chair chair, const CardSet& cards) {
    Message message(104, 0);
    // The count goes before the cards because nothing marks their end.
    message.U8(chair).U8(cards.count).Put(cards.Cards());
    return message.Finish();
}

// For each chair, the one whose purse keeps it from doubling; none means that it may.
Bytes DoublingStart(const HandState& hand) {
    const auto blocker = [&](Chair chair) { return hand.seats[chair].doublingBlocker; };
    return OfBytes(103, 0, blocker(0), blocker(1), blocker(2), blocker(3));
}

Bytes Doubled(Chair chair, DoubleAct act) {
    return OfBytes(103, 1, chair, act);
}

Bytes Task(const HandState& hand) {
    constexpr uint8_t kGoOutWithType = 1, kAnnounced = 1;
    // The fields end at 21, so three zeros close the message.
    constexpr size_t kSize = 24;
    Message message(109, 0);
    message.U8(hand.IsTaskMet()).U8(kGoOutWithType).I32(kMultiply).I32(kTaskFactor);
    message.I32(static_cast<int32_t>(hand.task)).U8(kAnnounced);
    return message.At(kSize).Finish();
}

Bytes PlayTurn(Chair chair) {
    return OfBytes(105, 0, chair);
}

Bytes Played(Chair chair, PlayAct act, const Play& play) {
    Message message(105, 1);
    WriteBytes(message, chair, act);
    // Apart from the chair in front, these are the fields of the Play request in the same order,
    // reserved bytes included.
    message.Zeros(kReservedBytes).I32(static_cast<int32_t>(play.type)).U8(play.cards.count).Put(play.cards.Cards());
    return message.Finish();
}

Bytes TaskMet() {
    return OfBytes(109, 1);
}

Bytes Balance(const Score& score) {
    // The winner is a single byte, and zeros fill the gap up to the results. Four results of 8
    // bytes bring the message to 95.
    constexpr size_t kWinnerAt = 58, kResultsAt = 63;
    Message message(106, 0);
    message.At(kWinnerAt).U8(score.landlordWon);
    message.At(kResultsAt);
    for (const int64_t beans : score.beans) message.I64(beans);
    return message.Finish();
}

Bytes PlayerLeft(Chair chair) {
    constexpr size_t kTextAt = 43;
    Message message(106, 1);
    message.U8(chair);
    // The source text is UTF-8 and the client's is GBK. No length is sent with it, so the zero has
    // to end it.
    message.At(kTextAt).Text(common::gbk::FromUtf8("有玩家中途离开，本局结束。")).U8(0);
    return message.Finish();
}

// All four counts precede all the cards, so the client can divide the run of cards. No viewer is
// considered here: every hand goes out in full, which suits only a moment when nothing need stay
// hidden.
Bytes HandsRevealed(const HandState& hand) {
    Message message(107, 1);
    for (const SeatState& seat : hand.seats) message.U8(seat.cards.count);
    for (const SeatState& seat : hand.seats) message.Put(seat.cards.Cards());
    return message.Finish();
}

Bytes GameEnd(EndReason reason) {
    Message message(6, 1);
    message.U16(static_cast<uint16_t>(reason));
    return message.Finish();
}

Bytes Trustee(Chair chair, bool on) {
    Message message(3, 2);
    // The flag takes four bytes here, though the Trustee request carries it in one.
    message.U8(chair).I32(on);
    return message.Finish();
}

Bytes Chat(int16_t playerId, int32_t soundId, std::string_view text) {
    // Cut so that at least one zero follows: 600 bytes become 512 and one zero, while 5 bytes get
    // 508 zeros. The field thus keeps its size, and the length after it keeps its place.
    text = text.substr(0, kChatFieldBytes - 1);
    Message message(108, 0);
    message.I16(playerId).I32(soundId).Text(text).Zeros(kChatFieldBytes - text.size());
    message.I32(static_cast<int32_t>(text.size()));
    return message.Finish();
}

Bytes Snapshot(const HandState& hand, Chair viewer) {
    constexpr size_t kStatusAt = 23;
    Message message(54, 0);
    WriteStatus(message.At(kStatusAt), hand);
    for (Chair chair = 0; chair < kChairCount; ++chair) {
        const SeatState& seat = hand.seats[chair];
        // Nine bytes for each seat. The last three are the counts of the last play, of the whole
        // hand and of its visible part; a hidden hand of 17 gives 17 and then 0. Only the
        // landlord's row can say that cards are shown.
        WriteBytes(message, seat.call, seat.rob, seat.doubling, chair == hand.landlord ? hand.shown : Shown::No,
                   seat.act, seat.lastPlay.type, seat.lastPlay.cards.count, seat.cards.count,
                   VisibleCards(hand, chair, viewer).size());
    }
    for (Chair chair = 0; chair < kChairCount; ++chair) {
        // The cards follow after all four rows, and the client splits them by those counts, so
        // both must come from the same VisibleCards.
        message.Put(VisibleCards(hand, chair, viewer)).Put(hand.seats[chair].lastPlay.cards.Cards());
    }
    return message.Finish();
}

std::optional<Request> ReadRequest(common::ByteView bytes) {
    common::ByteReader in(bytes, ByteOrder::Little);
    // Read in a statement of its own, because two reads as arguments of one call could happen in
    // either order and swap the ids.
    const uint8_t main = in.U8();
    // Ids 101 and 100 give 25956, which is Call. An id outside the list is still a valid value of
    // the enum; it reaches the default case and comes back without fields.
    Request request{.kind = RequestKind{MakeId(main, in.U8())}};
    if (in.U32() != bytes.size()) return std::nullopt;

    switch (request.kind) {
        // Compared with zero before it is narrowed, since 256 cut to one byte would read as off.
        case RequestKind::HallTrustee: request.act = in.I32() != 0; break;
        case RequestKind::Trustee:
        case RequestKind::Call:
        case RequestKind::Rob:
        case RequestKind::Double: request.act = in.U8(); break;
        case RequestKind::Play:
            request.act = in.U8();
            // The referee classifies the cards for itself, so the type that the client names is skipped.
            in.Skip(kReservedBytes + sizeof(HandType));
            // The count byte says how many cards to take.
            request.cards.SetVal(in.Take(in.U8()));
            break;
        case RequestKind::Chat:
            request.soundId = in.I32();
            // The field is read at its full 513 bytes, however short the text in it.
            request.text = common::FieldText(in.Text(kChatFieldBytes));
            break;
        default: break;
    }
    // One check after all the reads is enough, and keeps a half-filled request from getting out.
    return in.Ok() ? std::optional(request) : std::nullopt;
}

}  // namespace practice::message
