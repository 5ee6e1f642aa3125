/*
 * Lays out the bodies that the room server sends to a player at a table or on the way to one.
 * Shared writers put down the parts that recur: WriteDetail describes a player, with his counters
 * and reserve inside it, and EventHead begins the room events and kicks. Where a player is comes
 * from the Presence passed in, so the caller must bring it up to date before building a message.
 * Fields have no names on the wire, and a change in a shared writer reaches each body that uses
 * it.
 */
#include "practice/room/room_messages.h"

namespace practice::room_message {
namespace {

constexpr int16_t kOk = 0;
constexpr int16_t kOne = 1;  // The count of a list that we never fill further.

// The client sits down only in a room whose guide text has this key: a scene room.
constexpr std::string_view kSceneRoomGuide = "49:1";

// Five 32-bit numbers, 20 bytes, both in a player's detail and in a score change.
void WriteCounters(Body& out, const Account& account) {
    constexpr int32_t kMoney = 0, kDraws = 0;
    out.I32(account.points).I32(kMoney).I32(account.wins).I32(account.losses).I32(kDraws);
}

void WriteReserve(Body& out, const Account& account) {
    // The length counts what follows it: 6 zero bytes, 1 flag and 8 bytes of beans make 15.
    constexpr uint8_t kVersion = 1, kLength = 15, kHasBeans = 1;
    constexpr size_t kBytesBeforeBeans = 6;
    out.U8(kVersion).U8(kLength).Zeros(kBytesBeforeBeans).U8(kHasBeans).I64(account.beans);
}

void WriteDetail(Body& out, const Presence& player) {
    constexpr uint8_t kFace = 0, kOfflineRate = 0;
    constexpr size_t kAgeAndIdentityBytes = 8;  // And a spare word.
    constexpr size_t kBytesBeforeWinRate = 5;
    const Account& account = player.account;
    out.U32(account.uin).I16(player.playerId);
    out.String(account.nickname).U8(kFace).U8(account.male ? 'M' : 'F').Zeros(kAgeAndIdentityBytes);
    // Table, chair and status are those of the Presence, so a player who is not seated goes out
    // with kNoTable and kNoChair.
    out.I16(player.tableId).U8(player.chair).U8(static_cast<uint8_t>(player.status));
    out.Zeros(kBytesBeforeWinRate).U8(account.WinPercent()).U8(kOfflineRate);
    WriteCounters(out, account);
    WriteReserve(out, account);
}

Body EventHead(int16_t roomId, int32_t sequence, RoomEvent event, const Presence& actor, common::ByteView other = {}) {
    Body out;
    out.I16(roomId).I16(kOne).I32(sequence).I16(actor.playerId).I16(actor.tableId).U8(actor.chair);
    // The length covers only the bytes of other, and is 0 without them. What Event appends
    // afterwards is not counted in it.
    out.U8(static_cast<uint8_t>(event)).U16(other.size()).Put(other);
    return out;
}

}  // namespace

Body Login(int16_t result, int16_t playerId) {
    constexpr size_t kSpareBytes = 6;
    Body out;
    out.I16(result).I16(playerId).Zeros(kSpareBytes);
    return out;
}

Body Entered(int16_t result) {
    Body out;
    out.I16(result).I32(0);
    out.String(kSceneRoomGuide).String("");
    return out;
}

Body Synchronized(int16_t result, const Presence& self) {
    constexpr size_t kBytesBeforePlayers = 18;  // Spare values and two empty lists.
    Body out;
    // The list of players holds one entry, the asker himself, even when he is at a table with
    // others.
    out.I16(result).Zeros(kBytesBeforePlayers).I16(kOne);
    WriteDetail(out, self);
    return out;
}

Body Seated(int16_t roomId, const Presence& self) {
    constexpr size_t kBytesBeforeIds = 20;  // Six empty texts, two spare values and an empty list.
    Body out;
    // The server's id goes before the room's, as in Replay, and is the same kRoomServerId that the
    // access proxy names to the client.
    out.I16(kOk).I16(self.tableId).U8(self.chair).Zeros(kBytesBeforeIds).I16(kRoomServerId).I16(roomId);
    return out;
}

// A refusal names no seat. The blocks after the texts are left out, as the client reads only those that come.
Body SitDownRefused(int16_t result) {
    Body out;
    out.I16(result).I16(kNoTable).U8(kNoChair);
    out.String("").String("").String("");
    return out;
}

Body Replay(int16_t roomId, const Presence& self, std::span<const Presence> players) {
    constexpr size_t kEmptyRegionBytes = 2;
    Body out;
    // The count must equal the number of details written next, as the client has no other sign of
    // where they end.
    out.I16(kOk).I16(kRoomServerId).I16(roomId).I16(self.tableId).I16(0).U8(self.chair).I16(players.size());
    for (const Presence& player : players) WriteDetail(out, player);
    // One empty region for each player, after all the details: three players give 6 bytes.
    out.Zeros(kEmptyRegionBytes * players.size());
    return out;
}

Body Event(int16_t roomId, int32_t sequence, RoomEvent event, const Presence& actor) {
    constexpr uint8_t kEscapeRate = 0;
    Body out = EventHead(roomId, sequence, event, actor);
    // Only entering and a change of score carry more than the head. For the others, such as
    // SitDown or Ready, the actor's id, table and chair say it all.
    if (event == RoomEvent::Enter) WriteDetail(out, actor);
    if (event == RoomEvent::ScoreChange) {
        WriteCounters(out, actor.account);
        out.U8(kEscapeRate).U8(actor.account.WinPercent());
        WriteReserve(out, actor.account);
    }
    return out;
}

Body Kick(int16_t roomId, int32_t sequence, const Presence& victim, KickReason reason) {
    constexpr int16_t kByServer = -1;
    constexpr uint8_t kNoText = 0;
    Body cause;
    cause.I16(kByServer).I16(static_cast<int16_t>(reason)).U8(kNoText);
    // The victim stands in the actor's place in the head, while the server shows as the one who
    // kicks, by the -1 in the cause. The cause is 2 + 2 + 1 = 5 bytes and is counted in the head's
    // length.
    return EventHead(roomId, sequence, RoomEvent::Kick, victim, cause.View());
}

// An empty text lets the client show its own text for the result.
Body KickRefused(int16_t result, int16_t targetId) {
    Body out;
    out.I16(result).I16(targetId);
    out.String("");
    return out;
}

Body TableEvent(int16_t roomId, common::ByteView gameMessage) {
    constexpr int32_t kTag = 0, kGameMessageKind = 0;
    Body out;
    // The length takes in the 4 bytes of the kind as well as the message, so a game message of 10
    // bytes is announced as 14.
    out.I16(roomId).I16(kOne).I32(kTag).U16(sizeof kGameMessageKind + gameMessage.size());
    out.I32(kGameMessageKind).Put(gameMessage);
    return out;
}

Body Talk(int16_t playerId, common::ByteView line) {
    Body out;
    // The line is passed on as the bytes that came, behind a 16-bit length and with no change of
    // encoding.
    out.I16(0).I16(kOne).I16(playerId).I16(0).U16(line.size()).Put(line);
    return out;
}

}  // namespace practice::room_message
