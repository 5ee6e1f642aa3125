/*
 * Feeds the hub the answers a hall gives after a login and checks what reaches the settings, the
 * bus and the UI. The fixture logs account 12345 in at seat 0 before each test. Answers enter
 * through the hall's callbacks, are matched to a seat by account number and end up in the
 * settings; posted notifications go to a log of their own. Purchases also pass through the
 * scripted payment object, whose observer is called by hand.
 */
#include "platform/engine/core/notification_center.h"
#include "platform/engine/core/values.h"
#include "tests/support/game/hub_test.h"

namespace test {
namespace {

constexpr uint32_t kMyUin = 12345;
constexpr int32_t kNow = 1000000;
constexpr int32_t kDay = 86400;

class Lobby : public HubTest {
protected:
    Lobby() {
        settings->setPlayerOnlineUIN(0, kMyUin);
        Logic().Login("12345", "secret", 1);
        for (const char* name :
             {"playerDetailNotification", "buyPropsSuccessNotification", "buyPropsFailedNotification"}) {
            engine::NotificationCenter::Shared().Observe(this, name, [this, name](engine::Object* payload) {
                const auto* values = dynamic_cast<engine::Dictionary*>(payload);
                posted.Note(name, values ? values->GetInt("seat", -1) : 0);
            });
        }
        Forget();
    }
    ~Lobby() override { engine::NotificationCenter::Shared().RemoveAll(this); }

    void Answer(uint32_t uin, const LxGame::UserQueryAnswer& answer, bool ok = true) {
        // The kind is a single bit taken from the variant's alternative, so it cannot disagree
        // with the payload: index 2 gives 1 << 2 = 4.
        Hall().OnResponseQuery(1 << answer.index(), ok, uin, answer);
    }
    void AnswerItems(std::vector<LxGame::BackgroundItem> items) {
        Answer(kMyUin, LxGame::tagBackgroundDetail{kMyUin, kNow, std::move(items)});
    }
    void FailAllKinds() {
        Answer(kMyUin, int64_t{0}, false);
        Answer(kMyUin, LxGame::tagVipNick{}, false);
        Answer(kMyUin, LxGame::tagBackgroundDetail{}, false);
        Answer(kMyUin, LxGame::tagPlayerAppDetail{}, false);
    }
    std::vector<int> Days() {
        std::vector<int> days;
        for (int back = 1; back < kCardBackCount; ++back) days.push_back(settings->getLimitDaybyCardIndex(back));
        return days;
    }

    static std::string Node(int scene, int low, int up, std::string name, const Body& children) {
        name.resize(60);
        Body node;
        // A node is four numbers, 8 zero bytes, a 60-byte name and its child list. With an empty
        // list, which is a 4-byte 0, that makes 16 + 8 + 60 + 4 = 88 bytes; the root in the room
        // test therefore lists 2 children, at 0 and 88.
        node.Int(scene).Int(77).Int(low).Int(up).Zeros(8).Text(name).Text(common::AsText(children.bytes));
        return std::string(common::AsText(node.bytes));
    }

    EventLog posted;
};

TEST_F(Lobby, TheLoginCompletesWithAllAnswersAndTheConfigurationInEitherOrder) {
    // Failed answers count as answers too. This round comes before the configuration and the next
    // one after it, yet the login is announced once.
    FailAllKinds();
    Hall().OnGetSceneOnlineInfo();
    EXPECT_THAT(bus.Take(), IsEmpty());
    Hall().OnGetGamePrivateCfgInfo();
    FailAllKinds();
    EXPECT_THAT(bus.Take(), ElementsAre("Login 4"));
    Hall().OnGetGameOnlineNumber(nullptr);
    EXPECT_THAT(bus.Take(), ElementsAre("Login 4"));

    // A new login starts the wait afresh: the configuration alone is not enough, although the
    // answers had all come for the login before.
    Logic().Login("12345", "", 2);
    Hall().OnGetGamePrivateCfgInfo();
    EXPECT_THAT(bus.Take(), IsEmpty());
    FailAllKinds();
    EXPECT_THAT(bus.Take(), ElementsAre("Login 4"));
}

TEST_F(Lobby, AFailedAnswerKeepsWhatIsKnown) {
    Answer(kMyUin, int64_t{5000});
    AnswerItems({{532421002, kNow + kDay}});
    // These answers carry a zero balance and an empty item list, which would wipe out the 5000 and
    // the one day left if they were stored.
    FailAllKinds();
    EXPECT_EQ(settings->getPlayerOnlineMoney(0), 5000);
    EXPECT_THAT(Days(), ElementsAre(0, 1, 0, 0, 0));
}

TEST_F(Lobby, DetailsGoToTheSeatOfTheirAccount) {
    settings->setPlayerOnlineUIN(2, 777777);
    LxGame::tagPlayerAppDetail detail;
    detail.points = 321;
    detail.winRate = 55;
    LxGame::tagVipNick vip;
    vip.vipType = 1;
    vip.vipLevel = 6;
    Answer(777777, int64_t{9000000000});
    Answer(777777, vip);
    Answer(777777, detail);
    Answer(888888, detail);
    Answer(kMyUin, int64_t{40});

    EXPECT_EQ(settings->getPlayerOnlineMoney(2), 9000000000);
    EXPECT_EQ(settings->getPlayerOnlineVipLevel(2), 6);
    EXPECT_EQ(settings->getPlayerOnlinePoints(2), 321);
    EXPECT_EQ(settings->getPlayerOnlineWinRate(2), 55);
    EXPECT_THAT(posted.Take(), ElementsAre("playerDetailNotification 2", "playerDetailNotification -1"));
    EXPECT_THAT(ui.Take(), ElementsAre("UpdateJoyalBean 40"));
}

TEST_F(Lobby, CardBackDaysAreRoundedUpAndAnExpiredChoiceIsReset) {
    settings->setCardBackIndex(3);
    // Remainders are rounded up to whole days: one second over a day gives 2, and none gives 0.
    // The two entries for back 4 add up to 2 instead of one replacing the other, and the item
    // ending in 6 matches no back.
    AnswerItems({{532421001, kNow},
                 {532421003, kNow + kDay + 1},
                 {532421004, kNow + kDay},
                 {532421004, kNow + 1},
                 {532421005, kNow + 5 * kDay},
                 {532421006, kNow + kDay}});
    EXPECT_THAT(Days(), ElementsAre(0, 0, 2, 2, 5));
    EXPECT_EQ(settings->getCardBackIndex(), 3);
    EXPECT_EQ(settings->getServerTime(), kNow);

    // Unlike a failed answer, a successful empty one clears the limits; the chosen back 3 then has
    // no days and falls back to 0.
    AnswerItems({});
    EXPECT_THAT(Days(), ElementsAre(0, 0, 0, 0, 0));
    EXPECT_EQ(settings->getCardBackIndex(), 0);
}

TEST_F(Lobby, TheAccountsGenderAndNickAreKeptForTheLocalSeat) {
    Hall().gender = 1;
    Hall().nick = "abcdef";
    Hall().nickLength = 3;
    Hall().OnGetLumoBaseInfoSuccess();
    EXPECT_EQ(settings->getPlayerOnlineNickName(0), "abc");

    Hall().gender = 'N';
    Hall().nickLength = 40;
    Hall().OnGetLumoBaseInfoSuccess();
    EXPECT_EQ(settings->getPlayerOnlineNickName(0), "abcdef");
    EXPECT_EQ(settings->getPlayerOnlineGender(0), 1);
}

TEST_F(Lobby, TheHallsFilesFillTheRoomTableUnlessTheyAreDamaged) {
    const std::string tree = Node(0, 0, 0, "", Body().Int(2).Int(0).Int(88)) + Node(1242, 10, 20, "7", Body().Int(0)) +
                             Node(2242, 30, -1, "12", Body().Int(0));
    const RoomTable& rooms = settings->getRoomTable();
    services.saveDir.Write("242_tree.sol", tree.substr(0, tree.size() - 1));
    Hall().OnGetGamePrivateCfgInfo();
    EXPECT_EQ(rooms[0].lowLimit, 1000);

    services.saveDir.Write("242_tree.sol", tree);
    services.saveDir.Write("242.xml", "<NOX><SceneTickets n4pLowTickets='220'/></NOX>");
    Hall().OnGetGamePrivateCfgInfo();
    EXPECT_THAT(rooms[0], testing::FieldsAre(1242, 77, 10, 20, 7));
    // An upper limit of -1 is stored as 2100000000. The tree has just two rooms, so row 2 keeps
    // its values and its scene id, by which the online count finds it below.
    EXPECT_THAT(rooms[1], testing::FieldsAre(2242, 77, 30, 2100000000, 12));
    EXPECT_EQ(rooms[2].mult, 20);
    EXPECT_EQ(settings->getSceneTickets()["n4pLowTickets"], "220");

    const LxGame::_tagGameOnlineNum online{242, {{.sceneId = 3242, .onlineCount = 9}}};
    Hall().OnGetGameOnlineNumber(&online);
    EXPECT_EQ(rooms[2].onlineNum, 9);
}

TEST_F(Lobby, MissionsAreStoredAndTheirCompletionAnnounced) {
    LxGame::_CRspFetchMissionStatus status;
    status.uin = kMyUin;
    status.missions = {{.missionId = 7, .status = 2, .counters = {3}}, {.missionId = 8, .status = 2}};
    Hall().OnResponseFetchMissionStatus(&status);
    EXPECT_EQ(settings->GetTaskProgress(7), 3);

    settings->GetGameProgressTask().count = 1;
    settings->GetGameProgressTask().tasks[0] = {.missionId = 8, .winText = "well done"};
    // Mission 8 has a text in the task list and gets it; mission 7 has none and gets the general
    // one. Each notice also refreshes the status, which with the fetch makes three updates.
    for (const int16_t mission : {8, 7}) {
        EXPECT_FALSE(settings->TheTaskIsComplete(mission));
        const LxGame::_CNotifyMissionComplete notice{.uin = kMyUin, .gameId = 242, .missionId = mission, .status = 4};
        Hall().OnResponseMissionComplete(&notice);
        EXPECT_TRUE(settings->TheTaskIsComplete(mission));
    }
    EXPECT_THAT(ui.Take(),
                ElementsAre("UpdateMissionStatus", "UpdateMissionStatus", "ShowMessageBox well done 17 0",
                            "UpdateMissionStatus", "ShowMessageBox 恭喜您,任务完成!已经奖励您了一些豆子哦! 17 0"));
}

TEST_F(Lobby, APurchaseGoesFromTheOrderThroughThePaymentToTheBooking) {
    const std::string platform = "pc-2008-android-2008-1450000350*242*12345";
    Logic().RequestBuy(4, 6.0f, false, 1, kMyUin);
    EXPECT_THAT(appay->orders, ElementsAre(testing::FieldsAre("12345", "", 4, "2005", 1, platform, 1)));

    _DownloadOrderURLResponse reply;
    reply.url = "%2Forder";
    // Neither a failed request nor an answer whose result is not yet 1 may lead to a payment; the
    // third call is the one that does.
    appay->observer->NotifyOrderUrlReqEvent(OrderStatus::RequestFailed, 500, reply);
    appay->observer->NotifyOrderUrlReqEvent(OrderStatus::Answered, 0, reply);
    reply.result = 1;
    appay->observer->NotifyOrderUrlReqEvent(OrderStatus::Answered, 0, reply);
    EXPECT_THAT(appay->payments,
                ElementsAre(testing::FieldsAre("12345", "", "uin", "skey", "1", platform, "pfKey", "%2Forder", 4, 1)));

    settings->setLimitDayPinkBeauty(2);
    settings->setCurBuyItemInfo(1, 242004, 0, 30);
    Hall().OnResponseBuyResult(-1);
    // The payment callback books the item stored above: 30 days on top of the 2 left make 32 for
    // back 4. The hall's -1 announces a failure but leaves that item in place.
    appay->observer->PayGameServiceCallBack(0, "", 0);
    EXPECT_THAT(Days(), ElementsAre(0, 0, 0, 32, 0));
    EXPECT_THAT(Hall().requests.Take(), ElementsAre("Query 1 12345", "Query 4 12345"));
    EXPECT_THAT(posted.Take(), ElementsAre("buyPropsFailedNotification 0", "buyPropsSuccessNotification 0"));
}

}  // namespace
}  // namespace test
