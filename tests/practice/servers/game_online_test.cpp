// The game logic over the real hall and the practice servers: what the game makes of the servers' answers.
#include "common/gbk.h"
#include "hall/runtime/login/login_manager_bridge.h"
#include "tests/support/game/hub_test.h"
#include "tests/support/jvm/jvm.h"
#include "tests/support/practice/practice_rig.h"

namespace test {
namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;

constexpr uint32_t kUin = PracticeRig::kUin;
constexpr const char* kLoginComplete = "Login 4";
// The room in which the tests below sit down; its ticket is what a hand costs there.
constexpr const practice::Room& kRoom = practice::kRooms[0];

// A whole client with its practice servers in one object. It is separate from the fixture so that
// a test can also build several, one after another, over the same accounts directory.
class OnlineGame {
public:
    // The fixed seed keeps the deals repeatable, and the short robot delay keeps hands quick.
    explicit OnlineGame(const std::string& accountsDir = {}) : rig({.seed = 1, .robotDelay = 50ms}, accountsDir) {
        Appay::Substitute([](AppayObserver*) { return engine::Ref<Appay>(new ScriptedAppay); });
        rig.RunWithFrames();
        logic.Initialize();
        // Hooked up only after Initialize, which is why bus is optional and not built with the
        // other members.
        bus.emplace(*logic.GetEvtProcesser());
        settings->setPlayerOnlineUIN(0, kUin);
    }
    ~OnlineGame() {
        // The log listens to the manager's event processer, so it goes before the manager is
        // purged. After the purge logic refers to nothing, and the members destroyed next must not
        // use it.
        bus.reset();
        VADNetManager::purgeSharedNetManager();
        Appay::Substitute({});
    }

    void LogIn() {
        rig.LogIn();
        stage.StepSeconds(1);
        EXPECT_THAT(bus->Take(), Contains(kLoginComplete));
    }
    void SitDown() {
        logic.RequsetEnterGame(kRoom.sceneId);
        stage.StepSeconds(1);
        logic.StartGame();
        stage.StepSeconds(1);
    }
    // The table plays for the person. Answers what he won.
    int64_t PlayHand() {
        // Counted before the hand starts, so the wait below ends at this hand's balance line and
        // not at an earlier one.
        const size_t hands = rig.Noted("balance");
        logic.SetGameReady();
        rig.Table()->OnHumanAway();
        EXPECT_TRUE(stage.StepUntil([&] { return rig.Noted("balance") > hands; }, 60));
        // Read before time moves on, while the balance line is still the journal's last. For
        // "won=-120" the number starts 4 characters after the "w", and stoll keeps the sign.
        const std::string line = rig.journal.back();
        stage.StepSeconds(0.5);
        return std::stoll(line.substr(line.find("won=") + 4));
    }

    // Members are built from top to bottom and destroyed the other way round, so the stage and
    // services exist before the rig and outlast it.
    Stage stage;
    HallServices services;
    LocalSettings settings;
    RecordingUI ui;
    PracticeRig rig;
    IGameLogic& logic = *VADNetManager::sharedNetManager();
    std::optional<BusLog> bus;
};

class GameOnline : public testing::Test, public OnlineGame {};

TEST_F(GameOnline, TheLoginBringsRoomsTicketsMissionsBeansAndCardBacks) {
    // Set before the login, because the login is what carries the account's goods and mission wins
    // to the game.
    rig.Account().Grant(practice::kGoods[3]);
    rig.Account().missionWins = {{1, 3}, {2, 4}};
    LogIn();

    for (size_t i = 0; i < std::size(practice::kRooms); ++i) {
        const practice::Room& room = practice::kRooms[i];
        const auto& [sceneId, online, lowLimit, upLimit, multiple] = settings->getRoomTable()[i];
        EXPECT_EQ(std::tuple(sceneId, online, lowLimit, upLimit, multiple),
                  std::tuple(room.sceneId, 5, room.lowerLimit, room.upperLimit, room.multiple));
    }
    EXPECT_EQ(settings->getSceneTickets().at("n4pHightTickets"), "1000");
    EXPECT_EQ(settings->GetSceneTaskNum(1242), 2);
    EXPECT_TRUE(settings->TheTaskIsComplete(1));
    EXPECT_FALSE(settings->TheTaskIsComplete(2));
    // Mission 2 stands at 4 wins out of 10, so it is reported as progress and not as complete.
    EXPECT_EQ(std::pair(settings->GetTaskProgress(2), settings->GetTaskConditionNum(2)), std::pair(4, 10));
    EXPECT_EQ(settings->getPlayerOnlineMoney(0), 120'000);
    EXPECT_EQ(settings->getLimitDayPinkBeauty(), 15);
}

TEST_F(GameOnline, EverySeatShowsItsPlayerAtEveryTable) {
    LogIn();
    SitDown();
    for (int table = 0; table < 4; ++table) {
        const practice::TableSetup setup = rig.Table()->Setup();
        for (int view = 0; view < 4; ++view) {
            // View 0 is the person himself and the others follow round the table: with him on
            // chair 3, view 2 is chair (3 + 2) % 4 = 1.
            const practice::Account& account = rig.Account(setup.players[(setup.humanChair + view) % 4].uin);
            EXPECT_EQ(logic.GetUserInfoMgr()->GetPlayerInfoByViewChair(view)->uin, account.uin);
            // The settings keep the nickname in GBK, the practice account in UTF-8.
            EXPECT_EQ(common::gbk::ToUtf8(settings->getPlayerOnlineNickName(view)), account.nickname);
            EXPECT_EQ(std::tuple(settings->getPlayerOnlineGender(view), settings->getPlayerOnlineMoney(view),
                                 settings->getPlayerOnlinePoints(view), settings->getPlayerOnlineWinRate(view)),
                      std::tuple(account.male, account.beans, account.points, account.WinPercent()));
        }
        // Moves to another table, so the next round reads its setup afresh and would catch details
        // left over from the previous players.
        logic.DoChangeTable();
        stage.StepSeconds(1);
    }
}

TEST_F(GameOnline, HandsAreBookedWithTheirTicketUntilAMissionPays) {
    constexpr const practice::Mission& kMission = practice::kMissions[0];
    // Enough beans that no losing streak within the 30 hands below is likely to cut a loss short.
    // The local copy is booked alongside as the expected balance.
    int64_t beans = rig.Account().beans = 1'000'000;
    LogIn();
    SitDown();
    int hands = 0;
    for (int wins = 0; wins < kMission.wins; ++hands) {
        ASSERT_LT(hands, 30);
        // Checked before each hand, so the mission may complete only with the win that fills it.
        EXPECT_FALSE(settings->TheTaskIsComplete(kMission.id));
        const int64_t won = PlayHand();
        wins += won > 0;
        // The ticket is paid for each hand, won or lost: winning 500 with a ticket of 100 adds
        // 400.
        beans += won - kRoom.ticket;
    }
    EXPECT_EQ(rig.Account().losses, hands - kMission.wins);
    EXPECT_TRUE(settings->TheTaskIsComplete(kMission.id));
    EXPECT_THAT(ui.Take(), Contains(HasSubstr("恭喜您赢满3局，奖励1000豆！")));

    // Asks the server for the balance again, which by now has to include the mission's reward.
    logic.RequestMoneyByUserID(kUin);
    stage.StepSeconds(0.5);
    EXPECT_EQ(settings->getPlayerOnlineMoney(0), beans + kMission.reward);
}

TEST_F(GameOnline, APoorLoserPaysWhatHeHasAndTheTableMakesNoBeans) {
    LogIn();
    // Set after the login, since a login tops up an account that is short of beans. One bean is
    // left once the ticket is paid.
    rig.Account().beans = kRoom.ticket + 1;
    rig.Account().missionWins = {{1, 3}, {2, 10}};  // No reward comes into it.
    SitDown();
    const practice::TableSetup setup = rig.Table()->Setup();
    const auto beansAtTheTable = [&] {
        int64_t beans = 0;
        for (const practice::TablePlayer& player : setup.players) beans += rig.Account(player.uin).beans;
        return beans;
    };
    while (rig.Account().losses == 0) {
        ASSERT_LT(rig.Account().wins, 20);
        const int64_t before = beansAtTheTable();
        // What he still has after the ticket, never below 0.
        const int64_t held = std::max<int64_t>(rig.Account().beans - kRoom.ticket, 0);
        // The other chairs pay in full, while he pays at most what he has. With a ticket of 100
        // and 60 beans, held is 0 and his share is 60.
        const int64_t tickets = (practice::kChairCount - 1) * kRoom.ticket + rig.Account().beans - held;
        const int64_t won = PlayHand();
        // Winnings only move between the players, so the table's total falls by the tickets and
        // nothing else.
        EXPECT_EQ(beansAtTheTable(), before - tickets);
        EXPECT_EQ(rig.Account().beans, held + won);
    }
    // The first loss takes the rest of his beans, but never pushes him below zero.
    EXPECT_EQ(rig.Account().beans, 0);
}

TEST_F(GameOnline, ALostLinkEndsAtTheSameTableTheWayTheScreensGoAboutIt) {
    LogIn();
    SitDown();
    logic.SetGameReady();
    stage.StepSeconds(1);
    const practice::GameTable* table = rig.Table();
    ASSERT_TRUE(table->IsHandRunning());

    // The room server's links are cut first and the proxy's next, so the second round also shows
    // that the first recovery left a working connection.
    for (practice::TcpServer* server : std::initializer_list<practice::TcpServer*>{&rig.Rooms(), &rig.Proxy()}) {
        // Throws away earlier lines, so that the disconnect awaited below is a new one.
        bus->Take();
        server->CutLinks();
        ASSERT_TRUE(stage.StepUntil([&] { return std::ranges::count(bus->Take(), "Disconnect 0") > 0; }));
        logic.RequestExitGame();
        logic.RequsetEnterGame(kRoom.sceneId);
        // The entry's dial of the room waits out the second after the reconnect's.
        stage.StepSeconds(2);
        EXPECT_THAT(bus->Take(), Contains("ReplaySuccess"));
        // The same table object means that he returned to his running hand and was not seated
        // elsewhere. The cards he sees must then match those the server holds for his chair.
        ASSERT_EQ(rig.Table(), table);
        EXPECT_EQ(Faces(logic.GetUserInfoMgr()->GetPlayerInfoByViewChair(0)->handCards),
                  Faces(table->Hand().seats[table->Setup().humanChair].cards));
    }
}

TEST(PracticeAccounts, OutliveTheServersAndABrokePlayerIsToppedUpAtLogin) {
    const TempDir dir;
    practice::Account before;
    {
        OnlineGame game(dir.Path());
        game.LogIn();
        game.rig.Account().Grant(practice::kGoods[0]);
        game.rig.Account().missionWins[3] = 2;
        game.SitDown();
        game.PlayHand();
        before = game.rig.Account();
    }
    {
        OnlineGame game(dir.Path());
        const practice::Account& after = game.rig.Account();
        // Exactly one hand was played, and the second game reads its result from the file without
        // logging in.
        EXPECT_EQ(after.wins + after.losses, 1);
        EXPECT_EQ(std::tie(after.beans, after.points, after.missionWins, after.itemExpiry),
                  std::tie(before.beans, before.points, before.missionWins, before.itemExpiry));
    }
    // A damaged file: the negative wins count as 0, while the unknown line and the item without a
    // second number are dropped. The 999 beans are too few, so the login raises them to 5000 and
    // the file is written anew.
    dir.Write("practice/10001.txt", "beans 999\nwins -4\nnonsense\nitem 7\n");
    OnlineGame game(dir.Path());
    game.LogIn();
    EXPECT_EQ(game.settings->getPlayerOnlineMoney(0), practice::kReliefBeans);
    EXPECT_EQ(dir.Read("practice/10001.txt"), "beans 5000\npoints 0\nwins 0\nlosses 0\n");
}

using GameOnlineWithHost = JvmTest;

TEST_F(GameOnlineWithHost, TheHostsAccountServiceAndTheServersAgreeOnTheKey) {
    {
        OnlineGame game;
        ASSERT_TRUE(game.rig.StartAccountService(game.services.saveDir.Path()));
        game.logic.Login("10001", "password", LxGame::kLoginPasswordTyped);
        // This Take uses up the first lines to arrive, so the completed login has to come in the
        // second after them.
        ASSERT_TRUE(game.stage.WaitUntil([&] { return !game.bus->Take().empty(); }));
        game.stage.StepSeconds(1);
        EXPECT_THAT(game.bus->Take(), Contains(kLoginComplete));
    }
    // Released only after the block has ended the game.
    LxGame::login_manager::Release();
}

}  // namespace
}  // namespace test
