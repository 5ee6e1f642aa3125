// Where the hand stands: the part that the server sends, and what the client keeps beside it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "game/cards/card_hand.h"
#include "game/round/records/acts.h"
#include "game/round/records/chairs.h"
#include "game/round/records/game_config.h"

namespace KT4PDDZ_NAMESPACE {

#pragma pack(push, 1)
struct STRUCT_GAMESTATUS_COMM {
    GamePhase phase = GamePhase::None;
    uint8_t bombs = 0;  // of four to seven cards
    uint8_t eightCardBombs = 0;
    uint8_t jokerBombs = 0;
    Chair landlordChair = kNoChair;
    Chair callerChair = kNoChair;
    Chair turnedCardChair = kNoChair;
    CardByte turnedCard = 0;  // the one card of the deal that everybody sees
    ENM_MINGPAI_STATUS showCards = ENM_MINGPAI_STATUS::None;
    STRUCT_CARD_SET bottomCards;
    Chair chairToBeat = kNoChair;  // whose play leads the trick; none when the next player leads
    Chair turnChair = kNoChair;

    // While calling and robbing, the last two fields have other meanings.
    Chair& BidderChair() { return chairToBeat; }
    Chair& CandidateChair() { return turnChair; }  // the caller, then each robber

    void EnterPhase(GamePhase next) {
        phase = next;
        chairToBeat = turnChair = kNoChair;
    }
};

// The task of winning with a certain last hand.
struct STRUCT_OTHER_STATUS_COMM {
    uint8_t completed = 0;
    uint8_t taskType = 0;  // 0 for none
    STRUCT_MATH_OPR reward;
    uint8_t serverValue[4] = {};
    uint8_t announced = 0;
    uint8_t reserved[3] = {};
};
#pragma pack(pop)

static_assert(sizeof(STRUCT_GAMESTATUS_COMM) == 45 && offsetof(STRUCT_GAMESTATUS_COMM, chairToBeat) == 43);
static_assert(sizeof(STRUCT_OTHER_STATUS_COMM) == 18 && offsetof(STRUCT_OTHER_STATUS_COMM, announced) == 14);

struct STRUCT_GAMESTATUS_CLIENT : STRUCT_GAMESTATUS_COMM {
    STRUCT_OTHER_STATUS_COMM lastHandTask;
    std::vector<STRUCT_CARD_HAND> hints;
    size_t nextHint = 0;
    LxGame::SortMode sortMode = LxGame::SortMode::ByLevel;

    STRUCT_GAMESTATUS_COMM& Common() { return *this; }
    void InitGameStatusClient() { *this = STRUCT_GAMESTATUS_CLIENT{}; }
};

}  // namespace KT4PDDZ_NAMESPACE
