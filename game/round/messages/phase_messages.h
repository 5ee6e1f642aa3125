// The server's messages that move a hand through its phases.
#pragma once

#include <string>

#include "game/round/messages/game_message.h"
#include "game/round/records/game_status.h"

namespace KT4PDDZ_NAMESPACE {

#pragma pack(push, 1)
template <MainId Main, uint8_t Sub>
struct BareMessage {
    LxGame::TCMD_HEADER header = HeadOf(Main, Sub);
};

template <MainId Main, uint8_t Sub>
struct ChairNotice {
    LxGame::TCMD_HEADER header = HeadOf(Main, Sub);
    Chair chair = kNoChair;
};

template <MainId Main, class Act>
struct BidNotice {
    LxGame::TCMD_HEADER header = HeadOf(Main, 1);
    Chair chair = kNoChair;
    Act act = Act::None;
};

// Followed by the bottom cards and then the carried cards, chair by chair.
struct TCMD_DEAL_SC_START {
    LxGame::TCMD_HEADER header = HeadOf(MainId::Deal, 0);
    uint8_t handCounts[kSeatCount] = {};
    uint8_t carriedCounts[kSeatCount] = {};  // fewer than the hand holds when its cards are hidden
    uint8_t bottomCount = 0;
    Chair turnedCardChair = kNoChair;
    CardByte turnedCard = 0;
    uint8_t reserved[16] = {};
};
using TCMD_DEAL_SC_END = BareMessage<MainId::Deal, 1>;

using TCMD_CALL_SC_TURN = ChairNotice<MainId::Call, 0>;
using TCMD_CALL_SC_ACT = BidNotice<MainId::Call, ENM_CALL_ACT>;
using TCMD_CALL_SC_NOBODY_CALLED = BareMessage<MainId::Call, 2>;
using TCMD_CALL_SC_FORCED = ChairNotice<MainId::Call, 3>;

using TCMD_ROB_SC_TURN = ChairNotice<MainId::Rob, 0>;
using TCMD_ROB_SC_ACT = BidNotice<MainId::Rob, ENM_ROB_ACT>;

struct TCMD_RISE_SC_START {
    LxGame::TCMD_HEADER header = HeadOf(MainId::Rise, 0);
    Chair riseBlockers[kSeatCount] = {};  // see STRUCT_PLAYERINFO_COMM::riseBlocker
};
using TCMD_RISE_SC_ACT = BidNotice<MainId::Rise, ENM_RISE_ACT>;

// Followed by the cards.
struct TCMD_MINGPAI_SC_SHOW {
    LxGame::TCMD_HEADER header = HeadOf(MainId::ShowCards, 0);
    Chair chair = kNoChair;
    uint8_t count = 0;
};

using TCMD_GIVECARD_SC_TURN = ChairNotice<MainId::GiveCard, 0>;

// Followed by the cards.
struct TCMD_GIVECARD_SC_ACT {
    LxGame::TCMD_HEADER header = HeadOf(MainId::GiveCard, 1);
    Chair chair = kNoChair;
    ENM_GIVECARD_ACT act = ENM_GIVECARD_ACT::None;
    uint8_t reserved[16] = {};
    ENM_HAND_TYPE handType = ENM_HAND_TYPE::Invalid;
    uint8_t count = 0;
};

struct TCMD_OTHERLOGIC_SC_LASTHANDTASK_STATUS {
    LxGame::TCMD_HEADER header = HeadOf(MainId::Other, 0);
    STRUCT_OTHER_STATUS_COMM task;
};
using TCMD_OTHERLOGIC_SC_LASTHANDTASK_COMPLETE = BareMessage<MainId::Other, 1>;

struct TCMD_BALANCE_SC_NORMALEND {
    LxGame::TCMD_HEADER header = HeadOf(MainId::Balance, 0);
    uint8_t serverFigures[52] = {};
    uint8_t landlordWon = 0;  // 1 or 0
    uint8_t reserved[4] = {};
    int64_t results[kSeatCount] = {};  // beans won or lost, by chair

    int64_t ResultOf(Chair chair) const { return IsSeat(chair) ? results[chair] : 0; }
};

// Followed by a text and its terminating zero.
struct UserExitHead {
    LxGame::TCMD_HEADER header = HeadOf(MainId::Balance, 1);
    Chair chair = kNoChair;
    uint8_t reserved[36] = {};
};
#pragma pack(pop)

// A player left in the middle of the hand.
struct TCMD_BALANCE_SC_USEREXIT {
    Chair chair = kNoChair;
    std::string text;  // GBK; a backslash and an n stand for a line break
};

static_assert(sizeof(TCMD_DEAL_SC_START) == 33 && sizeof(TCMD_DEAL_SC_END) == 6);
static_assert(sizeof(TCMD_CALL_SC_TURN) == 7 && sizeof(TCMD_CALL_SC_ACT) == 8 && sizeof(TCMD_RISE_SC_START) == 10);
static_assert(sizeof(TCMD_MINGPAI_SC_SHOW) == 8 && sizeof(TCMD_GIVECARD_SC_ACT) == 29);
static_assert(sizeof(TCMD_OTHERLOGIC_SC_LASTHANDTASK_STATUS) == 24);
static_assert(sizeof(TCMD_BALANCE_SC_NORMALEND) == 95 && sizeof(UserExitHead) == 43);

}  // namespace KT4PDDZ_NAMESPACE
