// The table messages that belong to the hall SDK: those with a main id below kFirstGameMainId. The sub id says
// whether a message concerns the game process or the users. All are packed and little-endian.
#pragma once

#include <algorithm>
#include <array>
#include <optional>
#include <type_traits>

#include "common/byte_reader.h"
#include "hall/api/game_command.h"
#include "hall/api/game_message.h"
#include "hall/api/users/player_detail.h"

namespace LxGame {

inline constexpr uint8_t kProcessSubId = 1;
inline constexpr uint8_t kUserSubId = 2;

enum class ProcessMessage : uint8_t {
    NotifyBaseInfo = 0,  // the game's own settings, which only the game reads
    BeginCountDown = 1,  // SdkValueMessage
    CancelCountDown = 2,
    GameStart = 5,
    GameEnd = 6,  // TCMD_NOTIFY_GAME_END
    TableClosed = 7,
    SdkBaseInfo = 10,     // SdkBaseInfoMessage
    ContinueRounds = 11,  // SdkValueMessage
    VersionReport = 27,   // SdkValueMessage, to the server
};

enum class UserMessage : uint8_t {
    Team = 1,             // TeamMessage
    ReplayUsers = 2,      // ReplayUsersMessage
    Trustee = 3,          // TrusteeMessage
    Ready = 4,            // ChairMessage
    Exit = 5,             // SdkValueMessage: the account number
    StatusChange = 6,     // StatusChangeMessage
    TrusteeRequest = 26,  // SdkValueMessage, to the server
    LookOnRequest = 27,   // SdkValueMessage, to the server
    ReadyRequest = 28,    // only the head, to the server
};

// Lists by chair have this many entries, however few chairs the table has.
inline constexpr size_t kSdkMaxChairs = 10;

#pragma pack(push, 1)
struct SdkValueMessage {
    TCMD_HEADER header;
    int32_t value = 0;
};

struct SdkBaseInfoMessage {
    TCMD_HEADER header;
    uint8_t unreadHead[4] = {};
    int32_t continueRounds = 0;
    int32_t sceneId = 0;
    int32_t serverTime = 0;  // seconds since the epoch
    uint8_t unreadMiddle[8] = {};
    uint8_t roomType = 0;
    uint8_t maxPlayers = 0;
    uint8_t minPlayers = 0;
    uint8_t unreadByte = 0;
    uint8_t offline[kSdkMaxChairs] = {};
    uint8_t trustee[kSdkMaxChairs] = {};
    int32_t upperLimit = 0;
    int32_t lowerLimit = 0;
    int32_t ticket = 0;
    uint8_t unreadTail[16] = {};
};

struct TeamMessage {
    TCMD_HEADER header;
    int32_t team = 0;
    int16_t chair = 0;
    uint8_t unread[2] = {};
};

struct ReplayUsersMessage {
    TCMD_HEADER header;
    int16_t count = 0;
    char nickNames[kSdkMaxChairs][kNickNameSize] = {};
    int8_t chairs[kSdkMaxChairs] = {};
    int16_t playerIds[kSdkMaxChairs] = {};
    uint32_t uins[kSdkMaxChairs] = {};
};

struct TrusteeMessage {
    TCMD_HEADER header;
    int8_t chair = 0;
    int32_t status = 0;
};

struct ChairMessage {
    TCMD_HEADER header;
    int8_t chair = 0;
};

struct StatusChangeMessage {
    TCMD_HEADER header;
    int16_t standerByCount = 0;
    int16_t seatedCount = 0;
    int8_t seatedChairs[kSdkMaxChairs] = {};
    int8_t standerByChairs[kSdkMaxChairs] = {};
};
#pragma pack(pop)

static_assert(sizeof(SdkValueMessage) == 10 && sizeof(SdkBaseInfoMessage) == 82 && sizeof(TeamMessage) == 14);
static_assert(sizeof(ReplayUsersMessage) == 478 && sizeof(TrusteeMessage) == 11 && sizeof(ChairMessage) == 7);
static_assert(sizeof(StatusChangeMessage) == 30);

// The record at the start of `bytes`, with zeros for what they lack.
template <common::Record Record>
Record ReadPaddedRecord(MsgBytes bytes) {
    std::array<uint8_t, sizeof(Record)> padded{};
    std::copy_n(bytes.begin(), std::min(bytes.size(), padded.size()), padded.begin());
    return *common::ReadRecord<Record>(padded);
}

// The data area of a hall command record, as far as it is there.
inline MsgBytes CommandData(MsgBytes record) {
    return record.subspan(std::min(record.size(), offsetof(tagCmdMessageToGame, data)));
}

template <class Id>
constexpr uint8_t kSubIdOf = std::is_same_v<Id, ProcessMessage> ? kProcessSubId : kUserSubId;

// The main id of a message, if it is one of the family that Id lists.
template <class Id>
std::optional<Id> SdkMessageId(MsgBytes message) {
    const auto header = ReadPaddedRecord<TCMD_HEADER>(message);
    if (header.subId != kSubIdOf<Id>) return std::nullopt;
    return Id{header.mainId};
}

template <class Id>
SdkValueMessage MakeSdkValueMessage(Id id, int32_t value) {
    return {{static_cast<uint8_t>(id), kSubIdOf<Id>, sizeof(SdkValueMessage)}, value};
}

}  // namespace LxGame
