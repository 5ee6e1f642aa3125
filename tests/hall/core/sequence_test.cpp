#include <arpa/inet.h>
#include <gmock/gmock.h>

#include <chrono>
#include <filesystem>

#include "hall/api/file_mgr.h"
#include "hall/api/nox_logger.h"
#include "hall/api/user_detail_manager.h"
#include "tests/hall/core/core_fixture.h"
#include "tests/hall/core/scripted_proxy.h"
#include "tests/support/files/scoped_settings.h"
#include "tests/support/log_capture.h"

namespace test {
namespace {

using namespace LxGame;
using namespace std::chrono_literals;
using Out = common::ByteWriter;
using RoomEvent = IMainSvrProtocolManagerEvent;

constexpr uint32_t kUin = FakeAccount::kUin;
constexpr uint32_t kBeansAndItems = 0x102;

class SequenceTest : public CoreTest {
protected:
    void SetUp() override { ListProxy(true); }

    // `more` goes into the root, beside the address book.
    void ListProxy(bool listed, const std::string& more = "") {
        const std::string group =
            "<SvrGroup svrtype='0'><SvrInfo ip='127.0.0.1' port='" + std::to_string(proxy.Port()) + "'/></SvrGroup>";
        OverrideAsset("NSDKConfig/noxhall.xml", "<NOX>" + more + "<Varro>" + (listed ? group : "") + "</Varro></NOX>");
    }

    template <class Condition>
    void PumpUntil(Condition done) {
        const auto deadline = std::chrono::steady_clock::now() + 10s;
        while (!done()) {
            ASSERT_LT(std::chrono::steady_clock::now(), deadline) << testing::PrintToString(sink.lines);
            Hall().Update();
            proxy.Poll();
        }
    }
    void AwaitLine(const std::string& line) {
        PumpUntil([&] { return sink.Has(line); });
    }
    // With the clock moving on in steps of 50 ms; answers the time that it took.
    std::chrono::milliseconds AwaitLineStepping(const std::string& line, std::chrono::milliseconds limit = 30s) {
        auto passed = 0ms;
        for (; !sink.Has(line) && passed < limit; passed += 50ms) {
            Hall().Update();
            proxy.Poll();
            timers.Advance(50ms);
        }
        EXPECT_TRUE(sink.Has(line)) << testing::PrintToString(sink.lines);
        return passed;
    }
    void AwaitRequest(int command) {
        PumpUntil([&] { return proxy.lastBody.contains(command); });
    }

    // Returns when the client has handled everything sent so far.
    void Settle() {
        proxy.Send(7310, Out().U32(kUin).I16(242).I16(77));
        AwaitLine("MissionComplete 77");
        std::erase(sink.lines, "MissionComplete 77");
    }

    void SendItem(int id, common::ByteView data) {
        Out body;
        body.U16(0).I16(0).U32(0).I16(1).Zeros(8).U16(id).Zeros(24).I16(1).I16(0).U32(0).U32(data.size());
        proxy.Send(10401, body.Put(data).U16(0));
    }
    void SendBaseInfo(int result = 0) {
        proxy.Send(9903, Out().U8(0).U32(kUin).I32(result).U8(3).Text("ann").U8(2).I16(9).U8(20));
    }
    void SendBeans(uint32_t uin, int result = 0) { proxy.Send(9906, Out().I16(0).U32(uin).I16(result).I64(5000)); }
    void SendOwnedItems() { proxy.Send(9907, Out().I16(0).U32(kUin).I32(0).I16(0).I16(0)); }
    void SendFiles() {
        SendItem(400, common::AsBytes("[AppInfo]\nMaxRetryIP=3\nServerNum=0\n"));
        SendItem(502, common::AsBytes("<NOX><SceneNode><Scene SceneID='1242'/></SceneNode></NOX>"));
    }

    void Connect(uint32_t gameParam = kBeansAndItems) {
        Start();
        Hall().SetGameParam(gameParam);
        Hall().OnAuthSuccess(false);
        AwaitRequest(7301);
        EXPECT_EQ(sink.Take(), Lines{"ProxyConnect"});
    }

    void ReachRoomList(uint32_t gameParam = kBeansAndItems) {
        Connect(gameParam);
        AnswerTheDirectory();
    }
    void AnswerTheDirectory() {
        SendBaseInfo();
        SendFiles();
        SendBeans(kUin);
        SendOwnedItems();
        AwaitLine("Stuff");
        sink.Take();
    }

    void AskQuickGame() {
        proxy.lastBody.erase(355);
        ASSERT_TRUE(Hall().EnterGame(1242));
        AwaitRequest(355);
    }

    // A new login, or a logout, ends the entry: first while its quick game is asked, after which he logs in, and again
    // once it is answered.
    enum class EntryEnd { LoginAgain, Logout };
    void ExpectTheEntryUnderWayToEnd(EntryEnd end) {
        ReachRoomList();
        AskQuickGame();
        if (end == EntryEnd::Logout) Hall().CancelLoginProcess();
        proxy.lastBody.clear();
        Hall().OnAuthSuccess(false);
        AwaitRequest(9903);
        AnswerTheDirectory();
        timers.Advance(25s);
        proxy.Send(355, Out().I16(0).I16(7).I16(9).I16(2));
        Settle();
        EXPECT_EQ(sink.Take(), Lines{});
        EXPECT_EQ(room->calls, Lines{});
        EXPECT_EQ(Hall().GetStatus(), HallStatus::RoomList);

        // Answered, the entry is on its way to the room, which it leaves.
        AskQuickGame();
        proxy.Send(355, Out().I16(0).I16(7).I16(9).I16(2));
        Settle();
        end == EntryEnd::Logout ? Hall().CancelLoginProcess() : Hall().OnAuthSuccess(false);
        EXPECT_EQ(room->calls, (Lines{"connect", "leave"}));
    }

    ScriptedProxy proxy{account.key};
    ScopedSettings settings{[this] {
        common::Settings values;
        values.proxyPort = proxy.Port();
        return values;
    }()};
};

TEST_F(SequenceTest, LoginAsksInOneBurstAndReachesTheRoomList) {
    Connect();
    EXPECT_EQ(proxy.commands, (std::vector{9903, 10401, 10401, 10401, 10401, 9906, 9908, 9907, 9905, 7301}));
    SendBaseInfo();
    SendFiles();
    SendBeans(kUin);
    SendOwnedItems();
    Settle();
    EXPECT_EQ(sink.Take(), (Lines{"RoomList", "RoomList", "Query 1", "Query 4", "SelfDetail 1", "Config", "Stuff"}));
    EXPECT_EQ(Hall().GetStatus(), HallStatus::RoomList);
    EXPECT_EQ(Hall().GetSelfUserDetailInfo()->beans, 5000);
    EXPECT_EQ(Data().GetMaxRetryIPTimes(), 3);

    timers.Advance(30s);
    AwaitRequest(363);
    EXPECT_EQ(sink.Take(), Lines{}) << "no time-out is left running";
}

TEST_F(SequenceTest, AnswersAreStoredBeforeTheyAreAnnounced) {
    Connect();
    std::string nick;
    int online = 0;
    sink.onLine = [&](const std::string& line) {
        if (line == "RoomList") nick = Hall().GetLumoNickName();
        if (line == "SceneOnline") online = Data().GetSceneNodeNum();
    };
    SendFiles();
    SendBaseInfo();
    SendItem(35, Out().I16(1).U32(1242).I32(8).View());
    SendItem(35, Out().I16(1).U32(1007).I32(8).View());
    Settle();
    EXPECT_EQ(sink.Take(), (Lines{"RoomList", "SceneOnline", "OnlineNumber 242", "OnlineNumber 7"}));
    EXPECT_EQ(nick, "ann");
    EXPECT_EQ(online, 1);
}

TEST_F(SequenceTest, OnlyAGoodAnswerForTheOwnAccountCompletesTheOwnDetail) {
    Connect(2);
    SendBeans(kUin + 1);
    SendBeans(kUin, 3);
    proxy.Send(9908, Out().I16(0).I16(0).U32(kUin).U16(0).U8(1).U8(6).U8(0));
    Settle();
    EXPECT_EQ(sink.Take(), (Lines{"Query 1", "QueryFailed 1", "Query 2", "SelfDetail 1"}));
    EXPECT_EQ(Hall().GetSelfUserDetailInfo()->beans, 0);
    EXPECT_EQ(Hall().GetSelfUserDetailInfo()->vip.vipLevel, 6);
}

TEST_F(SequenceTest, OtherCurrenciesAreReadAsBeans) {
    Connect(3);
    EXPECT_TRUE(proxy.lastBody.contains(9926));
    const struct {
        int command;
        int result;
        int64_t amount;
        const char* line;
        int64_t beans;
    } cases[] = {{9926, 0, 700, "Query 1", 700},
                 {9926, 0, -1, "Query 1", 0},
                 {9909, 0, 800, "Query 1", 800},
                 {9909, 2, 800, "Query 1", 0},
                 {9926, 2, 800, "QueryFailed 1", 0}};
    for (const auto& [command, result, amount, line, beans] : cases) {
        proxy.Send(command, Out().I16(0).U32(kUin).I16(9).I16(result).I16(9).I64(amount));
        Settle();
        EXPECT_EQ(sink.Take().at(0), line) << command << " " << result;
        EXPECT_EQ(Hall().GetSelfUserDetailInfo()->beans, beans) << command << " " << result;
    }
}

TEST_F(SequenceTest, MessengerLoginSkipsTheBaseInfo) {
    Hall().SetLoginFromTalvix();
    Connect();
    EXPECT_FALSE(proxy.lastBody.contains(9903));
    SendFiles();
    AwaitLine("RoomList");
}

TEST_F(SequenceTest, RefusedBaseInfoIsShownAndEndsTheSession) {
    Connect();
    SendBaseInfo(12);
    AwaitLine("BaseInfoFailed 12");
    EXPECT_EQ(sink.Take(), (Lines{"UI 0 #28 12", "BaseInfoFailed 12"}));
    EXPECT_FALSE(FindHallModule<IGameHallProtocolManager>()->IsBaseProtocolValid());
}

TEST_F(SequenceTest, SilentDirectoryCancelsTheLoginOnce) {
    Connect();
    timers.Advance(60s);
    EXPECT_EQ(sink.Take(), (Lines{"UI 0 #29", "BaseInfoFailed -1"}));
    EXPECT_EQ(Hall().GetStatus(), HallStatus::Idle);
}

// A second apart, so that the tries span a proxy that restarts.
TEST_F(SequenceTest, RefusedConnectIsTriedThreeTimesOnEveryLogin) {
    proxy.StopListening();
    Start();
    for (int login = 0; login < 2; ++login) {
        Hall().OnAuthSuccess(false);
        EXPECT_GE(AwaitLineStepping("ConnectFailed 0"), 2s);
        timers.Advance(10s);
        EXPECT_EQ(sink.Take(), (Lines{"Retry 2", "Retry 3", "Disconnect 0", "UI 0 #26 " + std::to_string(ECONNREFUSED),
                                      "ConnectFailed 0"}));
    }
}

TEST_F(SequenceTest, ConnectThatCannotStartIsGivenUpOrCancelledForGood) {
    ListProxy(false);
    Start();
    Hall().OnAuthSuccess(false);
    timers.Advance(60s);
    EXPECT_EQ(sink.Take(), (Lines{"UI 0 #27 -5", "ConnectFailed 0"}));
    EXPECT_FALSE(timers.IsActiveTimer(121));

    Hall().OnAuthSuccess(false);
    EXPECT_TRUE(timers.IsActiveTimer(121));
    Hall().CancelLoginProcess();
    EXPECT_FALSE(timers.IsActiveTimer(121));
}

TEST_F(SequenceTest, DefaultHostThatDoesNotResolveIsNotDialled) {
    common::Settings values = common::GetSettings();
    values.proxyHost = "not a host";
    const ScopedSettings unresolvable(values);
    Start();
    Hall().ConnectToVarroSvr(true);
    for (int attempt = 0; attempt < 3; ++attempt) {
        Hall().Update();  // address 0 would lead to the listening proxy
        timers.Advance(5s);
    }
    EXPECT_EQ(sink.Take(), (Lines{"Retry 2", "Retry 3", "UI 0 #27 -5", "ConnectFailed 0"}));
}

TEST_F(SequenceTest, ConnectBegunWhileTheLastIsGivenUpIsHeard) {
    common::Settings values = common::GetSettings();
    values.proxyHost = "not a host";
    const ScopedSettings onlyTheListedProxyWorks(values);
    Start();
    FindHallModule<ILumoLoginInfo>()->OnRefreshOptionalData();  // hands the session key to the link
    sink.onLine = [&](const std::string& line) {
        if (line == "ConnectFailed 0") Hall().ConnectToVarroSvr(false);
    };
    Hall().ConnectToVarroSvr(true);
    timers.Advance(15s);
    AwaitRequest(7301);
    EXPECT_TRUE(sink.Has("ProxyConnect"));
    EXPECT_TRUE(proxy.lastBody.contains(9903));
}

// The owner answers the disconnect of a connect given up by dialling once more. When that dial fails too, the connect
// ends there: no new row of attempts, no second answer, nothing left running.
TEST_F(SequenceTest, OwnerThatAlwaysReconnectsDialsADeadProxyOnceMoreAfterTheGiveUp) {
    proxy.StopListening();
    Start();
    int ownerDials = 0;
    sink.onLine = [&](const std::string& line) {
        if (line != "Disconnect 0") return;
        ++ownerDials;
        Hall().ConnectToVarroSvr(false);
    };
    Hall().OnAuthSuccess(false);
    AwaitLineStepping("ConnectFailed 0");
    EXPECT_EQ(ownerDials, 1);
    sink.Take();
    for (auto passed = 0ms; passed < 60s; passed += 50ms) {
        Hall().Update();
        proxy.Poll();
        timers.Advance(50ms);
    }
    EXPECT_EQ(sink.Take(), Lines{});
    for (const int timer : {101, 118, 121}) EXPECT_FALSE(timers.IsActiveTimer(timer)) << timer;

    // The next ask of the link dials anew, with its three attempts.
    Hall().ConnectToVarroSvr(false);
    AwaitLineStepping("ConnectFailed 0");
    EXPECT_EQ(std::ranges::count(sink.lines, "Retry 3"), 1) << testing::PrintToString(sink.lines);
}

// As a relay whose proxy is gone: each link is taken and dropped at once, and the owner dials again on each loss.
TEST_F(SequenceTest, ProxyThatDropsEachLinkIsDialledOnceASecondAndGivenUp) {
    Start();
    sink.onLine = [&](const std::string& line) {
        if (line == "Disconnect 0") Hall().ConnectToVarroSvr(false);
    };
    Hall().OnAuthSuccess(false);
    const auto hangUp = [&](std::chrono::milliseconds time) {
        for (auto passed = 0ms; passed < time; passed += 50ms) {
            Hall().Update();
            proxy.Poll();
            proxy.CutLink();
            timers.Advance(50ms);
        }
    };
    hangUp(5s);
    EXPECT_EQ(std::ranges::count(sink.lines, "ProxyConnect"), 3);
    EXPECT_EQ(std::ranges::count(sink.lines, "Disconnect 0"), 2);
    EXPECT_TRUE(sink.Has("UI 0 #26 -3") && sink.Has("ConnectFailed 0"));
    sink.Take();
    hangUp(5s);
    EXPECT_EQ(sink.Take(), Lines{});
}

// The dial that waits out the second after a link dropped at once has a timer of its own, and is a connect as any
// other: when it is not answered, the connect time-out gives it up.
TEST_F(SequenceTest, TheDialPutOffAfterALinkDroppedAtOnceIsTimedOutAsAnyConnect) {
    Connect();
    proxy.CutLink();
    AwaitLine("Disconnect 0");
    Hall().ConnectToVarroSvr(false);
    EXPECT_FALSE(timers.IsActiveTimer(101));
    timers.Advance(900ms);
    EXPECT_FALSE(timers.IsActiveTimer(101));
    timers.Advance(100ms);
    EXPECT_TRUE(timers.IsActiveTimer(101));
    EXPECT_FALSE(timers.IsActiveTimer(121));
    AwaitLine("ProxyConnect");
}

// As the game answers each lost proxy link: the owner dials again, and the table asks for its room again.
class BlinkingProxyTest : public SequenceTest {
protected:
    void ReconnectAsTheGameDoes() {
        sink.onLine = [&](const std::string& line) {
            if (line != "Disconnect 0") return;
            Hall().ConnectToVarroSvr(false);
            if (m_reenter) Hall().EnterGame(1242);
        };
    }
    void ReenterOnEachLoss() { m_reenter = true; }
    void EnterTheRoom() {
        ReachRoomList();
        AskQuickGame();
        proxy.Send(355, Out().I16(0).I16(7).I16(9).I16(2));
        Settle();
        room->FireEvent(&RoomEvent::OnSynRoomInfoSuccess);
    }

    // Takes each link and drops it at once, for the given time.
    void HangUp(std::chrono::milliseconds time) {
        for (auto passed = 0ms; passed < time; passed += 50ms) {
            Hall().Update();
            proxy.Poll();
            proxy.CutLink();
            timers.Advance(50ms);
        }
    }
    void PassUntilRequest(int command) {
        for (auto passed = 0ms; !proxy.lastBody.contains(command); passed += 50ms) {
            ASSERT_LT(passed, 5s) << testing::PrintToString(sink.lines);
            Hall().Update();
            proxy.Poll();
            timers.Advance(50ms);
        }
    }

private:
    bool m_reenter = false;
};

TEST_F(BlinkingProxyTest, AnEntryUnderWayAsksItsQuickGameOnTheLinkAfterTheOutage) {
    ReachRoomList();
    timers.Advance(1s);
    ReconnectAsTheGameDoes();
    ReenterOnEachLoss();
    AskQuickGame();
    proxy.lastBody.erase(355);
    HangUp(1s);
    PassUntilRequest(355);
    EXPECT_EQ(Hall().GetStatus(), HallStatus::QuickGameAsked);
    EXPECT_FALSE(sink.Has("EnterRoomFailed"));
    EXPECT_LE(std::ranges::count(sink.lines, "ProxyConnect"), 3);

    proxy.Send(355, Out().I16(0).I16(7).I16(9).I16(2));
    Settle();
    EXPECT_EQ(room->calls, Lines{"connect"});
    timers.Advance(25s);
    EXPECT_FALSE(sink.Has("EnterRoomFailed")) << "the quick game of the lost link fails nothing later";

    // Lost once the room is assigned: its connect goes on, and no second quick game is asked.
    sink.Take();
    proxy.lastBody.erase(355);
    proxy.CutLink();
    AwaitLine("ProxyConnect");
    Settle();
    EXPECT_FALSE(proxy.lastBody.contains(355));
    EXPECT_EQ(room->calls, Lines{"connect"});
}

// A proxy given up once the entry's room was assigned ends the room's side of the entry too: its connect, or a replay
// that it would ask, is not to seat the person behind the box.
TEST_F(BlinkingProxyTest, AProxyGivenUpAfterTheRoomWasAssignedLeavesTheRoom) {
    ReachRoomList();
    timers.Advance(1s);
    AskQuickGame();
    proxy.Send(355, Out().I16(0).I16(7).I16(9).I16(2));
    Settle();
    ASSERT_EQ(room->calls, Lines{"connect"});
    sink.Take();
    ReconnectAsTheGameDoes();
    ReenterOnEachLoss();
    HangUp(5s);
    EXPECT_EQ(std::ranges::count(sink.lines, "ConnectFailed 0"), 1) << testing::PrintToString(sink.lines);
    EXPECT_EQ(std::ranges::count(sink.lines, "EnterRoomFailed"), 1);
    EXPECT_EQ(room->calls, (Lines{"connect", "leave"}));
    EXPECT_EQ(Hall().GetStatus(), HallStatus::RoomList);
}

// On the rooms screen, a proxy given up leaves the rooms open, and the next tap dials.
TEST_F(BlinkingProxyTest, AProxyGivenUpInTheRoomListIsDialledAgainByTheNextEntry) {
    ReachRoomList();
    timers.Advance(1s);
    ReconnectAsTheGameDoes();
    HangUp(5s);
    EXPECT_TRUE(sink.Has("UI 0 #26 -3") && sink.Has("ConnectFailed 0"));
    timers.Advance(25s);
    sink.Take();
    EXPECT_EQ(Hall().GetStatus(), HallStatus::RoomList);

    ASSERT_TRUE(Hall().EnterGame(1242));
    PassUntilRequest(355);
    EXPECT_EQ(sink.Take(), Lines{"ProxyConnect"});
}

// A tap on a room just after a blink of the proxy, while its link is made again, waits for that link.
TEST_F(BlinkingProxyTest, AnEntryAskedWhileTheLinkIsMadeAgainWaitsForIt) {
    ReachRoomList();
    ReconnectAsTheGameDoes();
    proxy.CutLink();  // a link dropped at once: the next dial waits out a second
    AwaitLine("Disconnect 0");
    EXPECT_EQ(Hall().GetStatus(), HallStatus::ConnectingToProxy);
    sink.Take();
    ASSERT_TRUE(Hall().EnterGame(1242));
    PassUntilRequest(355);
    EXPECT_EQ(sink.Take(), Lines{"ProxyConnect"});
    EXPECT_EQ(Hall().GetStatus(), HallStatus::QuickGameAsked);
    timers.Advance(25s);
    EXPECT_EQ(sink.Take(), (Lines{"UI 0 #31 -1", "EnterRoomFailed"}));
}

// At a busy table the room's reconnect, the owner and the table's entry each ask for the proxy when the room is lost:
// one dial serves them all, so that a proxy that refuses has its three tries, a second apart.
TEST_F(BlinkingProxyTest, ARoomLostAtTheTableIsOneDialOfTheProxy) {
    EnterTheRoom();
    room->FireEvent(&RoomEvent::OnSitDownSuccess);
    timers.Advance(1s);
    sink.Take();
    sink.onLine = [&](const std::string& line) {
        if (line != "Disconnect 0") return;
        Hall().ConnectToVarroSvr(false);
        room->FireEvent(&RoomEvent::OnLeaveRoom);
        Hall().EnterGame(1242);
    };
    proxy.StopListening();
    room->FireEvent(&RoomEvent::OnStartReconnect);
    EXPECT_GE(AwaitLineStepping("ConnectFailed 0"), 2s);
    EXPECT_EQ(std::ranges::count(sink.lines, "Retry 2"), 1) << testing::PrintToString(sink.lines);
    EXPECT_EQ(std::ranges::count(sink.lines, "Retry 3"), 1);
}

// A reconnect of the room drops the proxy's link on purpose: however soon after the link was made, that is no sign of
// a proxy that drops its links.
TEST_F(BlinkingProxyTest, TheHallsOwnDropsOfTheLinkAreNotCountedAgainstTheProxy) {
    EnterTheRoom();
    ReconnectAsTheGameDoes();
    for (int reconnect = 0; reconnect < 4; ++reconnect) {
        room->FireEvent(&RoomEvent::OnStartReconnect);
        AwaitLine("ProxyConnect");
        sink.Take();
    }
    EXPECT_FALSE(sink.Has("ConnectFailed 0"));
}

// A person sent to the login while an entry was under way (a reconnection that gave up, with its box) logs in afresh:
// the new login asks for the directory and the room list, and enters no room by itself.
TEST_F(SequenceTest, ALoginAfterOneLeftMidEntryStartsFromTheDirectory) {
    ReachRoomList();
    AskQuickGame();
    proxy.commands.clear();
    proxy.lastBody.clear();
    Hall().OnAuthSuccess(false);
    AwaitRequest(9903);
    EXPECT_FALSE(proxy.lastBody.contains(355));
    EXPECT_EQ(Hall().GetStatus(), HallStatus::ConnectingToProxy);
    SendBaseInfo();
    SendFiles();
    Settle();
    EXPECT_EQ(Hall().GetStatus(), HallStatus::RoomList);
    EXPECT_FALSE(proxy.lastBody.contains(355));
}

// The entry under way when he logs in again is over: neither its time-out nor its answer comes to him later.
TEST_F(SequenceTest, ALoginAgainEndsTheEntryUnderWay) {
    ExpectTheEntryUnderWayToEnd(EntryEnd::LoginAgain);
}

// A logout cancels the login's process, which leaves the status idle: the entry under way ends with it all the same.
TEST_F(SequenceTest, ALogoutEndsTheEntryUnderWayToo) {
    ExpectTheEntryUnderWayToEnd(EntryEnd::Logout);
}

// A folder in the place of the list's copy stands for any save that cannot be written, as in a read-only folder.
TEST_F(SequenceTest, AServerListThatCannotBeStoredIsTakenAsItCameAndNamedOnce) {
    ListProxy(true, "<Log UILog='open'/>");
    const std::string copy = saveDir.File("newsvrlist.ini");
    std::filesystem::create_directory(copy);
    const LogCapture log;
    Connect();
    const std::string list =
        "[AppInfo]\nMaxRetryIP=3\nServerNum=1\n[Server0]\nServerID=7\nLevelNum=1\nIPLevel0=127.0.0.9;\n";
    SendItem(400, common::AsBytes(list));
    SendItem(400, common::AsBytes(list));
    Settle();
    EXPECT_EQ(Data().GetMaxRetryIPTimes(), 3);
    const std::optional<_tagServerNode2> server = Data().GetSvrDetailBySvrID2(7);
    ASSERT_TRUE(server);
    EXPECT_EQ(Data().QueryMainSvrInfoByNetwork2(*server)->ip, inet_addr("127.0.0.9"));
    EXPECT_EQ(std::ranges::count(log.Lines(), "CNoxLoggerImpl: Cannot write " + copy + " (Is a directory)"), 1);
    EXPECT_TRUE(std::filesystem::is_directory(copy));
}

TEST_F(SequenceTest, LostLinkIsRebuiltByTheNextQuickGame) {
    ReachRoomList();
    timers.Advance(1s);  // not a link dropped as it was taken
    proxy.CutLink();
    AwaitLine("Disconnect 0");
    EXPECT_FALSE(timers.IsActiveTimer(115));
    AskQuickGame();
    EXPECT_EQ(Hall().GetStatus(), HallStatus::QuickGameAsked);
}

TEST_F(SequenceTest, QuickGameLeadsToASeatAndBack) {
    ReachRoomList(kBeansAndItems | kGameParamAutoSitDown);
    AskQuickGame();
    proxy.Send(355, Out().I16(0).I16(7).I16(9).I16(2));
    Settle();
    room->FireEvent(&RoomEvent::OnConnectMainSvrSuccess);
    room->FireEvent(&RoomEvent::OnEnterRoomSuccess);
    room->FireEvent(&RoomEvent::OnSynRoomInfoSuccess);
    EXPECT_EQ(Hall().GetStatus(), HallStatus::Matching);
    EXPECT_EQ(std::tuple(Data().GetSceneID(), Data().GetSceneRoomID()), std::tuple(1242, 9));
    room->FireEvent(&RoomEvent::OnSitDownSuccess);
    EXPECT_EQ(Hall().GetStatus(), HallStatus::Seated);

    EXPECT_FALSE(Hall().EnterGame(2242));
    EXPECT_EQ(Hall().GetStatus(), HallStatus::RoomList);
    EXPECT_EQ(room->calls, (Lines{"connect", "route 7", "sit", "leave"}));
    EXPECT_EQ(sink.Take(), (Lines{"EnterRoom", "SitDown", "EnterRoomFailed", "UI 0 #50"}));
}

TEST_F(SequenceTest, FailedQuickGameReturnsToTheRoomList) {
    ReachRoomList();
    AskQuickGame();
    proxy.Send(355, Out().I16(6));
    Settle();
    AskQuickGame();
    timers.Advance(45s);
    EXPECT_EQ(sink.Take(), (Lines{"UI 0 #30 6", "EnterRoomFailed", "UI 0 #31 -1", "EnterRoomFailed"}));
    EXPECT_EQ(room->calls, Lines{});
}

TEST_F(SequenceTest, QuickGameAnswerAfterItsTimeOutIsDropped) {
    ReachRoomList();
    AskQuickGame();
    timers.Advance(25s);
    EXPECT_EQ(sink.Take(), (Lines{"UI 0 #31 -1", "EnterRoomFailed"}));
    proxy.Send(355, Out().I16(0).I16(7).I16(9).I16(2));
    Settle();
    EXPECT_EQ(room->calls, Lines{});
    EXPECT_EQ(Hall().GetStatus(), HallStatus::RoomList);
}

// He leaves while the entry waits for its quick game, as he may at a table that enters the room again: the answer
// that comes later seats nobody, and no time-out is shown for it.
TEST_F(SequenceTest, AQuickGameAnsweredAfterTheRoomWasLeftSeatsNobody) {
    ReachRoomList();
    AskQuickGame();
    room->FireEvent(&RoomEvent::OnLeaveRoom);
    proxy.Send(355, Out().I16(0).I16(7).I16(9).I16(2));
    Settle();
    timers.Advance(25s);
    EXPECT_EQ(room->calls, Lines{});
    EXPECT_EQ(sink.Take(), (Lines{"LeaveRoom"}));
    EXPECT_EQ(Hall().GetStatus(), HallStatus::RoomList);
}

TEST_F(SequenceTest, UnlockedBeansRepeatTheQuickGame) {
    ReachRoomList();
    AskQuickGame();
    proxy.Send(355, Out().I16(0));
    Settle();
    const tagResponseEnterRoomParam locked{.result = 102, .lock = {1, 2, 3}};
    room->FireEvent(&RoomEvent::OnEnterRoomFailed, &locked);
    sink.Take();

    ASSERT_TRUE(Hall().QueryLockInfo());
    AwaitRequest(2052);
    EXPECT_EQ(proxy.lastBody[2052], Out().Zeros(16).U32(kUin).I16(-1).I16(1).I16(2).I16(3).ToBytes());
    timers.Advance(25s);
    EXPECT_EQ(sink.Take(), Lines{"EnterRoomFailed"});

    proxy.lastBody.clear();
    Hall().QueryLockInfo();
    proxy.Send(2053, Out().Zeros(28));
    AwaitRequest(355);
}

TEST_F(SequenceTest, PurchaseIsAnsweredOrTimesOut) {
    ReachRoomList();
    tagBuyItemRequest request;
    Hall().RequestBuy(&request);
    proxy.Send(228, Out().I16(0));
    proxy.Send(228, Out().I16(0));
    Settle();
    timers.Advance(20s);
    Hall().RequestBuy(&request);
    timers.Advance(40s);
    EXPECT_EQ(sink.Take(), (Lines{"Buy 0", "Buy -1"}));
}

TEST_F(SequenceTest, MissionLoginFetchesTheStatusAndASubmissionIsAnswered) {
    Connect();
    proxy.Send(7301, Out().I16(0));
    AwaitRequest(7304);
    proxy.Send(7304, Out().I16(0));
    AwaitLine("MissionStatus");

    Hall().ResSubmitMisson();
    proxy.Send(7317, Out().I16(0).U32(kUin).I32(0).I16(242).I16(1));
    AwaitLine("MissionSubmitted");
}

TEST_F(SequenceTest, HeartbeatRestsInTheBackground) {
    ReachRoomList();
    Hall().EnterInterrupt();
    EXPECT_FALSE(timers.IsActiveTimer(115));
    EXPECT_TRUE(saveDir.Has("lastestate.xml"));
    Hall().LeaveInterrupt();
    EXPECT_EQ(timers.IntervalOf(115), 30000u);
}

TEST_F(SequenceTest, NoHeartbeatGoesOutWithoutTheLoginInfo) {
    ReachRoomList();
    ModuleInfo& login = ModuleSlot(HallModule::LoginInfo);
    INoxObject* const held = std::exchange(login.instance, nullptr);
    timers.Advance(30s);
    login.instance = held;
    timers.Advance(30s);
    AwaitRequest(363);
    EXPECT_EQ(std::ranges::count(proxy.commands, 363), 1);
    EXPECT_EQ(common::ByteReader(proxy.lastBody[363]).U32(), kUin);
}

TEST_F(SequenceTest, ShutdownLeavesNoTimerAndKeepsOnlyTheDetailManager) {
    Connect();
    Hall().QueryLockInfo();
    const auto* details = FindHallModule<IHallUserDetailInfoManager>();
    Hall().Unitialize();
    EXPECT_EQ(timers.ActiveCount(), 0u);
    EXPECT_EQ(std::ranges::count(g_pModuleInfo, nullptr, &ModuleInfo::instance), 18);
    EXPECT_EQ(Hall().GetLumoGender(), 'N');

    Start(0);
    EXPECT_EQ(FindHallModule<IHallUserDetailInfoManager>(), details);
    Hall().OnAuthSuccess(false);
    EXPECT_FALSE(timers.IsActiveTimer(101)) << "without a game there is nothing to connect for";
}

TEST_F(SequenceTest, StartsWithAllRealModulesButNotWithoutItsTexts) {
    ASSERT_TRUE(Hall().Initialize(242, &timers));
    EXPECT_NE(Hall().GetGameSite(), nullptr);
    Hall().SetHallEvent(&sink);
    CallGameUICmd(eumCALLGAMEUICMD::MultiLogin, "elsewhere");
    EXPECT_EQ(sink.Take(), (Lines{"UI 2 elsewhere", "MultiLogin"}));

    ReleaseNoxHall();
    const LogCapture log;
    OverrideAsset("NSDKConfig/string.xml", "<NOX/>");
    EXPECT_FALSE(Hall().Initialize(242, &timers));
    EXPECT_EQ(log.Errors(), Lines{"CFileMgr: missing or damaged file: NSDKConfig/string.xml"});
}

TEST_F(SequenceTest, WithoutItsPackageNamesEachFileThatItNeedsAndDoesNotStart) {
    const LogCapture log;
    ReleaseFileMgr();
    ReleaseNoxLogger();
    EXPECT_FALSE(Hall().Initialize(242, &timers));
    const std::string kMissing = "CFileMgr: missing or damaged file: NSDKConfig/";
    EXPECT_THAT(log.Errors(), testing::UnorderedElementsAre(kMissing + "noxhall.xml", kMissing + "string.xml",
                                                            kMissing + "lastestate.xml"));
}

}  // namespace
}  // namespace test
