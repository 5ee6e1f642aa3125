/*
 * Drives the game proxy from both sides: messages handed to it by the game are checked in what the
 * link sends, and notices from the link are checked in what the game receives. Nearly all of these
 * tests take a seat first, because the proxy sends no game message before that. Taking the
 * recorded commands or owner events empties their record, so an index or a list in an expectation
 * counts from the last take. The size limits on both routes are probed with payloads at or just
 * past the edge.
 */
#include "tests/support/hall/room_modules.h"

namespace LxGame {
namespace {

using test::Lines;
using test::Numbers;
using test::Wire;

// Eleven bytes: the four letters and the seven bytes 2 to 8, the last written in octal. Chat text
// starts behind them.
const std::string kChatHead("head\2\3\4\5\6\7\10", 11);

class GameTrafficTest : public test::RoomModulesTest {
protected:
    void SendGame(const std::string& bytes) { proxy.SendGameMsg(bytes.size(), common::AsBytes(bytes).data()); }
    void SendChat(const std::string& bytes) { proxy.SendChatMsg(bytes.size(), common::AsBytes(bytes).data()); }
    void Request(long code, const std::string& data) {
        proxy.SendOtherMsg(code, data.size(), common::AsBytes(data).data());
    }
    static Wire OwnRequest() { return Wire().Longs(kOwnUin, common::TickMs()); }

    // The four bytes led by the kind lie inside the counted text, so they use up part of any limit
    // on its length.
    static std::string TableEvent(int kind, const std::string& payload) {
        return Wire().Longs(0).Text(Wire().Bytes(kind, 0, 0, 0).Raw(payload)).Str();
    }
    void TableChat(int senderId, const std::string& message, const std::string& name) {
        link->Notify(129, Wire().Words(kTable, 1, senderId, 0).Text(message).Words(1).Text(name));
    }
};

TEST_F(GameTrafficTest, GameMessagesGoOutOnlyFromASeat) {
    EnterRoom();
    SendGame("play");
    EXPECT_EQ(link->TakeCommands(), Numbers{});

    TakeSeat();
    SendGame("play");
    // Too long by 1760 bytes: it still goes out, cut to 10240.
    SendGame(std::string(12000, 'x'));
    EXPECT_EQ(link->sent.at(0).targetId, kTable);
    EXPECT_EQ(link->sent.at(0).body, OwnRequest().Text("play").Str());
    EXPECT_EQ(link->sent.at(1).body, OwnRequest().Text(std::string(10240, 'x')).Str());
}

TEST_F(GameTrafficTest, TableEventsOfTheOwnRoomReachTheGame) {
    TakeSeat();
    // This notice names another room, and the next message is an answer instead of a notice.
    // Neither may reach the game.
    link->Notify(127, Wire().Words(kRealRoom + 1, 1).Raw(TableEvent(0, "elsewhere")));
    link->Answer(127, Wire().Words(kRealRoom, 1).Raw(TableEvent(0, "no notice")));
    // Four events that yield nothing: a text of two bytes, too short for the four-byte head; a
    // message with no payload; kind 1; and a text that claims 90 bytes where 9 follow.
    link->Notify(127, Wire()
                          .Words(kRealRoom, 4)
                          .Longs(0)
                          .Text("ab")
                          .Raw(TableEvent(0, ""))
                          .Raw(TableEvent(1, "ignored"))
                          .Longs(0)
                          .Words(90)
                          .Raw("cut short"));
    EXPECT_EQ(game.messages, Lines{});

    // The text limit of 10240 includes the four head bytes, so 10236 of the 11000 characters
    // arrive. Six events are announced, but four messages come through.
    link->Notify(127,
                 Wire().Words(kRealRoom, 6).Raw(TableEvent(0, std::string(11000, 'x'))).Repeat(5, TableEvent(0, "m")));
    EXPECT_EQ(game.messages, (Lines{std::string(10236, 'x'), "m", "m", "m"}));

    // A kind 2 payload of 1201 bytes is dropped whole, not cut, while 1200 bytes pass as command
    // 49.
    link->Notify(127, Wire()
                          .Words(kRealRoom, 2)
                          .Raw(TableEvent(2, std::string(1201, 'p')))
                          .Raw(TableEvent(2, std::string(1200, 'p'))));
    EXPECT_EQ(game.blocks.at(0).dataLength, 1200);
    EXPECT_EQ(game.TakeCommands(), Numbers{49});
}

TEST_F(GameTrafficTest, ReadyAndExitRequests) {
    TakeSeat();
    // Two ready requests, the first without data, lead to a single 113.
    Request(kGameRequestReady, "");
    Request(kGameRequestReady, "1");
    EXPECT_EQ(link->TakeCommands(), Numbers{113});
    // An empty answer and a result of 3 both leave the game untold. The result 0 brings command 14
    // and makes the own player Ready.
    link->Answer(113, "");
    link->Answer(113, Wire().Words(3));
    EXPECT_EQ(game.TakeCommands(), Numbers{});
    link->Answer(113, Wire().Words(0));
    EXPECT_EQ(game.TakeCommands(), Numbers{14});
    EXPECT_EQ(GetSelfVistroInfo()->GetStatus(), enmUserStatus::Ready);

    Request(kGameRequestExit, "0");
    EXPECT_EQ(link->sent.at(0).body, OwnRequest().Longs(0).Str());
    link->Answer(112, "");
    EXPECT_EQ(owner.Take(), Lines{});
    link->Answer(112, Wire().Words(0));
    Request(kGameRequestExit, "1");
    // The first 112 belongs to the exit request with "0", which was not taken from the record
    // before. The 112, 105 and 101 behind it come later.
    EXPECT_EQ(link->TakeCommands(), (Numbers{112, 112, 105, 101}));
    EXPECT_EQ(owner.Take(), (Lines{"LeftTable", "LeftRoom"}));
}

// Leaving while the room is being entered again, before it has told who he is, ends that entry: nothing of it dials
// later or seats him.
TEST_F(GameTrafficTest, AnExitRequestEndsAnEntryUnderWay) {
    Connect();
    link->Drop();  // the room hangs up, and the entry dials again a second later
    owner.Take();
    // With "0" the request has no effect on the owner here, as there is no table to leave yet.
    // With "1" it leaves the room.
    Request(kGameRequestExit, "0");
    EXPECT_EQ(owner.Take(), (Lines{}));
    Request(kGameRequestExit, "1");
    EXPECT_EQ(owner.Take(), (Lines{"LeftRoom"}));
    // The count is kept before time moves on, so a redial from a forgotten timer would show as a
    // higher number.
    const int dialled = link->connects;
    timers.Advance(3 * kTimeOut);
    EXPECT_EQ(link->connects, dialled);
    EXPECT_EQ(timers.ActiveCount(), 0u);
}

TEST_F(GameTrafficTest, OutgoingChatKeepsItsHeadAndIsCut) {
    TakeSeat();
    // None of these three is sent: the first is shorter than the 11-byte head, the second has 512
    // bytes behind the head, and the third has 100 as its fifth byte where kChatHead has 2.
    SendChat("head");
    SendChat(kChatHead + std::string(512, 'x'));
    SendChat("head\144......command");
    EXPECT_EQ(link->TakeCommands(), Numbers{});

    // One byte less than the refused length is accepted, yet the text behind the head is cut to
    // 500. The head does not count towards the 500.
    SendChat(kChatHead + std::string(511, 'x'));
    EXPECT_EQ(link->sent.at(0).body, OwnRequest().Longs(0).Words(0).Text(kChatHead + std::string(500, 'x')).Str());
}

TEST_F(GameTrafficTest, IncomingChatRenamesItsSenderUnlessTheRoomHidesNames) {
    TakeSeat();
    SeatOther(Other(1));
    // Sender 99 is not at the table and "short" does not fill the head, so both lines are dropped.
    // The line from 31 arrives with a closing zero and renames him to Bo. The own line is cut to
    // 500, but its name is ignored.
    TableChat(99, kChatHead + "stranger", "");
    TableChat(31, "short", "");
    TableChat(31, kChatHead + "hi", "Bo");
    TableChat(kOwnId, kChatHead + std::string(511, 'x'), "impostor");
    EXPECT_EQ(game.chat, (Lines{kChatHead + "hi" + '\0', kChatHead + std::string(500, 'x') + '\0'}));
    EXPECT_STREQ(GetSelfVistroInfo()->GetNickName(), "me");

    // With this room type a name sent along with a chat line no longer replaces the known one, so
    // Bo stays.
    manager.GetRoomTypeAdapter()->ParseRoomType("7:1");
    TableChat(31, kChatHead + "hi", "Cy");
    EXPECT_STREQ(players.GetPlayer(31)->GetNickName(), "Bo");
}

// Appends its suffix, or refuses the line aloud when it has none.
struct SuffixFilter final : KOR::IEventProducerImpl<IChatFilterEvent, IChatFilter> {
    std::string suffix;

    void Filter(const ChatLine& line) override {
        if (suffix.empty()) return FireEvent(&IChatFilterEvent::OnChatDisplayMessage, "no");
        // The joined string has to outlive the event, since the changed line holds just a pointer
        // into it.
        const std::string text = line.text + suffix;
        ChatLine changed = line;
        changed.text = text.c_str();
        FireEvent(&IChatFilterEvent::OnChatFilterResult, changed);
    }
};

TEST_F(GameTrafficTest, FiltersRunInOrderAndMayStopALine) {
    TakeSeat();
    SuffixFilter first;
    SuffixFilter second;
    first.suffix = "1";
    second.suffix = "2";
    EXPECT_TRUE(filters.AddChatFilter(&first) && filters.AddChatFilter(&second));
    // The same filter cannot be added twice; otherwise its suffix would appear twice below.
    EXPECT_FALSE(filters.AddChatFilter(&first));
    SendChat(kChatHead + "hi");
    EXPECT_TRUE(link->sent.at(0).body.ends_with("hi12"));

    // Without a suffix the second filter refuses. The line is not sent, so the single 124 is from
    // the earlier chat, and the game gets the refusal text as a chat line with its own 11-byte
    // head and ten closing zeros.
    second.suffix.clear();
    SendChat(kChatHead + "hi");
    EXPECT_EQ(link->TakeCommands(), Numbers{124});
    EXPECT_EQ(game.chat,
              Lines{Wire().Bytes(0, 0, 0, 0, 1, 0, 1, 0, 0, 0, 255).Raw("no").Raw(std::string(10, '\0')).Str()});
    // Done while both filters still exist, because the manager was given the addresses of these
    // locals.
    filters.Unitialize();
}

TEST_F(GameTrafficTest, TheStartUpRecordsDescribeTheOwnPlayerAndTheDans) {
    TakeSeat(Self(), "49:1;56:1");
    SeatOther(Other(1));
    EXPECT_TRUE(startUp.SendInitDataToGameInOneStep(kTable, kOwnSeat));
    // Blocks and commands share their positions: block 2 belongs to command 1 and block 3 to
    // command 25.
    EXPECT_EQ(game.blocks.at(2).DataAs<LocalSeatData>().seat, kOwnSeat);
    const auto detail = game.blocks.at(3).DataAs<tagMyDetailInfo>();
    EXPECT_STREQ(detail.nickName, "me");
    EXPECT_EQ(detail.sessionKey[15], 0x5A);
    EXPECT_EQ(detail.signatureLength, 3);
    EXPECT_EQ(game.TakeCommands(), (Numbers{26, 72, 1, 25, 2, 2, 146, 146}));

    // A signature of 129 bytes is refused when its record is due, so the three records before it
    // have already reached the game.
    account.signature.resize(129);
    EXPECT_FALSE(startUp.SendInitDataToGameInOneStep(kTable, kOwnSeat));
    EXPECT_EQ(game.TakeCommands(), (Numbers{26, 72, 1}));
}

TEST_F(GameTrafficTest, TheProxyBuildsOnlyTheCommandsItKnowsAndCutsTheirData) {
    for (int command = 0; command < 30; ++command)
        proxy.SendCmdMessageToGameHelper(GameCommand(command), 0, nullptr, 0);
    EXPECT_EQ(game.TakeCommands(), (Numbers{3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 20}));

    const std::string text(1300, 'x');
    // No argument gives the length of the text, so it comes from the closing zero. Of 1300
    // characters 1198 arrive, two fewer than the 1200 of an item message.
    proxy.SendCmdMessageToGameHelper(GameCommand::ShowText, 0, text.c_str(), 0);
    proxy.SendItemMessageToGame(0, text.size(), common::AsBytes(text).data());
    EXPECT_EQ(game.blocks.at(0).dataLength, 1198);
    EXPECT_EQ(game.blocks.at(1).dataLength, 1200);
}

}  // namespace
}  // namespace LxGame
