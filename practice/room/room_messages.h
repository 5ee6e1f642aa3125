// The bodies that the room server sends: its longer answers, its room events, and the wrapping of the game's messages.
#pragma once

#include "practice/accounts/account.h"
#include "practice/net/packet.h"
#include "practice/table/hand_state.h"

namespace practice {

inline constexpr int16_t kNoTable = -1;

enum class PlayerStatus : uint8_t { Standing = 1, Seated, Ready, Playing };

// A player, and where he is.
struct Presence {
    const Account& account;
    int16_t playerId;
    int16_t tableId = kNoTable;
    Chair chair = kNoChair;
    PlayerStatus status = PlayerStatus::Standing;
};

enum class RoomEvent : uint8_t {
    Enter = 1,
    SitDown = 3,
    Ready = 5,
    GameStart = 9,
    GameEnd = 10,
    ScoreChange = 11,
    Kick = 13,
};

// From 1000 up, a reason is one of the game's own.
enum class KickReason : int16_t { Unspecified = 0, TimeOut = 2, ByGame = 1000 };

namespace room_message {

Body Login(int16_t result, int16_t playerId);
Body Entered(int16_t result);
Body Synchronized(int16_t result, const Presence& self);
Body Seated(int16_t roomId, const Presence& self);
Body SitDownRefused(int16_t result);
Body Replay(int16_t roomId, const Presence& self, std::span<const Presence> players);

Body Event(int16_t roomId, int32_t sequence, RoomEvent event, const Presence& actor);
Body Kick(int16_t roomId, int32_t sequence, const Presence& victim, KickReason reason);
Body KickRefused(int16_t result, int16_t targetId);
Body TableEvent(int16_t roomId, common::ByteView gameMessage);
Body Talk(int16_t playerId, common::ByteView line);

}  // namespace room_message
}  // namespace practice
