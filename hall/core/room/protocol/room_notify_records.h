// What the room server pushes to the client, decoded. Texts are GBK; a block lives only while it is being fired.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "hall/core/table/players/player_detail.h"

namespace LxGame {

enum class RoomEventId : uint8_t {
    Null = 0,
    UserEnter = 1,
    UserLeave = 2,
    SitDown = 3,
    StandUp = 4,
    Ready = 5,
    GameStart = 9,
    GameEnd = 10,
    ScoreChange = 11,
    NetSpeedChange = 12,
    Kicked = 13,
    Offline = 16,
    RoleChange = 18,
    TableRecord = 48,
    GameEvents = 51,
    TableMessages = 52,
    MissionTitleChange = 53,
    SceneUserEnter = 54,
    EnterMatch = 64,
    MatchInfoChange = 66,
    Wrapped = 80,  // the real id and the length of the event's data follow
    CompeteKeyEnd = 96,
    CompeteKeyStart = 97,
    OtherEcsysChange = 114,
};

struct ScoreChange {
    PlayerScore score;
    uint8_t escapeRate = 0;
    uint8_t winRate = 0;
    uint8_t reserveVersion = 0;
    uint8_t reserveLength = 0;
    // Still in its network form, which depends on whether the player is an administrator.
    std::vector<uint8_t> rawReserve;
};

struct tagKickPlayerReason {
    std::string text;
};

struct tagChatTableInfo {
    int32_t owner = 0;
    std::array<int16_t, 3> ids{};
    std::array<std::string, 4> texts;
    int16_t capacity = 0;
    std::array<uint8_t, 5> options{};
};

// The data of a mission-title event (words only) and of the compete-key events.
struct RoomEventValues {
    std::array<int16_t, 2> words{};
    std::array<int32_t, 2> values{};
};

struct EcsysChange {
    int64_t amount = 0;
    int32_t cubeId = 0;
    int32_t type = 0;
};

struct tagRoomEvent {
    static constexpr size_t kOtherInfoCapacity = 16;

    int32_t sequence = 0;
    int16_t playerId = 0;
    int16_t tableId = 0;
    uint8_t seat = 0;
    RoomEventId id = RoomEventId::Null;
    std::array<uint8_t, kOtherInfoCapacity> otherInfo{};  // zero beyond what was sent
    std::variant<std::monostate, tagPlayerDetail, ScoreChange, tagKickPlayerReason, tagChatTableInfo, RoomEventValues,
                 EcsysChange>
        data{};

    // The event's data, or an empty record when it carries none of that type.
    template <class Record>
    Record DataAs() const {
        const Record* record = std::get_if<Record>(&data);
        return record ? *record : Record{};
    }

    // The other information of a net-speed event.
    uint8_t NetSpeed() const { return otherInfo[1]; }

    // The other information of a kick. The kicker is kNoPlayerId when the server kicked; only then is there a result.
    int16_t KickerId() const { return OtherInfoWord(0); }
    int16_t KickResult() const { return OtherInfoWord(2); }
    bool HasKickReason() const { return (otherInfo[4] & 1) != 0; }

    int16_t OtherInfoWord(size_t at) const { return static_cast<int16_t>(otherInfo[at] << 8 | otherInfo[at + 1]); }
};

struct tagNotifyRoomEventsParam {
    int16_t roomId = 0;
    std::vector<tagRoomEvent> events;
};

struct tagRegionPlayerInfo {
    std::array<int32_t, 2> ids{};
    std::string name;
    uint16_t flags = 0;
    // The rest is sent only when both low flag bits are set.
    int32_t area = 0;
    int16_t district = 0;
    std::array<uint8_t, 2> marks{};
    uint8_t lastMark = 0;
};

struct tagRoomExtendEvent {
    static constexpr uint8_t kRegionKind = 50;

    int32_t sequence = 0;
    uint8_t kind = 0;
    bool hasRegion = false;
    tagRegionPlayerInfo region{};
};

struct tagNotifyRoomExtendEventsParam {
    int16_t roomId = 0;
    std::vector<tagRoomExtendEvent> events;
};

struct TableGameEvent {
    int32_t sequence = 0;
    std::vector<uint8_t> bytes;  // a little-endian 32-bit kind, then the payload
};

struct tagNotifyGameEventParam {
    static constexpr size_t kMaxEvents = 4;

    int16_t roomId = 0;  // the real room
    std::vector<TableGameEvent> events;
};

struct NotifyMessage {
    static constexpr uint16_t kHasSenderName = 1;

    int16_t senderId = 0;
    int16_t target = 0;
    std::vector<uint8_t> bytes;  // a chat head, then the text
    uint16_t flags = 0;
    std::string senderName;
};

struct tagNotifyTableMessageParam {
    int16_t tableId = 0;
    std::vector<NotifyMessage> messages;
};

struct tagNotifyRoomMessageParam {
    std::vector<NotifyMessage> messages;
};

struct tagSystemMessage {
    std::vector<uint8_t> text;
};

struct tagNotifyLeaveRealRoom {
    uint32_t uin = 0;
    std::array<int16_t, 2> ids{};
};

struct tagNotifyUpdateGameAvatarParam {
    uint32_t uin = 0;
    int16_t playerId = 0;
    std::vector<uint8_t> avatar;
    int16_t hasValues = 0;
    std::array<int32_t, 2> values{};
    int32_t trailer = 0;
};

struct tagNotifyGameAvatarEventItem {
    struct Item {
        std::array<int32_t, 2> values{};
        std::string name;
    };

    uint32_t uin = 0;
    int16_t playerId = 0;
    std::vector<Item> items;
    std::vector<std::array<int32_t, 2>> pairs;
    int32_t trailer = 0;
};

}  // namespace LxGame
