/*
 * Feeds hand-built server messages to the hall's room modules and checks what reaches the game,
 * the user interface, the owner and the player list. Each test takes a seat first, then sends
 * events by RoomEvent, a raw Notify or a direct call on roomEvents. TakeCommands hands over the
 * recorded commands and empties the record, so each comparison covers only what came since the
 * last one. The lists are compared whole and in order, so an extra command fails a test just as a
 * missing one does.
 */
#include "tests/support/hall/room_modules.h"

namespace LxGame {
namespace {

using test::Lines;
using test::Numbers;
using test::Wire;

// The level sits from bit 24 upwards and the shift binds before the OR: Vip(3) is kIdentityVip |
// 0x03000000.
constexpr uint32_t Vip(uint32_t level) {
    return kIdentityVip | level << 24;
}

class RoomEventsTest : public test::RoomModulesTest {
protected:
    // The player must be in the list, as GetPlayer gives null for an id that has left.
    enmUserStatus StatusOf(int playerId) { return players.GetPlayer(playerId)->GetStatus(); }
    // A kickerId of -1 stands for a kick by the server, with result choosing the message.
    void Kick(int victimId, int kickerId, int result = 0) {
        RoomEvent(13, victimId, kTable, Wire().Words(kickerId, result));
    }

    // A kick costs the local player his seat, so a test that goes on must sit down again. Forget
    // comes last, to keep the new seating out of the next comparison.
    void SitAgain() {
        manager.AutoSitDown();
        link->Answer(111, SeatAnswer());
        Forget();
    }
};

TEST_F(RoomEventsTest, FollowsAPlayerThroughAGame) {
    TakeSeat();
    RoomEvent(1, 31, -1, {}, Other(1).Str());
    RoomEvent(5, 31);  // not at a table yet
    EXPECT_EQ(game.TakeCommands(), Numbers{});

    RoomEvent(3, 31);
    EXPECT_EQ(game.blocks.at(0).dataLength, 136);
    EXPECT_EQ(game.blocks.at(0).DataAs<TPlayerDetail>().seatId, 1);
    RoomEvent(5, 31);
    // Events 9 and 10 name player 0 and are matched by table: the neighbouring table's start
    // leaves 31 Ready.
    RoomEvent(9, 0, kTable + 1);
    EXPECT_EQ(StatusOf(31), enmUserStatus::Ready);
    RoomEvent(9, 0);
    EXPECT_EQ(StatusOf(31), enmUserStatus::Playing);
    RoomEvent(16, 31);
    // The end of the game returns the local player to Seated but must not bring an offline player
    // back.
    RoomEvent(10, 0);
    EXPECT_EQ(StatusOf(31), enmUserStatus::Offline);
    EXPECT_EQ(StatusOf(kOwnId), enmUserStatus::Seated);

    // Player 31 is still listed here, so this entry repeats a known id, this time with the table
    // already filled in.
    test::WirePlayer back = Other(1);
    back.tableId = kTable;
    RoomEvent(1, 31, kTable, {}, back.Str());
    RoomEvent(4, 31);
    EXPECT_EQ(game.blocks.back().value, 2001u);
    EXPECT_EQ(game.TakeCommands(), (Numbers{2, 14, 4, 5, 3}));
    EXPECT_EQ(players.GetPlayer(31), nullptr);
}

TEST_F(RoomEventsTest, TheGameHearsNothingOfOtherTables) {
    TakeSeat();
    SeatOther(Other(1), kTable + 1);
    // The player list still follows other tables: 16 sets Offline, and 4 clears the table but
    // keeps that status and the entry. Only event 2 removes him.
    for (const int id : {5, 16, 4}) RoomEvent(id, 31, kTable + 1);
    EXPECT_EQ(players.GetPlayer(31)->GetTableID(), kNoTable);
    EXPECT_EQ(StatusOf(31), enmUserStatus::Offline);
    RoomEvent(2, 31);
    EXPECT_EQ(players.GetPlayerNum(), 1);
    EXPECT_EQ(game.TakeCommands(), Numbers{});
}

TEST_F(RoomEventsTest, IgnoresOldEventsAndOtherRooms) {
    TakeSeat();
    // SeatOther's own event moves the last accepted number to 9, so 9 is old below and 10 is new.
    sequence = 8;
    SeatOther(Other(1));
    const auto ready = [&](int roomId, int number) {
        link->Notify(125, Wire().Words(roomId, 1).Raw(test::RoomEventHead(number, 5, 31, kTable)));
        return game.TakeCommands().size();
    };
    EXPECT_EQ(ready(kRealRoom, 9), 0u);
    // Number 11 from another room must not count as seen, or the 10 that follows would be dropped.
    EXPECT_EQ(ready(kRealRoom + 1, 11), 0u);
    EXPECT_EQ(ready(kRealRoom, 10), 1u);
    // This notice starts the numbering again, so 1 is accepted after 10.
    link->Notify(2062, Wire().Longs(0).Words(0, 0));
    EXPECT_EQ(ready(kRealRoom, 1), 1u);
    roomEvents.ProcessLeaveRoom();
    // The number 20 is higher than any before it, so it is refused for want of a room, not for its
    // age.
    EXPECT_EQ(ready(kRealRoom, 20), 0u);
}

TEST_F(RoomEventsTest, ExtendEventsAreCountedAfreshInEachRoom) {
    const auto extend = [&](int number) {
        roomEvents.OnNotifyRoomExtendEvent({.roomId = kRealRoom, .events = {{.sequence = number, .kind = 50}}});
        return roomEvents.RoomExtendEventSequence();
    };
    TakeSeat();
    EXPECT_EQ(extend(40), 40);
    EXPECT_EQ(extend(39), 40);
    // Without a reset on leaving, the 3 below would be ignored and 40 returned.
    manager.LeaveRoom(true);
    TakeSeat();
    EXPECT_EQ(extend(3), 3);
}

TEST_F(RoomEventsTest, AScoreChangeReachesTheGameWithBeansAndDan) {
    TakeSeat(Self(), "49:1;56:1");
    // The 900 comes back as beans, and the last of the six longs, 6, as totalDraws.
    const std::string reserve =
        Wire().Longs(0).Bytes(0, 0, 1).Quads(900).Bytes(2).Words(4).Longs(1, 2, 3, 4, 5, 6).Bytes(1).Str();
    // The length of the reserve goes in one byte just ahead of its contents.
    const auto change = [](int points, const std::string& bytes) {
        return Wire().Longs(points, 0, 0, 0, 0).Bytes(0, 0, 1, bytes.size()).Raw(bytes).Str();
    };
    RoomEvent(11, kOwnId, kTable, {}, change(50, reserve));
    EXPECT_EQ(game.blocks.at(0).DataAs<TPlayerDetail>().points, 50);
    // The block points to a whole TPlayerDetail yet gives its length as 0, unlike the 136 sent
    // when a player sits down.
    EXPECT_EQ(game.blocks.at(0).dataLength, 0);
    EXPECT_EQ(game.blocks.at(1).DataAs<SSC_NOTIFY_PLAYERDANINFO>().totalDraws, 6);
    EXPECT_EQ(game.TakeCommands(), (Numbers{17, 146}));

    // In a scene room's message too. An overlong reserve is not read, but the score is.
    const Wire newcomer = test::RoomEventHead(0, 54, 31, -1).Raw(Other(1).Str());
    link->Notify(2063, Wire()
                           .Words(1, 2)
                           .Raw(newcomer)
                           .Raw(test::RoomEventHead(0, 11, kOwnId, 0))
                           .Raw(change(60, std::string(70, '\1'))));
    // The score moves from 50 to 60 while beans stay at the 900 of the earlier message, so a
    // refused reserve leaves the old one in place.
    EXPECT_EQ(GetSelfVistroInfo()->GetPlayerDetail().score.points, 60);
    EXPECT_EQ(GetSelfVistroInfo()->GetPlayerDetail().reserve.beans, 900);
    EXPECT_NE(players.GetPlayer(31), nullptr);
}

TEST_F(RoomEventsTest, EconomyChangesReachTheGame) {
    TakeSeat();
    link->Notify(195, Wire().Words(0, 0).Quads(70));
    // Player 31 was not seated in this test, yet his change is passed on with his id.
    RoomEvent(114, 31, kTable, {}, Wire().Quads(80).Longs(0, 0));
    EXPECT_EQ(game.blocks.at(0).DataAs<int64_t>(), 70);
    EXPECT_EQ(game.blocks.at(1).DataAs<OtherEcsysData>().playerId, 31);
    EXPECT_EQ(game.TakeCommands(), (Numbers{168, 169}));
}

TEST_F(RoomEventsTest, TheServerKicksTheLocalPlayer) {
    TakeSeat();
    // Only the first entry spells out std::pair; the others take their type from it. Results -2
    // and 3 share text 12.
    for (const auto& [result, textId] : {std::pair{-2, 12}, {0, 7}, {1, 8}, {3, 12}, {4, 11}}) {
        Kick(kOwnId, -1, result);
        EXPECT_EQ(reinterpret_cast<const char*>(game.blocks.at(2).data), GetNoxHallString(textId));
        EXPECT_EQ(game.TakeCommands(), (Numbers{8, 9, 12, 3}));
        EXPECT_EQ(owner.Take(), Lines{"LeftTable"});
        SitAgain();
    }
    // Result 2 stands apart: the third command is 11 instead of 12, and the text goes to the
    // interface.
    Kick(kOwnId, -1, 2);
    EXPECT_EQ(game.TakeCommands(), (Numbers{8, 9, 11, 3}));
    EXPECT_EQ(sink.Take(), Lines{Shown(GetNoxHallString(25), eumCALLGAMEUICMD::KickedForTimeout)});
    SitAgain();

    // Result 1000 is handed to the game as a number, and commands 8 and 9 are not sent.
    Kick(kOwnId, -1, 1000);
    EXPECT_EQ(game.blocks.at(0).DataAs<int16_t>(), 1000);
    EXPECT_EQ(game.TakeCommands(), (Numbers{20, 3}));
}

TEST_F(RoomEventsTest, TheKickMessageNamesTheKickerAsFarAsHeAllows) {
    // An incognito kicker's "2001" is left out, and an administrator is not named at all. Levels
    // appear for Vip(3) against Vip(2), but at equal levels the victim's is dropped. A victim who
    // is looking on gets a text without levels, even from Vip(3).
    const struct {
        uint32_t kicker;
        uint32_t victim;
        bool lookingOn;
        std::string text;
    } cases[] = {
        {kIdentityAdministrator, 0, false, GetNoxHallString(14)},
        {kIdentityIncognito, 0, true, GetNoxHallStringByFormat(17, "player")},
        {kIdentityIncognito | Vip(3), Vip(2), false, GetNoxHallStringByFormat(15, 3, "player", 2)},
        {kIdentityIncognito | Vip(3), Vip(3), false, GetNoxHallStringByFormat(20, 3, "player")},
        {kIdentityIncognito | Vip(7), 0, false, GetNoxHallStringByFormat(21, "player")},
        {Vip(3), 0, true, GetNoxHallStringByFormat(16, "player", "2001")},
        {Vip(3), Vip(2), false, GetNoxHallStringByFormat(13, 3, "player", "2001", 2)},
        {Vip(3), 0, false, GetNoxHallStringByFormat(18, 3, "player", "2001")},
        {0, 0, false, GetNoxHallStringByFormat(19, "player", "2001")},
    };
    TakeSeat();
    for (const auto& kick : cases) {
        SeatOther(Other(1));
        // Identities are written straight into the player objects, so both players must be present
        // first.
        players.GetPlayer(31)->SetIdentity(kick.kicker);
        GetSelfVistroInfo()->SetIdentity(kick.victim);
        if (kick.lookingOn) GetSelfVistroInfo()->SetStatus(enmUserStatus::LookingOn);
        Kick(kOwnId, 31);
        const auto command =
            kick.kicker == kIdentityAdministrator ? eumCALLGAMEUICMD::Message : eumCALLGAMEUICMD::Kicked;
        EXPECT_EQ(sink.Take(), Lines{Shown(kick.text, command)});
        SitAgain();
    }
}

TEST_F(RoomEventsTest, AKickedNeighbourLeavesWithHisKickersName) {
    TakeSeat();
    SeatOther(Other(1));
    Kick(31, kOwnId);
    // The game gets both numbers although the victim is gone from the list once Kick returns.
    EXPECT_EQ(game.blocks.at(0).DataAs<KickData>().kickerUin, kOwnUin);
    EXPECT_EQ(game.blocks.at(0).DataAs<KickData>().victimUin, 2001u);
    EXPECT_EQ(players.GetPlayer(31), nullptr);
}

TEST_F(RoomEventsTest, TheGameMayLeaveTheRoomWhileItHearsOfAKick) {
    TakeSeat();
    SeatOther(Other(1));
    // The hook runs inside Kick, so the room is left and the player list emptied while the event
    // is still being handled. Code that runs after the command must not rely on player pointers
    // fetched before it.
    game.onCommand = [&](GameCommand command) {
        if (command == GameCommand::LocalKicked) manager.LeaveRoom(true);
    };
    Kick(kOwnId, 31);
    // The owner hears of the room alone, with no LeftTable beside it.
    EXPECT_EQ(owner.Take(), Lines{"LeftRoom"});
    EXPECT_EQ(players.GetPlayerNum(), 0);
}

}  // namespace
}  // namespace LxGame
