// The fixed block in which every hall command reaches the game, and the records that its data area carries.
// All of it is in host byte order.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <type_traits>

namespace LxGame {

// Each line names the block's value and its data. Codes marked "never sent" are only routed by the message channel.
enum class GameCommand : uint8_t {
    LocalSeat = 1,              // 0; LocalSeatData
    PlayerEnter = 2,            // 0; TPlayerDetail, followed by zeros
    PlayerExit = 3,             // account; KickData after a kick by another player
    PlayerOffline = 4,          // account
    PlayerReplay = 5,           // account: an offline player came back
    LobbyNotice = 6,            // never sent
    Text = 7,                   // never sent; a text
    LocalKicked = 8,            // 0
    KickedByUser = 9,           // account; a 32-bit word
    Canceled = 10,              // never sent
    RoomLeft = 11,              // 0; an empty text
    ShowText = 12,              // a ShowTextKind; the text
    UpdateRelation = 13,        // never sent; account; the 32-bit identity
    PlayerReady = 14,           // account
    ConnectionTest = 15,        // never sent
    UpdateScore = 17,           // account; TPlayerDetail, with a data length of 0
    KickedByServer = 20,        // account; the 16-bit result id
    LobbyRequest = 21,          // never sent
    MyDetail = 25,              // 0; tagMyDetailInfo
    RoomType = 26,              // 0; RoomTypeData
    SitDownResult = 28,         // 0; the 16-bit result
    SitMatchTime = 30,          // 0; the 32-bit time
    CustomFace = 33,            // never sent
    RoomHideInfo = 42,          // never sent
    PurpleMessage = 49,         // 0; the payload of the table event
    RoomChange = 53,            // never sent; the state of a change of room, one byte
    ShowInfo = 72,              // 0; the 32-bit hide property
    FamilyInfo = 113,           // never sent
    ClientRequestAnswer = 114,  // never sent
    LobbyExtension = 120,       // never sent
    ItemMessage = 127,          // the caller's value and bytes
    DanInfo = 146,              // 0; SSC_NOTIFY_PLAYERDANINFO
    EcsysChanged = 168,         // 0; the 64-bit amount
    OtherEcsysChanged = 169,    // 0; OtherEcsysData
};

// The value of a GameCommand::ShowText block.
enum ShowTextKind : uint32_t {
    kShowTextKickReason = 9,
    kShowTextNotice = 48,
};

struct tagCmdMessageToGame {
    static constexpr size_t kDataCapacity = 1200;

    GameCommand command{};
    uint8_t padding[3]{};
    uint32_t value = 0;
    int32_t dataLength = 0;
    unsigned char data[kDataCapacity]{};

    // Copies a record out of the start of the data area.
    template <class Record>
    Record DataAs() const {
        static_assert(std::is_trivially_copyable_v<Record> && sizeof(Record) <= kDataCapacity);
        Record record;
        std::memcpy(&record, data, sizeof record);
        return record;
    }

    // Copies a record to the start of the data area and makes its size the data length.
    template <class Record>
    void SetData(const Record& record) {
        static_assert(std::is_trivially_copyable_v<Record> && sizeof(Record) <= kDataCapacity);
        std::memcpy(data, &record, sizeof record);
        dataLength = sizeof record;
    }

    // The same for a run of bytes, cut to fit.
    void SetBytes(std::span<const uint8_t> bytes) {
        dataLength = static_cast<int32_t>(std::min(bytes.size(), kDataCapacity));
        std::copy_n(bytes.begin(), dataLength, data);
    }

    const unsigned char* Bytes() const { return reinterpret_cast<const unsigned char*>(this); }
};
static_assert(sizeof(tagCmdMessageToGame) == 1212 && offsetof(tagCmdMessageToGame, data) == 12);

struct LocalSeatData {
    uint32_t uin = 0;
    int32_t seat = 0;
};
static_assert(sizeof(LocalSeatData) == 8);

struct KickData {
    uint32_t kickerUin = 0;
    uint32_t victimUin = 0;
};
static_assert(sizeof(KickData) == 8);

// The hall always announces these two values.
struct RoomTypeData {
    int32_t type = 0;
    int32_t parameter = 60;
};
static_assert(sizeof(RoomTypeData) == 8);

struct OtherEcsysData {
    int64_t amount = 0;
    int32_t playerId = 0;
    int32_t seat = 0;
};
static_assert(sizeof(OtherEcsysData) == 16);

// The local player's own detail, with the credentials of the session.
struct tagMyDetailInfo {
    uint32_t uin = 0;
    char nickName[40]{};
    int32_t gender = 0;
    int32_t age = 0;
    int32_t faceId = 0;
    uint16_t sessionKeyLength = 0;
    unsigned char sessionKey[128]{};
    uint16_t signatureLength = 0;
    unsigned char signature[128]{};
    uint32_t identity = 0;
    unsigned char reserved[16]{};
};
static_assert(sizeof(tagMyDetailInfo) == 336 && offsetof(tagMyDetailInfo, identity) == 316);

// A player's dan (rank) record.
struct SSC_NOTIFY_PLAYERDANINFO {
    uint32_t uin = 0;
    int8_t changeTrend = 0;
    uint8_t padding = 0;
    int16_t level = 0;
    int32_t levelWins = 0;
    int32_t levelLosses = 0;
    int32_t levelDraws = 0;
    int32_t totalWins = 0;
    int32_t totalLosses = 0;
    int32_t totalDraws = 0;
};
static_assert(sizeof(SSC_NOTIFY_PLAYERDANINFO) == 32);

}  // namespace LxGame
