// The hall's packets from the server's side: an outer head, then an enciphered message. All is big-endian.
#pragma once

#include <optional>

#include "common/byte_reader.h"
#include "common/byte_writer.h"
#include "practice/accounts/session_key.h"

namespace practice {

enum class Command : uint16_t {
    // The room server's.
    Login = 100,
    Logout = 101,
    EnterRoom = 104,
    LeaveRoom = 105,
    SitDown = 111,
    StandUp = 112,
    Ready = 113,
    KickPlayer = 114,
    GameMessage = 123,
    Talk = 124,
    RoomEvents = 125,
    TableEvents = 127,
    TableTalk = 129,
    Register = 132,
    Replay = 136,
    Synchronize = 156,
    Hello = 199,
    BookRoute = 7601,

    // The access proxy's.
    QuickGame = 355,
    Heartbeat = 363,
    MissionLogin = 7301,
    MissionLogout = 7302,
    MissionStatus = 7304,
    MissionComplete = 7310,
    BaseInfo = 9903,
    PlayerDetail = 9905,
    Beans = 9906,
    OwnedItems = 9907,
    VipNick = 9908,
    Directory = 10401,
};

enum class MessageType : uint16_t { Request, Answer, Notice };

struct Message {
    Command command{};
    MessageType type = MessageType::Request;
    uint32_t sequence = 0;
    int16_t target = -1;  // The server, room or table that the message is about.
    common::Bytes body;
};

// A packet whose message is still enciphered. The views borrow from the frame.
struct Envelope {
    uint32_t uin = 0;
    common::ByteView signature;  // Empty on a link that has signed before.
    common::ByteView cipher;
};

// The size of the frame that begins the stream; nothing while it is incomplete.
std::optional<size_t> FrameSize(common::ByteView stream);

// Nothing for a frame that is cut short or not enciphered.
std::optional<Envelope> ReadEnvelope(common::ByteView frame);
// Nothing under a wrong key.
std::optional<Message> Open(const Envelope& envelope, const SessionKey& key);
common::Bytes Seal(const Message& message, uint32_t uin, const SessionKey& key);

// The body of a message under construction.
class Body : public common::ByteWriter {
public:
    // In GBK, after a 16-bit length.
    Body& String(std::string_view utf8);
};

}  // namespace practice
