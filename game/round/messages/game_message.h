// One message between the game and the table server. Each kind has a packed little-endian record that starts with
// `header`, whose initial value names the kind.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <type_traits>
#include <vector>

#include "common/byte_reader.h"
#include "hall/api/game_message.h"

namespace KT4PDDZ_NAMESPACE {

enum class MainId : uint8_t {
    ReadyDuringPlay = 28,
    GameInfo = 52,
    Seats = 53,
    Common = 54,
    Deal = 100,
    Call = 101,
    Rob = 102,
    Rise = 103,
    ShowCards = 104,
    GiveCard = 105,
    Balance = 106,
    Landlord = 107,
    Chat = 108,
    Other = 109,
    Presence = 110,
};

constexpr LxGame::TCMD_HEADER HeadOf(MainId main, uint8_t sub) {
    return {.mainId = static_cast<uint8_t>(main), .subId = sub};
}

// A received message whose head agrees with its size. It borrows the bytes for the length of the delivery.
class GameMessage {
public:
    static std::optional<GameMessage> From(LxGame::MsgBytes bytes) {
        const auto head = common::ReadRecord<LxGame::TCMD_HEADER>(bytes);
        if (!head || head->length != std::ssize(bytes)) return std::nullopt;
        return GameMessage(*head, bytes);
    }

    const LxGame::TCMD_HEADER& Header() const { return m_header; }
    MainId Main() const { return static_cast<MainId>(m_header.mainId); }

    template <class Record>
    bool Is() const {
        constexpr LxGame::TCMD_HEADER kKind = Record{}.header;
        return m_header.mainId == kKind.mainId && m_header.subId == kKind.subId;
    }

    // Nothing when the message is of another kind or shorter than the record.
    template <class Record>
    std::optional<Record> As() const {
        return Is<Record>() ? common::ReadRecord<Record>(m_bytes) : std::nullopt;
    }

    // The bytes that follow the record.
    template <class Record>
    LxGame::MsgBytes After() const {
        return m_bytes.subspan(std::min(sizeof(Record), m_bytes.size()));
    }

private:
    GameMessage(LxGame::TCMD_HEADER header, LxGame::MsgBytes bytes) : m_header(header), m_bytes(bytes) {}

    LxGame::TCMD_HEADER m_header;
    LxGame::MsgBytes m_bytes;
};

// The bytes to send for a record, cut or filled up with zeros to the length, which the head then states.
template <class Record>
std::vector<uint8_t> Encode(Record record, size_t length = sizeof(Record)) {
    static_assert(std::is_trivially_copyable_v<Record>);
    record.header.length = static_cast<int32_t>(length);
    std::vector<uint8_t> bytes(length);
    std::memcpy(bytes.data(), &record, std::min(length, sizeof record));
    return bytes;
}

}  // namespace KT4PDDZ_NAMESPACE
