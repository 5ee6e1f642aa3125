// One seat of the table: the part that the server sends, and what the client keeps beside it.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "game/cards/card_hand.h"
#include "game/round/records/acts.h"
#include "game/round/records/chairs.h"

namespace KT4PDDZ_NAMESPACE {

#pragma pack(push, 1)
struct SeatActs {
    ENM_CALL_ACT call = ENM_CALL_ACT::None;
    ENM_ROB_ACT rob = ENM_ROB_ACT::None;
    ENM_RISE_ACT rise = ENM_RISE_ACT::None;
    uint8_t showCards = 0;
    ENM_GIVECARD_ACT giveCard = ENM_GIVECARD_ACT::None;  // of the seat's current turn
};

struct STRUCT_PLAYERINFO_COMM {
    uint32_t uin = 0;
    int16_t playerId = -1;
    Chair chair = kNoChair;
    SeatActs acts;
    Chair riseBlocker = kNoChair;  // the chair on whose account this seat may not double
    uint8_t timeOuts = 0;
    STRUCT_CARD_HAND lastHand;  // empty after a pass
    STRUCT_CARD_SET handCards;  // cards that the client does not know are 0

    bool MayDouble() const { return !IsSeat(riseBlocker); }
};
#pragma pack(pop)

static_assert(sizeof(STRUCT_PLAYERINFO_COMM) == 86);
static_assert(offsetof(STRUCT_PLAYERINFO_COMM, lastHand) == 14 && offsetof(STRUCT_PLAYERINFO_COMM, handCards) == 52);

struct alignas(uint32_t) STRUCT_PLAYERINFO_CLIENT : STRUCT_PLAYERINFO_COMM {
    ViewChair viewChair = kNoChair;
    ENM_GIVECARD_ACT lastAct = ENM_GIVECARD_ACT::None;  // what the table shows; cleared with the trick
    ENM_GIVECARD_ACT actAtTurnStart = ENM_GIVECARD_ACT::None;
    STRUCT_CARD_HAND previousHand;  // what the seat played in its previous turn
    bool hasPlayed = false;
    STRUCT_CARD_SET lastPlay;  // outlasts a pass, unlike lastHand

    STRUCT_PLAYERINFO_COMM& Common() { return *this; }
    void InitPlayerInfoClient() { *this = STRUCT_PLAYERINFO_CLIENT{}; }

    // Forgets the hand and keeps who sits here.
    void ResetForDeal() {
        STRUCT_PLAYERINFO_CLIENT fresh;
        fresh.uin = uin;
        fresh.playerId = playerId;
        fresh.chair = chair;
        fresh.viewChair = viewChair;
        *this = fresh;
    }
};

using SeatsByChair = std::array<const STRUCT_PLAYERINFO_CLIENT*, kSeatCount>;

}  // namespace KT4PDDZ_NAMESPACE
