/*
 * Drives the hall's link to the practice proxy from login to the room list and the choice of a
 * room. A test makes the proxy serve, refuse, stall or fail, lets simulated time pass, and
 * compares the events the game heard, often with the commands the proxy received too. Taking the
 * events empties their list, so an expectation covers only what happened since the last one.
 */
#include "common/gbk.h"
#include "hall/api/mix_data_manager.h"
#include "tests/hall/core/practice/online_hall.h"

namespace test {
namespace {

using ProxyLink = OnlineHallTest;

TEST_F(ProxyLink, TheFirstConnectLeadsToTheRoomListAndTheOwnDetails) {
    practice::Account& account = rig.Account();
    // More than 32 bits can hold, so a shortened bean count would show. Three wins in four games
    // make the 75 percent expected below.
    account.beans = 5'000'000'000;
    account.points = 77;
    account.wins = 3;
    account.losses = 1;
    rig.LogIn();
    Run();

    EXPECT_THAT(events.Take(), ElementsAre("connected", "directory"));
    EXPECT_EQ(rig.proxyCommands, (Commands{9903, 10401, 10401, 10401, 10401, 9906, 9908, 9905, 7301, 7304}));
    EXPECT_EQ(common::gbk::ToUtf8(hall.GetLumoNickName()), "玩家10001");
    EXPECT_EQ(hall.GetLumoGender(), 1);
    const HallUserDetailInfo& self = *hall.GetSelfUserDetailInfo();
    EXPECT_EQ(std::tuple(self.beans, self.detail.points, self.detail.winRate), std::tuple(5'000'000'000, 77, 75));
    EXPECT_EQ(self.vip.uin, kUin);
    EXPECT_TRUE(saveDir.Has("242_tree.sol"));

    Run(60s);
    // Command 363 is the heartbeat; it is not in the list above, so both were sent during this
    // minute.
    EXPECT_EQ(std::ranges::count(rig.proxyCommands, 363), 2);
    EXPECT_EQ(events.Take(), Lines{});
}

TEST_F(ProxyLink, AQuickGameNamesAServerOfTheListOrFailsWithItsCode) {
    ReachRoomList();
    // True only means that the request is under way; the refusal arrives later as events.
    EXPECT_TRUE(hall.EnterGame(4242));
    Run();
    EXPECT_THAT(events.Take(), ElementsAre(Text(30, 1), "enter failed"));

    rig.Proxy().Ignore(practice::Command::QuickGame);
    EXPECT_TRUE(hall.EnterGame(2242));
    Run(21s);
    EXPECT_THAT(events.Take(), ElementsAre(Text(31, -1), "enter failed"));

    rig.Proxy().Serve(practice::Command::QuickGame);
    EXPECT_TRUE(hall.EnterGame(2242));
    Run();
    EXPECT_THAT(events.Take(), ElementsAre("entered"));
    EXPECT_EQ(rig.journal.back(), "enter account=10001 room=2242");
}

TEST_F(ProxyLink, ARefusingProxyIsTriedThreeTimesAndALaterLoginStartsAfresh) {
    rig.Proxy().Refuse(true);
    rig.LogIn();
    Run(30s);
    // The first attempt leaves no line of its own, so retries 2 and 3 make three attempts.
    EXPECT_THAT(events.Take(),
                ElementsAre("retry 2", "retry 3", "disconnect 0", Text(26, ECONNREFUSED), "connect failed 0"));

    rig.Proxy().Refuse(false);
    ReachRoomList();
}

TEST_F(ProxyLink, ASilentProxyEndsTheLoginAfterTwentySeconds) {
    rig.Proxy().Stall(true);
    rig.LogIn();
    Run(19s);
    EXPECT_THAT(events.Take(), ElementsAre("connected"));
    // The long wait also shows that the failure is reported once and that nothing follows it.
    Run(60s);
    EXPECT_THAT(events.Take(), ElementsAre(Text(29, -1), "base info failed -1"));
}

TEST_F(ProxyLink, ARefusedLoginShowsTheServersCode) {
    rig.Proxy().Fail(practice::Command::BaseInfo, 7);
    rig.LogIn();
    Run();
    EXPECT_THAT(events.Take(), ElementsAre("connected", Text(28, 7), "base info failed 7"));
}

TEST_F(ProxyLink, ARefusedDirectoryEndsTheLoginByItsTimeOut) {
    rig.Proxy().Fail(practice::Command::Directory, 7);
    rig.LogIn();
    Run(60s);
    // The server's 7 does not get through: the game hears -1, as for a missing answer.
    EXPECT_THAT(events.Take(), ElementsAre("connected", testing::StartsWith("text "), "directory failed -1"));
}

TEST_F(ProxyLink, AVanishedProxyIsReportedAndTheGameReconnectsWithTheWholeBurst) {
    ReachRoomList();
    // Takes the first login's commands and leaves the list empty, so what comes after the cut can
    // be compared with them.
    const Commands burst = std::exchange(rig.proxyCommands, {});
    rig.Proxy().CutLinks();
    Run(60s);
    EXPECT_THAT(events.Take(), ElementsAre("disconnect 0"));
    EXPECT_EQ(rig.proxyCommands, Commands{});

    // The minute before this brought no new command, so the game has to ask for the new
    // connection.
    hall.ConnectToVarro(false);
    Run();
    EXPECT_THAT(events.Take(), ElementsAre("connected", "directory"));
    EXPECT_EQ(rig.proxyCommands, burst);
}

TEST_F(ProxyLink, WhatIsCachedFromOneRunDoesNotMisleadTheNextOnOtherPorts) {
    ReachRoom();
    hall.Finalize();

    PracticeRig next;
    ASSERT_TRUE(hall.Initialize(242));
    hall.SetGameParam(130);
    const auto run = [&] {
        for (int step = 0; step < 10; ++step) {
            // Run polls only the fixture's own rig, so the second one is polled by hand before
            // each 50ms step.
            next.Poll();
            Run(50ms);
        }
    };
    next.LogIn();
    run();
    EXPECT_TRUE(hall.EnterGame(kFirstScene));
    run();
    EXPECT_THAT(events.Take(), ElementsAre("connected", "directory", "entered"));
    EXPECT_EQ(next.Noted("enter"), 1u);
}

TEST_F(ProxyLink, AKeyFromAnotherSecretIsNotServed) {
    rig.LogIn(kUin, "guessed");
    Run();
    // The link itself comes up; it is the commands sent over it that the proxy does not take.
    EXPECT_THAT(events.Take(), ElementsAre("connected"));
    EXPECT_EQ(rig.proxyCommands, Commands{});
}

}  // namespace
}  // namespace test
