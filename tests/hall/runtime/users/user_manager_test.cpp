/*
 * Feeds the user manager with lobby commands and table messages, as bytes, and checks the
 * resulting users, seats and events. The fixture is itself the subscriber: its handlers turn each
 * event into a line, and a test takes the lines collected since the last look and compares them in
 * order. Requests going out are recorded by the site. Commands carry an account or a record, while
 * table messages are told apart by two numbers and are laid out byte by byte with a little-endian
 * writer. Whether a game is running decides how many of them are treated, which is why several
 * tests call StartGame first.
 */
#include <filesystem>

#include "common/byte_writer.h"
#include "hall/runtime/users/user.h"
#include "tests/support/game/game_modules.h"
#include "tests/support/hall/hall_services.h"

namespace LxGame {
namespace {

using common::Bytes;
using common::BytesOf;
using test::Lines;
using enum USER_STATUS;

common::ByteWriter Writer() {
    return common::ByteWriter(common::ByteOrder::Little);
}

// A table of four. The local user, account 102, has chair 2; account 100 + n has chair n and player id 10 + n.
class UserManagerTest : public test::HallServicesTest,
                        public test::GameModules,
                        public TEventImpl<IUserManagerEvent>,
                        public TEventImpl<IUserManagerLocalUserInfoEvent>,
                        public TEventImpl<IUserManagerBeKickedEvent>,
                        public TEventImpl<IUserManagerTrusteeEvent>,
                        public TEventImpl<ILobbyExitEvent> {
protected:
    UserManagerTest() {
        channel->Initialize(enmAuthType::Embedded, &site, nullptr);
        process->Initialize(enmAuthType::Lobby);
        // The local seat comes ahead of the players, since the view seats are counted from it.
        Command(GameCommand::LocalSeat, 0, BytesOf(LocalSeatData{102, 2}));
        for (int8_t chair : {0, 1, 2}) Enter(100 + chair, chair);
        BaseInfo(4);
        // Drops the requests sent during set-up. Subscribing follows after that, so the tests see
        // neither requests nor events of the three arrivals.
        site = {};
        users->Subscribe<IUserManagerEvent>(this);
        users->Subscribe<IUserManagerLocalUserInfoEvent>(this);
        users->Subscribe<IUserManagerBeKickedEvent>(this);
        users->Subscribe<IUserManagerTrusteeEvent>(this);
        users->Subscribe<ILobbyExitEvent>(this);
    }

    void Enter(uint32_t uin, int8_t chair, USER_STATUS status = Seated) {
        // The id is the account less 90: account 121 becomes player 31.
        const TPlayerDetail detail{
            .uin = uin, .playerId = static_cast<int16_t>(uin - 90), .seatId = chair, .status = status};
        Command(GameCommand::PlayerEnter, 0, BytesOf(detail));
    }
    void BaseInfo(uint8_t maxPlayers, const Bytes& offlineThenTrustee = Bytes(20)) {
        auto body = Writer();
        // In order: room type 5, the chairs of the table, the least number of players, then ten
        // offline and ten trustee flags, one per chair, and at last the upper limit, the lower
        // limit and the ticket.
        body.Zeros(24).U8(5).U8(maxPlayers).U8(3).U8(0).Put(offlineThenTrustee).I32(900).I32(100).I32(20).Zeros(16);
        TableMessage(10, 1, body.ToBytes());
    }
    void StartGame() {
        for (uint32_t uin : {100, 101, 102}) Command(GameCommand::PlayerReady, uin);
        process->SetGameState(GAME_STATUS::Starting);
        TableMessage(5, 1);
        // Ready events are thrown away, so a test sees just what happens after the start.
        events.Take();
    }
    // The flag also finds users who have left during a game. The account must be known, as the
    // result is used without a check.
    USER_STATUS StateOf(uint32_t uin) { return users->GetUserByUinEx(uin, true)->GetState(); }
    std::vector<int> ViewSeats() {
        std::vector<int> seats;
        // The table's size is not asked for: the loop ends at the first chair that has no view
        // seat, so the length of the list is the number of chairs.
        for (int16_t chair = 0, seat = 0; users->GetViewSeat(chair, seat); ++chair) seats.push_back(seat);
        return seats;
    }

    void OnUserEnter(uint32_t uin, bool isPlayer) override { events.Note("enter", uin, isPlayer); }
    // Notes whether the user can still be found while the event runs. The tests expect 1, so
    // removal has to wait until the subscribers have been told.
    void OnUserExit(uint32_t uin) override { events.Note("exit", uin, users->GetUserByUin(uin) != nullptr); }
    void OnUpdateUserInfo(uint32_t uin) override { events.Note("update", uin); }
    void OnPlayerReady(uint32_t uin) override { events.Note("ready", uin); }
    void OnPlayerOffline(uint32_t uin) override { events.Note("offline", uin); }
    void OnPlayerReplay(uint32_t uin) override { events.Note("replay", uin); }
    // Reads the seat of chair 3 from within the event, so the order of old and new value is
    // checked too. The table must have at least four chairs then.
    void OnBeforeUpdateViewSeat() override { events.Note("before", ViewSeats()[3]); }
    void OnPostUpdateViewSeat() override { events.Note("after", ViewSeats()[3]); }
    void OnLocalUserExit() override { events.Note("local exit"); }
    void OnBeKicked(int16_t reason, bool local, bool vip) override { events.Note("kicked", reason, local, vip); }
    void OnChangeTrustee(int8_t chair, int32_t status) override { events.Note("trustee", chair, status); }
    void OnLobbyExit(IUser* user, uint32_t kicker, uint32_t victim) override {
        events.Note("lobby exit", user->GetUin(), kicker, victim);
    }
};

TEST_F(UserManagerTest, CountsViewSeatsFromTheLocalChair) {
    // The seat is (chair - 2 + 4) % 4, so chair 0 gets 2, chair 1 gets 3, the local chair 0 and
    // chair 3 gets 1.
    EXPECT_EQ(ViewSeats(), (std::vector{2, 3, 0, 1}));
    Enter(103, 3);
    EXPECT_EQ(users->GetPlayerByUin(103)->GetViewSeat(), 1);
    EXPECT_EQ(users->GetPlayerByViewSeat(3)->GetUin(), 101u);
    EXPECT_TRUE(users->GetPlayerByViewSeat(0)->IsLocalUser());

    // Descending counts the other way, (2 - chair + 4) % 4, which moves chair 3 from 1 to 3.
    // Setting the same style again raises no second pair of events.
    users->SetViewSeatStyle(enmViewSeatStyle::Descending);
    users->SetViewSeatStyle(enmViewSeatStyle::Descending);
    EXPECT_EQ(events.Take(), (Lines{"enter 103 1", "before 1", "after 3"}));
    EXPECT_EQ(users->GetPlayerByUin(101)->GetViewSeat(), 1);
}

TEST_F(UserManagerTest, ChairsOutsideTheTableNeverIndexIt) {
    Enter(110, -1);
    Enter(111, 4);
    Command(GameCommand::LocalSeat, 0, BytesOf(LocalSeatData{102, -1}));
    BaseInfo(4);
    // With a local chair of -1 the count is (chair + 1) % 4. The two players without a proper
    // chair are still reported as entered.
    EXPECT_EQ(ViewSeats(), (std::vector{1, 2, 3, 0}));
    EXPECT_EQ(users->GetUserViewSetPtrBySeat(-1), nullptr);
    BaseInfo(255);
    // Chair numbers go past 127 here, more than a signed byte holds.
    EXPECT_EQ(ViewSeats().size(), 255u);
    EXPECT_EQ(events.Take(), (Lines{"enter 110 1", "enter 111 1"}));
}

TEST_F(UserManagerTest, SortsArrivalsIntoPlayersWatchersAndStandersBy) {
    // Chair 1 belongs to account 101, so this arrival is dropped without an event.
    Enter(120, 1);
    Enter(121, 1, LookingOn);
    // The repeated arrival raises no event, but a request goes out both times. Its body is the
    // account 121 as four little-endian bytes.
    Enter(121, 1, LookingOn);
    EXPECT_EQ(events.Take(), Lines{"enter 121 0"});
    EXPECT_EQ(site.other, (std::vector<test::RecordingGameSite::Other>(2, {40, {121, 0, 0, 0}})));
    EXPECT_EQ(users->GetUserByID(31), users->FirstWatcher());
    EXPECT_EQ(users->NextWatcher(), nullptr);

    StartGame();
    // A seated arrival during a game joins the standers-by, even though chair 3 is free, and is
    // reported as no player.
    Enter(103, 3);
    EXPECT_EQ(events.Take(), Lines{"enter 103 0"});
    EXPECT_FALSE(users->GetStanderbyByViewSeat(1)->IsPlayer());
    EXPECT_EQ(users->GetPlayerCount(), 3);

    users->ChangeStanderby2Player();
    EXPECT_TRUE(users->GetPlayerByID(13)->IsPlayer());
    EXPECT_EQ(users->FirstStanderby(), nullptr);
}

TEST_F(UserManagerTest, FollowsPlayersThroughAGame) {
    Command(GameCommand::PlayerOffline, 100);
    Command(GameCommand::PlayerReady, 100);
    Command(GameCommand::PlayerReady, 100);
    // Going offline before a game raises no event, and neither does being ready a second time.
    EXPECT_EQ(events.Take(), Lines{"ready 100"});

    StartGame();
    // Raises nothing, since the game is already running.
    Command(GameCommand::PlayerReady, 100);
    Command(GameCommand::PlayerOffline, 100);
    Command(GameCommand::PlayerReplay, 100);
    Command(GameCommand::PlayerOffline, 100);
    Command(GameCommand::PlayerExit, 101, BytesOf(KickData{100, 101}));
    EXPECT_EQ(events.Take(),
              (Lines{"offline 100", "replay 100", "offline 100", "exit 101 1", "lobby exit 101 100 101"}));

    TableMessage(6, 1, {0, 0});
    // Account 101 left during the game and so keeps its record after the end, in state Left.
    // Walking the players passes over it, and SetGameStart finally drops it.
    EXPECT_EQ((std::vector{StateOf(100), StateOf(101), StateOf(102)}), (std::vector{Offline, Left, Seated}));
    EXPECT_EQ(users->FirstPlayer(false)->GetUin(), 100u);
    EXPECT_EQ(users->NextPlayer()->GetUin(), 102u);
    users->SetGameStart();
    EXPECT_EQ(users->GetUserByUinEx(101, true), nullptr);
}

TEST_F(UserManagerTest, KicksRemoveTheVictimAndTheLocalUserTakesEverybodyAlong) {
    Enter(121, 1, LookingOn);
    Command(GameCommand::UpdateRelation, 100, BytesOf(kIdentityVip));
    Command(GameCommand::KickedByServer, 100, BytesOf(int16_t{1003}));
    EXPECT_EQ(events.Take(),
              (Lines{"enter 121 0", "update 100", "kicked 1003 0 1", "exit 100 1", "lobby exit 100 0 0"}));
    // No game was running, so nothing is kept of the kicked user, unlike one who leaves in the
    // middle of a game.
    EXPECT_EQ(users->GetUserByUinEx(100, true), nullptr);

    Command(GameCommand::KickedByUser, 102, BytesOf(1));
    // The kicked event comes first, then the exit, and the local exit last. By then players,
    // watchers and seats have been cleared.
    EXPECT_EQ(events.Take(), (Lines{"kicked 1010 1 0", "exit 102 1", "lobby exit 102 0 0", "local exit"}));
    EXPECT_EQ(users->GetPlayerCount() + users->GetWatcherCount(), 0);
    EXPECT_TRUE(ViewSeats().empty());
}

TEST_F(UserManagerTest, IgnoresRecordsTooShortForTheirFields) {
    const TPlayerDetail detail{.uin = 103, .seatId = 3, .status = Seated};
    Command(GameCommand::LocalSeat, 0, BytesOf(LocalSeatData{7, 1}), 19);
    Command(GameCommand::PlayerEnter, 0, BytesOf(detail), 147);
    Command(GameCommand::PlayerExit, 100, {}, 19);
    Command(GameCommand::PlayerReady, 100, {}, 1211);
    Command(GameCommand::KickedByServer, 100, {}, 1211);
    // Each body is one byte short of the one that FollowsTheTableServersUserMessages sends under
    // the same number: 4 for 5, 0 for 1 and 3 for 4.
    for (auto [mainId, bodySize] : {std::pair{3, 4}, {4, 0}, {5, 3}}) TableMessage(mainId, 2, Bytes(bodySize));
    EXPECT_EQ(events.Take(), Lines{});
    EXPECT_EQ(users->GetLocalUser()->GetUin(), 102u);
}

TEST_F(UserManagerTest, AScoreUpdateReplacesAllButTheState) {
    auto detail = Writer();
    // The name fills its 40 bytes without a zero, so reading it back gives 39 characters. The top
    // byte of the number 0x03000040 shows up as 03 in the image path below.
    detail.U32(101).I16(11).Text(std::string(40, 'n')).Zeros(6).U32(0x03000040).Zeros(4).U8(1).U8(4).Zeros(10);
    detail.I32(777).Zeros(25).I64(5'000'000'000);
    Command(GameCommand::UpdateScore, 101, detail.View());

    const IUser* user = users->GetPlayerByChair(1);
    char text[64];
    EXPECT_EQ(events.Take(), Lines{"update 101"});
    EXPECT_EQ(user->GetState(), Seated);
    EXPECT_EQ(user->GetPoints(), 777);
    // More than 32 bits can hold, so the amount must stay 64 bits wide from the record to the
    // getter.
    EXPECT_EQ(user->GetBean(), 5'000'000'000);
    ASSERT_TRUE(user->GetNickName(text, sizeof text));
    EXPECT_EQ(text, std::string(39, 'n'));
    ASSERT_TRUE(users->GetPlayerVipImgPath(101, text, sizeof text));
    EXPECT_STREQ(text, "./public/Gv/GVh-03.mif");
    EXPECT_FALSE(users->GetPlayerVipImgPath(100, text, sizeof text));
}

TEST_F(UserManagerTest, TakesLimitsAndFlagsFromTheBaseInfo) {
    // An offline flag has an effect once a game runs. Before that, going offline raises no event.
    StartGame();
    Bytes flags(20);
    // Sets the offline flag of chair 0 and the trustee flags of chairs 1 and 3. Nobody sits on
    // chair 3, so its flag raises no event.
    flags[0] = flags[10 + 1] = flags[10 + 3] = 1;
    BaseInfo(4, flags);
    EXPECT_EQ(events.Take(), (Lines{"offline 100", "trustee 1 1"}));
    EXPECT_EQ(users->GetPlayerTrusteeStatus(1), 1);
    EXPECT_EQ((std::vector{users->GetRoomType(), users->GetMinPlayerCount(), users->GetUpperLimit(),
                           users->GetLowerLimit(), users->GetTicket()}),
              (std::vector{5, 3, 900, 100, 20}));
}

TEST_F(UserManagerTest, FollowsTheTableServersUserMessages) {
    // Gives the team first and the chair after it: team 9 for chair 1.
    TableMessage(1, 2, Writer().I32(9).I16(1).Zeros(2).ToBytes());
    enmPlayerTeam team{};
    users->GetPlayerByChair(1)->GetTeam(team);
    EXPECT_EQ(team, enmPlayerTeam{9});

    TableMessage(3, 2, {3, 1, 0, 0, 0});
    TableMessage(4, 2, {0});
    // Leaves account 100 Seated and moves 101 from chair 1 to the standers-by, without raising an
    // event.
    TableMessage(6, 2, Writer().I16(1).I16(1).U8(0).Zeros(9).U8(1).Zeros(9).ToBytes());
    EXPECT_EQ(StateOf(100), Seated);
    EXPECT_TRUE(users->GetStanderbyByChair(1)->IsStanderBy());
    EXPECT_EQ(users->GetPlayerByChair(1), nullptr);
    // The leaving account is sent as four little-endian bytes. Its record can still be asked for
    // afterwards and has state None, not Left as after leaving in a game.
    TableMessage(5, 2, {100, 0, 0, 0});
    EXPECT_EQ(events.Take(), (Lines{"trustee 3 1", "ready 100", "exit 100 1"}));
    EXPECT_EQ(StateOf(100), None);
}

TEST_F(UserManagerTest, ReplayDataReplacesRecordsByPlayersWhoHaveLeft) {
    auto body = Writer();
    // The fields are arrays with ten places, of which the first is filled: 3 + 397 bytes make ten
    // names of 40, then come ten chairs of one byte and ten ids of two, and the accounts last.
    body.I16(500).Text("Ann").Zeros(397).U8(1).Zeros(9).I16(55).Zeros(18).U32(101);
    TableMessage(2, 2, body.ToBytes());
    const IUser* user = users->GetUserByUinEx(101, true);
    char name[8];
    user->GetNickName(name, sizeof name);
    EXPECT_STREQ(name, "Ann");
    EXPECT_EQ(user->GetPlayerId(), 55);
    // The chair from the record is turned into a view seat as for a player at the table: (1 - 2 +
    // 4) % 4 = 3.
    EXPECT_EQ(user->GetViewSeat(), 3);
    EXPECT_EQ(user->GetState(), Left);
}

TEST_F(UserManagerTest, SendsTrusteeAndReadyRequests) {
    // Chair 3 is not the local user's. Two calls leave one trustee message, which holds the status
    // 1 but no chair.
    users->SetPlayerTrusteeStatus(3, 1);
    users->SetPlayerTrusteeStatus(2, 1);
    users->SetGameReady();
    StartGame();
    users->SetGameReady();
    // The four bytes after the first two are the length of the whole message, themselves included:
    // 10 with the status, 6 without a body.
    EXPECT_EQ(site.game, (std::vector<Bytes>{{26, 2, 10, 0, 0, 0, 1, 0, 0, 0}, {28, 2, 6, 0, 0, 0}}));
    EXPECT_EQ(site.other, (std::vector<test::RecordingGameSite::Other>{{1, {'1'}}}));
}

TEST_F(UserManagerTest, CutsFamilyTextsToTheirFieldsAndRefusesLengthsBeyondTheRecord) {
    Command(GameCommand::FamilyInfo, 0,
            Writer().U32(100).U16(200).Text(std::string(200, 'f')).U16(2).Text("ab").View());
    // Announces 5000 bytes and brings none, so the whole record is refused and the info stays
    // invalid.
    Command(GameCommand::FamilyInfo, 0, Writer().U32(101).U16(5000).View());
    PLAYER_FAMILY_INFO family;
    users->GetUserByUin(100)->GetUserFamilyInfo(family);
    EXPECT_EQ(common::FieldText(family.name), std::string(128, 'f'));
    EXPECT_EQ(common::FieldText(family.title), "ab");
    users->GetUserByUin(101)->GetUserFamilyInfo(family);
    EXPECT_EQ(family.valid, 0);
}

TEST_F(UserManagerTest, OpensCustomFacesUnderTheSaveDirectoryOnly) {
    const auto announce = [&](const std::string& path) {
        Command(GameCommand::CustomFace, 0, Writer().U32(100).U16(1).U32(2).I32(6).U16(path.size()).Text(path).View());
    };
    const test::TempDir outside;
    // Longer than the six bytes of the face accepted below, so it is the place that gets it
    // refused and not its size.
    const std::string secret = outside.Write("secret", "12345678");
    // The link's own name lies in the save directory, so the path has to be judged by where it
    // leads.
    std::filesystem::create_symlink(secret, saveDir.File("link"));
    for (const std::string& path :
         {secret, std::filesystem::relative(secret, saveDir.Path()).string(), saveDir.File("link")}) {
        announce(path);
    }
    EXPECT_EQ(events.Take(), Lines{});

    // The length is given because the text holds zeros. Bytes 2 to 5 are 9 as a little-endian
    // number, which appears at the end of the face text.
    const std::string face = saveDir.Write("face", std::string("..\x09\0\0\0", 6));
    announce(face);
    char text[260];
    ASSERT_TRUE(users->GetUserByUin(100)->GetCustomFace(text, sizeof text));
    EXPECT_EQ(text, face + "|6,9");
    EXPECT_EQ(events.Take(), Lines{"update 100"});
}

TEST_F(UserManagerTest, NamesTheRankForThePoints) {
    const auto rankOf = [](int32_t points) {
        // A name set beforehand shows whether the call leaves it alone when there is no table.
        std::string name = "as it was";
        CreateUser({{.points = points}})->GetLevelName(name);
        return name;
    };
    std::string ini = "[Rank]\nmid=100\nlow=0\nalsoMid=100\nhigh=500\n";
    // Four ranks stand before these, so the number in the name is the place in the file.
    for (int i = 5; i <= 150; ++i) ini += "r" + std::to_string(i) + "=" + std::to_string(1000 + i) + "\n";
    OverrideAsset("Rank.ini", ini);
    EXPECT_EQ(rankOf(0), "as it was") << "the first record found no file, and that is not retried";

    // The table is shared by the users and read once, so it has to be dropped before the new file
    // counts.
    CUser::ReleaseRankTable();
    // A rank starts at its own points and the first of equals wins: 499 gives mid, not alsoMid.
    // Below the lowest rank the lowest is used. The table ends after 100 entries, so 9999 gives
    // r100 although the file goes on to r150.
    EXPECT_EQ((Lines{rankOf(-5), rankOf(499), rankOf(500), rankOf(9999)}), (Lines{"low", "mid", "high", "r100"}));
    // Keeps the made-up ranks from reaching later tests in the same process.
    CUser::ReleaseRankTable();
}

}  // namespace
}  // namespace LxGame
