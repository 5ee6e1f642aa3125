// What the game sends to the table server.
#pragma once

#include "game/round/messages/phase_messages.h"

namespace KT4PDDZ_NAMESPACE {

inline constexpr size_t kMaxChatTextBytes = 512;

enum class Presence : uint8_t { Paused = 11, Resumed = 12 };

#pragma pack(push, 1)
template <MainId Main, uint8_t Sub, class Value>
struct ValueRequest {
    LxGame::TCMD_HEADER header = HeadOf(Main, Sub);
    Value value{};
};

using TCMD_SDK_CS_READY = BareMessage<MainId::ReadyDuringPlay, 2>;
using TCMD_COMM_CS_TRUSTEE = ValueRequest<MainId::Common, 100, bool>;
using TCMD_COMM_CS_BASEINFO_ACK = BareMessage<MainId::Common, 101>;
using TCMD_DEAL_CS_END = BareMessage<MainId::Deal, 100>;
using TCMD_CALL_CS_ACT_REQUEST = ValueRequest<MainId::Call, 100, ENM_CALL_ACT>;
using TCMD_ROB_CS_ACT_REQUEST = ValueRequest<MainId::Rob, 100, ENM_ROB_ACT>;
using TCMD_RISE_CS_ACT_REQUEST = ValueRequest<MainId::Rise, 100, ENM_RISE_ACT>;
using TCMD_MINGPAI_CS_REQUEST = BareMessage<MainId::ShowCards, 100>;
using TCMD_OTHERLOGIC_CS_CHANGE_TABLE = BareMessage<MainId::Other, 101>;
using TCMD_OTHERLOGIC_CS_JUMP_ANSWER = ValueRequest<MainId::Other, 102, bool>;

struct TCMD_GIVECARD_CS_ACT_REQUEST {
    LxGame::TCMD_HEADER header = HeadOf(MainId::GiveCard, 100);
    ENM_GIVECARD_ACT act = ENM_GIVECARD_ACT::None;
    uint8_t reserved[16] = {};
    STRUCT_CARD_HAND hand;

    // Only the card bytes in use travel.
    size_t WireLength() const { return sizeof *this - kMaxHandCards + hand.cards.Cards().size(); }
};

// The app went to the background or came back. Shaped like a play request without cards.
struct TCMD_PRESENCE_CS_NOTICE {
    LxGame::TCMD_HEADER header = HeadOf(MainId::Presence, 100);
    Presence presence = Presence::Resumed;
    uint8_t reserved[21] = {};
};

// Followed by as many zero bytes as the text is long.
struct TCMD_SOUND_CS_REQUEST {
    LxGame::TCMD_HEADER header = HeadOf(MainId::Chat, 100);
    int32_t soundId = 0;
    char text[kMaxChatTextBytes + 1] = {};
};
#pragma pack(pop)

static_assert(sizeof(TCMD_COMM_CS_TRUSTEE) == 7 && sizeof(TCMD_CALL_CS_ACT_REQUEST) == 7);
static_assert(sizeof(TCMD_GIVECARD_CS_ACT_REQUEST) == 61 && sizeof(TCMD_PRESENCE_CS_NOTICE) == 28);
static_assert(sizeof(TCMD_SOUND_CS_REQUEST) == 523);

}  // namespace KT4PDDZ_NAMESPACE
