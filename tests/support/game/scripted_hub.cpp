/*
 * Puts a scripted hall and payment service under the real game logic. A creator registered at
 * start-up makes a ScriptedHall while a ScriptedHub lives, and the library's own hall otherwise.
 * Outgoing messages are turned into text lines in the hall's `sent`, while Receive and Command
 * build raw records and hand them to the game pointer that the logic gave the hall. Body and
 * Message assemble the bytes for both directions, so expected and received messages share one
 * layout.
 */
#include "tests/support/game/scripted_hub.h"

#include "platform/engine/resources/file_paths.h"
#include "service/business/hex_text.h"
#include "tests/support/game/card_text.h"

namespace test {
namespace {

// Read at each creation rather than at registration, so one process can make both kinds of hall.
bool g_scripted = false;

// The registry uses the first creator of an id, and keeps it for the life of the process. The priority puts this one
// before the library's own.
[[gnu::constructor(101)]] void AddCreatorFirst() {
    using Creator = LxGame::CSDKHall::_Creator;
    const auto create = []() -> LxGame::IGameObject* {
        return g_scripted ? new ScriptedHall : Creator::CreateModule();
    };
    // Both kinds share the library's release, initialise and finalise functions, so a ScriptedHall
    // must remain usable as a CSDKHall.
    LxGame::AddCreator(LxGame::kSDKHallModuleId, create, Creator::ReleaseModule, Creator::InitializeModule,
                       Creator::FinalizeModule);
}

// The head is six bytes, and its length counts itself: ids 5 and 2 with a three-byte body give 05
// 02 09 00 00 00, then the body.
common::Bytes Message(int mainId, int subId, const Body& body) {
    return Body{mainId, subId}.Int(6 + std::ssize(body.bytes)).Text(common::AsText(body.bytes)).bytes;
}

}  // namespace

int ScriptedHall::SendGameMsg(long length, const unsigned char* message) {
    sent.push_back(Business::BufToHexStr({message, message + length}));
    return 0;
}

int ScriptedHall::SendChatMsg(long length, const unsigned char* message) {
    sent.push_back("chat " + std::string(message, message + length));
    return 0;
}

int ScriptedHall::SendOtherMsg(long code, long length, const unsigned char* data) {
    sent.push_back("other " + std::to_string(code) + " " + std::string(data, data + length));
    return 0;
}

Body& Body::Bytes(std::initializer_list<int> values) {
    // Only the low byte of each value is kept, so 300 would become 44.
    for (const int value : values) bytes.push_back(static_cast<uint8_t>(value));
    return *this;
}

Body& Body::Int(int64_t value, size_t width) {
    // Low byte first: 258 in width 2 gives 02 01, and -1 gives FF in every byte. The width must
    // not exceed 8, the size of the value.
    for (size_t i = 0; i < width; ++i) bytes.push_back(static_cast<uint8_t>(value >> 8 * i));
    return *this;
}

Body& Body::Text(std::string_view text) {
    bytes.insert(bytes.end(), text.begin(), text.end());
    return *this;
}

Body& Body::Cards(std::string_view faces) {
    // The qualifier is needed because the member Cards hides the free function.
    return Text(common::AsText(test::Cards(faces).Cards()));
}

std::string Wire(int mainId, int subId, const Body& body) {
    return Business::BufToHexStr(Message(mainId, subId, body));
}

ScriptedHub::ScriptedHub() {
    // Raised before Logic().Initialize(), so that a hall created from there on is the scripted
    // one.
    g_scripted = true;
    engine::FilePaths::Shared().SetPackagePath(KESTR_PACKAGE_PATH);  // which the services have mounted
    // Hands out the same object each time, with the newest observer. The lambda captures `this`,
    // so the destructor has to withdraw it.
    Appay::Substitute([this](AppayObserver* observer) {
        appay->setObserver(observer);
        return engine::Ref<Appay>(appay);
    });
    Logic().Initialize();
}

ScriptedHub::~ScriptedHub() {
    // The logic goes first, while the payment object, settings and services it may use still
    // exist; members are destroyed only after this body.
    VADNetManager::purgeSharedNetManager();
    Appay::Substitute({});
    g_scripted = false;
}

ScriptedHall& ScriptedHub::Hall() {
    // The cast is unchecked and holds only for a hall created while the flag was up.
    return static_cast<ScriptedHall&>(*LxGame::FindGameModule<LxGame::ISDKHall>());
}

void ScriptedHub::SeatPlayers(int localChair, LxGame::USER_STATUS localState) {
    Command(LxGame::GameCommand::LocalSeat, 0, common::BytesOf(LxGame::LocalSeatData{UinAt(localChair), localChair}));
    Logic().GetUserMgr()->UpdateViewSeatByMaxPlayer(KT4PDDZ_NAMESPACE::kSeatCount);
    for (const uint8_t chair : KT4PDDZ_NAMESPACE::kAllSeats) {
        LxGame::TPlayerDetail player;
        // Chair 3, for example, becomes uin 20003, player id 13, 'F' and "player3".
        player.uin = UinAt(chair);
        player.playerId = static_cast<int16_t>(10 + chair);
        player.gender = chair % 2 == 0 ? 'M' : 'F';
        player.seatId = static_cast<int8_t>(chair);
        player.status = LxGame::USER_STATUS::Playing;
        std::snprintf(player.nickName, sizeof player.nickName, "player%d", chair);
        Command(LxGame::GameCommand::PlayerEnter, 0, common::BytesOf(player));
    }
    // Comes after the loop, in which all four enter as Playing.
    Logic().GetUserMgr()->GetLocalUser()->SetState(localState);
    // Discards the lines in `sent`; the hall's `requests` are kept.
    Sent();
}

void ScriptedHub::Receive(int mainId, int subId, const Body& body) {
    const common::Bytes message = Message(mainId, subId, body);
    Hall().game->OnGameMsg(std::ssize(message), message.data());
}

void ScriptedHub::Command(LxGame::GameCommand command, uint32_t value, common::ByteView data) {
    LxGame::tagCmdMessageToGame record{.command = command, .value = value};
    record.dataLength = static_cast<int32_t>(data.size());
    // The data must fit the record's fixed buffer. The whole record is sent whatever its length,
    // and dataLength tells how much of it counts.
    std::ranges::copy(data, record.data);
    Hall().game->OnOtherMsg(static_cast<long>(command), sizeof record, record.Bytes());
}

}  // namespace test
