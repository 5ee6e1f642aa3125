// A played hand: its type and its cards, in the compact form that travels and the working form of the rules.
#pragma once

#include <cstdint>
#include <type_traits>

#include "game/cards/cards_set.h"
#include "game/cards/compact_card_set.h"

namespace KT4PDDZ_NAMESPACE {

enum class ENM_HAND_TYPE : std::int32_t {
    Invalid = 0,  // Also the empty hand of a pass.
    Single = 1,
    Straight = 2,  // Five or more consecutive levels.
    Pair = 3,
    PairSequence = 4,  // Three or more consecutive pairs.
    Triple = 5,
    TripleSequence = 6,  // Two or more consecutive triples.
    TripleWithPair = 7,
    TripleSequenceWithPairs = 8,  // As many pairs as triples.
    Bomb = 9,                     // Four to eight cards of one level.
    JokerBomb = 10,               // All four jokers.
};

struct STRUCT_CARD_HAND_CLASS;

#pragma pack(push, 1)
struct STRUCT_CARD_HAND {
    ENM_HAND_TYPE type = ENM_HAND_TYPE::Invalid;
    STRUCT_CARD_SET cards;

    void InitCardHand() { *this = STRUCT_CARD_HAND{}; }
    void SetValHand(ENM_HAND_TYPE handType, const STRUCT_CARD_SET& handCards);
    void SetValHand(ENM_HAND_TYPE handType, const LxGame::CCardsSet& handCards);
    STRUCT_CARD_HAND& operator=(const STRUCT_CARD_HAND_CLASS& hand);
};
#pragma pack(pop)
static_assert(sizeof(STRUCT_CARD_HAND) == 38 && std::is_trivially_copyable_v<STRUCT_CARD_HAND>);

struct STRUCT_CARD_HAND_CLASS {
    ENM_HAND_TYPE type = ENM_HAND_TYPE::Invalid;
    LxGame::CCardsSet cards;

    STRUCT_CARD_HAND_CLASS& operator=(const STRUCT_CARD_HAND& hand);
};

}  // namespace KT4PDDZ_NAMESPACE
