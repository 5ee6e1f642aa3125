#include "common/byte_writer.h"
#include "common/clock.h"
#include "tests/support/game/game_modules.h"
#include "tests/support/hall/hall_services.h"

namespace LxGame {
namespace {

using common::Bytes;
using test::Lines;

class GameProcessTest : public test::HallServicesTest,
                        public test::GameModules,
                        public TEventImpl<IGameProcessEvent>,
                        public TEventImpl<IPostGameEndEvent> {
protected:
    void Start(enmAuthType type) {
        channel->Initialize(enmAuthType::Embedded, &site, nullptr);
        process->Initialize(type);
        process->Subscribe<IGameProcessEvent>(this);
        process->Subscribe<IPostGameEndEvent>(this);
    }

    void OnGameInitialize() override { events.Note("initialize"); }
    void OnNotifyBaseInfo(MsgBytes message) override { events.Note("base info", message.size()); }
    void OnGameStart() override { events.Note("start"); }
    void OnGameEnd(MsgBytes) override { events.Note("end"); }
    void OnPostGameEnd() override { events.Note("post end"); }
    void OnGameEndReason(int reason) override { events.Note("reason", reason); }
    void OnGameStateChanged(GAME_STATUS from, GAME_STATUS to) override { events.Note("state", from, to); }
    void OnBeginCountDown(uint32_t value) override { events.Note("count down", value); }
    void OnCancelCountDown() override { events.Note("cancel"); }
};

TEST_F(GameProcessTest, FollowsTheTableServerThroughTwoRounds) {
    Start(enmAuthType::Lobby);
    TableMessage(0, 1, Bytes(5));
    TableMessage(1, 1, {30, 0, 0, 0});
    EXPECT_EQ(events.Take(), (Lines{"base info 11", "state 0 1", "count down 30"}));

    process->SetGameState(GAME_STATUS::Starting);
    TableMessage(5, 1);
    TableMessage(6, 1, {4, 0});
    EXPECT_EQ(events.Take(), (Lines{"state 1 2", "state 2 3", "start", "end", "post end", "reason 4"}));

    TableMessage(6, 1, {0xFF, 0xFF});
    TableMessage(2, 1);
    TableMessage(7, 1);
    EXPECT_EQ(events.Take(), (Lines{"end", "state 3 0", "post end", "reason -1", "cancel", "state 0 4"}));
    EXPECT_EQ(process->GetGameContinueRounds(), 3);
}

TEST_F(GameProcessTest, AnEmbeddedGameHearsTheEventsAlthoughItsStateCannotFollow) {
    Start(enmAuthType::Embedded);
    EXPECT_FALSE(process->SetGameState(GAME_STATUS::Waiting));
    TableMessage(5, 1);
    TableMessage(7, 1);
    EXPECT_EQ(events.Take(), (Lines{"start", "state -2 -1"}));
}

TEST_F(GameProcessTest, IgnoresShortMessagesAndOtherSubIds) {
    Start(enmAuthType::Lobby);
    for (auto [mainId, bodySize] : {std::pair{0, 4}, {1, 3}, {6, 1}, {10, 75}, {11, 3}}) {
        TableMessage(mainId, 1, Bytes(bodySize, 9));
    }
    TableMessage(5, 3);
    channel->OnGameMsg(5, Bytes{5});
    EXPECT_EQ(events.Take(), Lines{});
    EXPECT_EQ(process->GetGameContinueRounds(), 1);
}

TEST_F(GameProcessTest, TakesRoundsSceneAndServerTimeFromTheBaseInfo) {
    common::SteppedClock clock;
    Start(enmAuthType::Embedded);
    EXPECT_EQ(process->GetSOTime(77), 77);
    common::ByteWriter body(common::ByteOrder::Little);
    TableMessage(10, 1, body.Zeros(4).I32(6).I32(2242).I32(5000).Zeros(60).ToBytes());
    EXPECT_EQ(process->GetGameContinueRounds(), 6);
    EXPECT_EQ(process->GetSceneID(), 2242);
    EXPECT_EQ(process->GetSOTime(common::UnixSeconds() + 10), 5010);

    GAME_PLAYER_INFO newcomer{{.uin = 7, .status = USER_STATUS::Seated}};
    Command(GameCommand::PlayerEnter, 0, common::BytesOf(newcomer));
    EXPECT_EQ(process->GetGameContinueRounds(), 1);
}

TEST_F(GameProcessTest, ReportsTheConfiguredVersionWhenTheLocalUserArrives) {
    Start(enmAuthType::Embedded);
    device.rootPath.reset();
    Command(GameCommand::LocalSeat, 0);
    device.rootPath = saveDir.File("root");
    saveDir.Write("root\\config.ini", "[Public]\nVersion=258\n");
    Command(GameCommand::LocalSeat, 0);

    EXPECT_EQ(site.game,
              (std::vector<Bytes>{{27, 1, 10, 0, 0, 0, 255, 255, 255, 255}, {27, 1, 10, 0, 0, 0, 2, 1, 0, 0}}));
    EXPECT_EQ(events.Take(), (Lines{"initialize", "initialize"}));
}

TEST_F(GameProcessTest, SendsOnlyGameMessagesAndOnlyTheBytesThatTheirHeadStates) {
    Start(enmAuthType::Embedded);
    process->SendGameMessage(Bytes{49, 1, 6, 0, 0, 0});
    process->SendGameMessage(Bytes{50, 1, 8, 0, 0, 0, 1});
    process->SendGameMessage(Bytes{50, 1, 7, 0, 0, 0, 1, 2});
    EXPECT_EQ(site.game, (std::vector<Bytes>{{50, 1, 7, 0, 0, 0, 1}}));
}

TEST_F(GameProcessTest, ReadsSceneListsTimesAndDates) {
    EXPECT_TRUE(process->IsSceneIDInStr("1242, 2242", 2242));
    EXPECT_TRUE(process->IsSceneIDInStr("\t-1", 3242));
    EXPECT_FALSE(process->IsSceneIDInStr("1242,,", 0));
    EXPECT_FALSE(process->IsSceneIDInStr(nullptr, 0));

    EXPECT_EQ(process->CfgTimeStr2Int("2:03:04", ":"), 7384);
    EXPECT_EQ(process->CfgTimeStr2Int("::", ":"), -1);
    const time_t newYear = process->CfgDateStr2Int("2014", "-");
    EXPECT_NEAR(newYear, 1388534400, 14 * 3600);  // in whatever zone the test runs
    EXPECT_EQ(process->CfgDateStr2Int("2014-2-3 1:02:03", "- :") - newYear, 33 * 86400 + 3723);
    EXPECT_EQ(process->CfgDateStr2Int("2014", nullptr), -1);
}

}  // namespace
}  // namespace LxGame
