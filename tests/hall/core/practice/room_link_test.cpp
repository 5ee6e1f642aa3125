/*
 * Plays through the room server link: entering, sitting down, playing a hand, leaving, and coming
 * back after a lost link. Helpers bring a test to a seat or into a running hand and clear what was
 * heard on the way. Tests then compare the hall's view, held in users and events, with the
 * practice server's own table and command list. Simulated time lets whole hands finish within a
 * test.
 */
#include "common/gbk.h"
#include "hall/api/users/player_detail.h"
#include "hall/core/table/kick_player_adapter.h"
#include "hall/core/table/players/table_player_manager.h"
#include "tests/hall/core/practice/online_hall.h"

namespace test {
namespace {

class RoomLink : public OnlineHallTest {
protected:
    void Ask(GameRequest request) {
        // The half second is ten steps of Run, in which the request, its answer and the resulting
        // events have to pass.
        channel->SendOtherMsg(request, common::AsBytes("1"));
        Run(500ms);
    }
    void SendToTable(uint8_t main, uint8_t sub, common::Bytes body = {}) {
        common::ByteWriter out(common::ByteOrder::Little);
        // The length counts the six header bytes as well and is little-endian: main 54, sub 100
        // and the body {1} become 54, 100, 7, 0, 0, 0, 1.
        channel->SendGameMsg(out.U8(main).U8(sub).I32(6 + body.size()).Put(body).View());
        Run(500ms);
    }
    size_t Received(uint8_t main, uint8_t sub) const {
        // Reads the first two bytes unchecked, so it relies on each received message having both.
        return std::ranges::count_if(received, [&](const auto& bytes) { return bytes[0] == main && bytes[1] == sub; });
    }

    void SitDown() {
        ReachRoom();
        Ask(kGameRequestChangeTable);
        ASSERT_THAT(events.Take(), ElementsAre("seated"));
    }
    void StartHand() {
        SitDown();
        // This goes out before the ready request, and the hand counts as started once a 100/0
        // message has come.
        SendToTable(54, 101);
        Ask(kGameRequestReady);
        Run(2s);
        ASSERT_EQ(Received(100, 0), 1u);
        // Later counts therefore cover only messages that arrive after the start of the hand.
        received.clear();
    }

    // Takes the rig's table as the truth and checks the hall's players against it chair by chair,
    // so it holds after a table change or a reconnect too.
    void ExpectTheServersTable() {
        ASSERT_NE(rig.Table(), nullptr);
        const practice::TableSetup& setup = rig.Table()->Setup();
        EXPECT_EQ(users->GetPlayerCount(), 4);
        for (int16_t chair = 0; chair < 4; ++chair) {
            IUser* player = users->GetPlayerByChair(chair);
            ASSERT_NE(player, nullptr) << chair;
            EXPECT_EQ(player->GetUin(), setup.players[chair].uin);
            // View seat 0 must belong to the human player and to nobody else, whichever chair the
            // server gave them.
            EXPECT_EQ(player->GetViewSeat() == 0, chair == setup.humanChair);

            GAME_PLAYER_INFO info;
            player->GetUserInfo(info);
            const practice::Account& account = rig.Account(info.uin);
            // The hall keeps nicknames in GBK and the account in UTF-8, so one side is converted.
            EXPECT_EQ(common::gbk::ToUtf8(info.nickName), account.nickname);
            EXPECT_EQ(std::tuple(info.gender == 'M', info.winRate, info.winGames),
                      std::tuple(account.male, account.WinPercent(), account.wins));
        }
    }
};

TEST_F(RoomLink, SitsDownAmongThreeOthersAndChangesTable) {
    SitDown();
    EXPECT_EQ(rig.roomCommands, (Commands{7601, 100, 132, 104, 156, 111, 123})) << "the last is the version report";
    ExpectTheServersTable();
    EXPECT_EQ(users->GetTicket(), practice::kRooms[0].ticket);

    for (int change = 0; change < 5; ++change) {
        // Read before the request, because afterwards the local user already carries the new
        // table's ID.
        const int16_t table = users->GetLocalUser()->GetTableID();
        Ask(kGameRequestChangeTable);
        EXPECT_THAT(events.Take(), ElementsAre("seated"));
        ExpectTheServersTable();
        EXPECT_NE(users->GetLocalUser()->GetTableID(), table);
    }
}

TEST_F(RoomLink, TradesGameMessagesAndChatBothWays) {
    StartHand();
    SendToTable(54, 100, {1});
    EXPECT_EQ(rig.Noted("trustee person"), 1u);
    // The trustee state is checked at both ends, first in the server's journal and then in the
    // hall's own players.
    EXPECT_EQ(users->GetPlayerTrusteeStatus(rig.Table()->Setup().humanChair), 1);

    common::Bytes line(11, 0);
    line.insert(line.end(), {'h', 'i'});
    channel->SendChatMsg(line);
    Run();
    // The line comes back with a terminating zero: 11 zero bytes, "hi" and the zero make 14 bytes.
    line.push_back(0);
    EXPECT_THAT(chat, ElementsAre(line));
}

TEST_F(RoomLink, ATableCanBeChangedOnlyOnceItsHandHasEnded) {
    StartHand();
    Ask(kGameRequestChangeTable);
    // The single 111 comes from the first seating, so the request made during the hand never
    // reached the server.
    EXPECT_EQ(std::ranges::count(rig.roomCommands, 111), 1);

    // Enough simulated time for the hand to end: 20 minutes are 24,000 steps of 50ms. The 6/1
    // message then arrives once.
    Run(20min);
    EXPECT_EQ(Received(6, 1), 1u);
    EXPECT_THAT(rig.roomCommands, Contains(199));
    ExpectTheServersTable();
    Ask(kGameRequestChangeTable);
    EXPECT_THAT(events.Take(), ElementsAre("seated"));
}

TEST_F(RoomLink, AKickedPlayerIsToldAndCanSitDownAgain) {
    SitDown();
    rig.Sitting()->Kick(practice::KickReason::TimeOut);
    Run();
    // The player hears only the text and no "left", yet the table is already empty for them.
    EXPECT_THAT(events.Take(), ElementsAre(Text(25)));
    EXPECT_EQ(users->GetPlayerCount(), 0);

    Ask(kGameRequestChangeTable);
    EXPECT_THAT(events.Take(), ElementsAre("seated"));
    ExpectTheServersTable();
}

TEST_F(RoomLink, AKickThatTheServerRefusesIsExplainedForItsTarget) {
    SitDown();
    GetSelfVistroInfo()->SetIdentity(kIdentityVip);
    const practice::TableSetup& setup = rig.Table()->Setup();
    // The next chair is always someone else's, and the remainder wraps chair 3 to chair 0.
    GetKickPlayerAdapterInstance()->RequestKickFromRoom(setup.players[(setup.humanChair + 1) % 4].uin);
    Run();
    EXPECT_THAT(rig.roomCommands, Contains(114));
    EXPECT_THAT(events.Take(), ElementsAre("text " + GetNoxHallString(1)));
}

TEST_F(RoomLink, LeavingFreesTheSeatAndTheLink) {
    SitDown();
    rig.roomCommands.clear();
    Ask(kGameRequestExit);
    EXPECT_THAT(events.Take(), ElementsAre("left"));
    EXPECT_EQ(rig.roomCommands, (Commands{112, 105, 101}));
    EXPECT_EQ(rig.Table(), nullptr);
    EXPECT_EQ(rig.Rooms().LinkCount(), 0u);
    EXPECT_EQ(users->GetPlayerCount(), 0);
    // A minute of silence shows that a link given up on purpose is neither reported as lost nor
    // opened again.
    Run(60s);
    EXPECT_EQ(events.Take(), Lines{});
}

TEST_F(RoomLink, GetsItsSeatBackAfterACutLinkAndSeesTheHandToItsEnd) {
    StartHand();
    rig.Rooms().CutLinks();
    Run();
    // Other lines may come in between, so only these three are required, in any order.
    EXPECT_THAT(events.Take(), IsSupersetOf({"reconnecting", "reconnected 1", "replay"}));
    ExpectTheServersTable();
    EXPECT_EQ(Received(54, 0), 1u);

    Run(20min);
    EXPECT_EQ(Received(6, 1), 1u);
    Ask(kGameRequestChangeTable);
    EXPECT_THAT(events.Take(), Contains("seated"));
}

TEST_F(RoomLink, ADeadLinkIsNoticedByItsUnansweredHello) {
    StartHand();
    rig.Rooms().Ignore(practice::Command::Hello);
    Run(35s);
    EXPECT_EQ(events.Take(), Lines{});
    // The loss is noticed between 35 and 40 seconds after the server stops answering.
    Run(5s);
    EXPECT_THAT(events.Take(), IsSupersetOf({"reconnecting", "replay"}));
}

TEST_F(RoomLink, WhoeverLeavesAHandFindsItAgainInTheSameRoomAndForfeitsItInAnother) {
    StartHand();
    Ask(kGameRequestExit);
    hall.EnterGame(kFirstScene);
    Run();
    // The replay comes without "reconnecting", since the game itself left and entered again.
    EXPECT_THAT(events.Take(), ElementsAre("left", "entered", "replay"));
    ExpectTheServersTable();

    // Noted before leaving, so that the comparison at the end includes the loss wherever it is
    // booked.
    const int64_t beans = rig.Account().beans;
    Ask(kGameRequestExit);
    hall.EnterGame(2242);
    Run();
    EXPECT_THAT(events.Take(), ElementsAre("left", "entered"));
    EXPECT_LT(rig.Account().beans, beans);
}

TEST_F(RoomLink, EachRefusalOnTheWayInIsReportedOnceAndLeavesTheHallUsable) {
    ReachRoomList();
    for (const auto command :
         {practice::Command::Login, practice::Command::EnterRoom, practice::Command::Synchronize}) {
        SCOPED_TRACE(static_cast<int>(command));
        rig.Rooms().Fail(command, 9);
        EXPECT_TRUE(hall.EnterGame(kFirstScene));
        Run(60s);
        Lines heard = events.Take();
        // A "left" may accompany a refusal, depending on how far the entry got; without it one
        // expectation fits all three commands.
        std::erase(heard, "left");
        EXPECT_THAT(heard, testing::UnorderedElementsAre(Text(48, 9), "enter failed"));
        // Serving the command again lets the next round get as far as its own refusal.
        rig.Rooms().Serve(command);
    }
    rig.Rooms().Fail(practice::Command::SitDown, 9);
    hall.EnterGame(kFirstScene);
    Run();
    Ask(kGameRequestChangeTable);
    // The refusal of a seat does not undo the entry: "entered" stands, and only the sit-down
    // fails.
    EXPECT_THAT(events.Take(), ElementsAre("entered", Text(48, 9), "sit-down failed 9"));
}

TEST_F(RoomLink, ARefusingRoomServerIsGivenUp) {
    ReachRoomList();
    rig.Rooms().Refuse(true);
    hall.EnterGame(kFirstScene);
    Run(60s);
    // No server answered here, so the code is the hall's own -11, and link 1 is the room server's.
    EXPECT_THAT(events.Take(), ElementsAre(Text(48, -11), "connect failed 1", "enter failed"));
}

}  // namespace
}  // namespace test
