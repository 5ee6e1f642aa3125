// The game's messages as the table writes and reads them: a head of main id, sub id and length, all little-endian.
#pragma once

#include <optional>
#include <string>

#include "common/bytes.h"
#include "practice/table/score.h"
#include "practice/table/table_setup.h"

namespace practice::message {

using common::Bytes;

// The main id in the high byte, the sub id in the low one.
constexpr uint16_t MakeId(uint8_t main, uint8_t sub) {
    return main << 8 | sub;
}

enum class EndReason : uint16_t { Normal, PlayerLeft };

// To the client, in the order of a hand.
Bytes RoomInfo(const TableSetup& setup, int handsPlayed);
Bytes BaseInfo();
Bytes Configuration(const TableSetup& setup);
Bytes Status(const HandState& hand);
// The seats carry who may double in the hand.
Bytes Seats(const TableSetup& setup, const HandState& hand);
Bytes Ready(Chair chair);
Bytes GameStart();
Bytes Deal(const HandState& hand, Chair viewer);
Bytes DealEnd();
Bytes CallTurn(Chair chair);
Bytes Called(Chair chair, BidAct act);
Bytes NobodyCalled();
Bytes ForcedCall(Chair chair);
Bytes RobTurn(Chair chair);
Bytes Robbed(Chair chair, BidAct act);
Bytes Landlord(Chair chair);
Bytes CardsShown(Chair chair, const CardSet& cards);
Bytes DoublingStart(const HandState& hand);
Bytes Doubled(Chair chair, DoubleAct act);
Bytes Task(const HandState& hand);
Bytes PlayTurn(Chair chair);
Bytes Played(Chair chair, PlayAct act, const Play& play);
Bytes TaskMet();
Bytes Balance(const Score& score);
Bytes PlayerLeft(Chair chair);
Bytes HandsRevealed(const HandState& hand);
Bytes GameEnd(EndReason reason);

// To the client, at any time.
Bytes Trustee(Chair chair, bool on);
Bytes Chat(int16_t playerId, int32_t soundId, std::string_view text);
Bytes Snapshot(const HandState& hand, Chair viewer);

// From the client.
enum class RequestKind : uint16_t {
    HallTrustee = MakeId(26, 2),
    Ready = MakeId(28, 2),
    Trustee = MakeId(54, 100),
    BaseInfoSeen = MakeId(54, 101),
    DealSeen = MakeId(100, 100),
    Call = MakeId(101, 100),
    Rob = MakeId(102, 100),
    Double = MakeId(103, 100),
    ShowCards = MakeId(104, 100),
    Play = MakeId(105, 100),
    Chat = MakeId(108, 100),
};

// Each kind fills the fields that it has. A kind that is not listed above has none.
struct Request {
    RequestKind kind{};
    uint8_t act = 0;  // For the trustee requests, non-zero for on.
    CardSet cards;
    int32_t soundId = 0;
    std::string text;
};

// Nothing for a message that is cut short or whose length field is wrong.
std::optional<Request> ReadRequest(common::ByteView bytes);

}  // namespace practice::message
