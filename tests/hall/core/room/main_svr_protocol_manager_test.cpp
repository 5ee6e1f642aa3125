#include "tests/support/hall/room_modules.h"

namespace LxGame {
namespace {

using namespace std::chrono_literals;
using test::Lines;
using test::Numbers;
using test::Wire;

class MainSvrManagerTest : public test::RoomModulesTest {
protected:
    static std::string Failure(unsigned textId, int code) { return Shown(GetNoxHallStringByFormat(textId, code)); }
    static Wire OwnRequest() { return Wire().Longs(kOwnUin, common::TickMs()); }

    static test::WirePlayer SelfAtTable() {
        test::WirePlayer self = Self();
        self.tableId = kTable;
        self.seat = kOwnSeat;
        self.status = 4;
        return self;
    }

    static std::string TableEvent(const std::string& payload) {
        return Wire().Longs(0).Text(Wire().Bytes(0, 0, 0, 0).Raw(payload)).Str();
    }

    static std::string ReplayAnswer() {
        Wire wire = Wire().Words(0, 0, kRealRoom, kTable, 0).Bytes(kOwnSeat).Words(2);
        return wire.Raw(SelfAtTable().Str()).Raw(Other(1).Str()).Words(0, 0).Str();
    }

    // As a relay before the room, in steps of 100 ms for the given time: `cut`, when given, may first drop the link
    // that is up; then a link dialled since the last step is taken and served. `taken` counts the links taken so far.
    void Relay(int& taken, std::chrono::milliseconds time, const std::function<void()>& serve,
               const std::function<void(std::chrono::milliseconds passed)>& cut = {}) {
        for (auto passed = 0ms; passed < time; passed += 100ms) {
            if (cut) cut(passed);
            if (taken < link->connects) {
                ++taken;
                link->Accept();
                serve();
            }
            timers.Advance(100ms);
        }
    }
    void HangUp() { link->Drop(); }
    void SynchroniseAndHangUp() {
        AnswerBurst(SelfAtTable());
        link->Drop();
    }

    // The room takes the link dialled last and gives the hand back on it.
    void GiveTheHandBack() {
        link->Accept();
        AnswerBurst(SelfAtTable());
        link->Answer(136, ReplayAnswer());
    }
    // The room's link is lost, and the hand is given back on the next one, which then lives for a second.
    void LoseTheLinkAndGetTheHandBack() {
        link->Drop();
        GiveTheHandBack();
        timers.Advance(1s);
    }
    // Seated at a table whose link is lost twice, each time the hand given back on the next link: two in a row that
    // did not hold, and the hand back on the link that is up.
    void SitDownAndLoseTheHandTwice() {
        TakeSeat();
        timers.Advance(1s);
        LoseTheLinkAndGetTheHandBack();
        LoseTheLinkAndGetTheHandBack();
    }
    // Once an attempt is given up, no link is dialled any more and no timer is left.
    void ExpectNothingMoreDialled() {
        const int ended = link->connects;
        timers.Advance(3 * kTimeOut);
        EXPECT_EQ(link->connects, ended);
        EXPECT_EQ(timers.ActiveCount(), 0u);
    }
};

TEST_F(MainSvrManagerTest, SendsTheOpeningBurstWithoutWaiting) {
    login.SetLumoBaseInfo({.gender = 1, .age = 25, .faceId = 6, .nick = "Ann"});
    Connect();

    const std::string selfInfo =
        "6\03625\036M\036Ann\036NOINCOG\036\036\036\036" + std::to_string(GetNoxHallInstance()->GetClientType());
    const test::SentRequest expected[] = {
        {7601, 2, 47, -1, -1, OwnRequest().Words(1, 4, 0, kServer).Str(), -1, true},
        {100, 0, 1, -1, kServer, OwnRequest().Bytes(1).Words(8).Longs(1, 128).Str(), -1, true},
        {132, 0, 4, -1000, -1000, OwnRequest().Text(selfInfo).Str(), -1000, false},
        {104, 0, 2, -1000, kSceneRoom, OwnRequest().Longs(0).Words(0).Str(), -1000, false},
        {156, 0, 2, -1000, kSceneRoom, OwnRequest().Words(kSceneRoom, 3, 2, 0, 1).Str(), -1000, false},
    };
    const auto fields = [](const test::SentRequest& r) {
        return std::tie(r.command, r.type, r.target, r.playerId, r.targetId, r.body, r.dialogId, r.isSigned);
    };
    ASSERT_EQ(link->sent.size(), std::size(expected));
    for (size_t i = 0; i < std::size(expected); ++i) EXPECT_EQ(fields(link->sent[i]), fields(expected[i]));
    EXPECT_EQ(link->sent[1].monitorText, "SvrID=7, Capability=128, Version=1");

    AnswerBurst();
    EXPECT_EQ(owner.Take(), (Lines{"Connected", "Entered", "Synchronised"}));
    EXPECT_EQ(timers.ActiveCount(), 0u);
}

TEST_F(MainSvrManagerTest, SitsDownAnywhereAndShowsTheGameItsTable) {
    GetNoxHallInstance()->SetGameParam(kGameParamAutoReady);
    EnterRoom();
    manager.AutoSitDown();
    EXPECT_EQ(link->sent.at(0).body, OwnRequest().Words(-1).Bytes(255).Text("").Longs(3).Str());
    EXPECT_EQ(link->sent.at(0).dialogId, kOwnId);

    link->Answer(111, Wire().Words(78));
    EXPECT_EQ(timers.ActiveCount(), 0u);
    link->Answer(111, SeatAnswer());

    EXPECT_EQ(owner.Take(), (Lines{"Matching", "Seated"}));
    EXPECT_EQ(game.TakeCommands(), (Numbers{28, 26, 72, 1, 25, 2, 28}));
    EXPECT_EQ(players.GetTableID(), kTable);
    EXPECT_EQ(GetSelfVistroInfo()->GetSeatID(), kOwnSeat);
    EXPECT_EQ(link->sent.back().targetId, kRealRoom);
    EXPECT_EQ(link->TakeCommands(), (Numbers{111, 113}));
}

TEST_F(MainSvrManagerTest, ReportsWhyARoomCouldNotBeEntered) {
    const struct {
        int command;
        std::string answer;
        std::string event;
        std::string shown;
    } cases[] = {
        {100, Wire().Words(17, 3).Str(), "LoginFailed 17", Failure(48, 17)},
        {104, Wire().Words(0).Longs(0).Text("5:1").Str(), "EnterFailed -2", Failure(45, -2)},
        {104, Wire().Words(30).Longs(0).Text("").Text("").Text("\xC2\xFA").Str(), "EnterFailed 30", Shown("满")},
        {104, Wire().Words(102).Str(), "EnterFailed 102",
         Shown(GetNoxHallStringByFormat(102, 112), eumCALLGAMEUICMD::ErrorText)},
        {156, RoomInfo({}), "SyncFailed -3", Failure(46, -3)},
        {156, RoomInfo({Self(), Other(1)}), "SyncFailed -3", Failure(46, -3)},
        {156, RoomInfo({Other(1)}), "SyncFailed -4", Failure(47, -4)},
        {156, RoomInfo({Self()}, 9), "SyncFailed 9", Failure(48, 9)},
    };
    for (const auto& refusal : cases) {
        timers.Advance(1s);  // no link is dialled sooner than a second after the last
        Connect();
        Forget();
        link->Answer(refusal.command, refusal.answer);
        AnswerBurst();  // the rest of the burst is not listened to
        EXPECT_EQ(owner.Take(), Lines{refusal.event});
        EXPECT_EQ(sink.Take(), Lines{refusal.shown});
        EXPECT_FALSE(link->open);
        EXPECT_EQ(timers.ActiveCount(), 0u);
    }
}

// A refused connect, as from a server that restarts, is tried again a second later, so that the tries span a restart.
TEST_F(MainSvrManagerTest, TriesAddressesUntilTheLimitAndReportsOnce) {
    manager.StartConnectToMainServer();
    link->Refuse(-5);
    EXPECT_EQ(owner.Take(), Lines{});
    timers.Advance(999ms);
    EXPECT_EQ(link->connects, 1);
    timers.Advance(1ms);
    EXPECT_EQ(link->connects, 2);
    link->Refuse(-5);
    timers.Advance(3 * kTimeOut);
    EXPECT_EQ(link->connects, 2);
    EXPECT_EQ(owner.Take(), Lines{"ConnectFailed -11"});

    // A connect that cannot even start is tried again every 200 ms, until the connect times out.
    mixData.maxTries = 1000;
    link->connectResult = -1;
    manager.StartConnectToMainServer();
    timers.Advance(500ms);
    EXPECT_EQ(link->connects, 5);
    timers.Advance(3 * kTimeOut);
    EXPECT_EQ(owner.Take(), Lines{"ConnectFailed -6"});

    mixData.listed = false;
    manager.StartConnectToMainServer();
    timers.Advance(3 * kTimeOut);
    EXPECT_EQ(owner.Take(), Lines{"ConnectFailed 45066"});
}

// An attempt that ends may be followed at once by another, as the table enters the room again when a reconnect is
// given up: its dial waits out the second after the last, and then goes out once.
TEST_F(MainSvrManagerTest, NoLinkIsDialledSoonerThanASecondAfterTheLast) {
    manager.StartConnectToMainServer();
    EXPECT_EQ(link->connects, 1);
    manager.LeaveRoom(false);
    timers.Advance(200ms);
    manager.StartConnectToMainServer();
    timers.Advance(799ms);
    EXPECT_EQ(link->connects, 1);
    timers.Advance(1ms);
    EXPECT_EQ(link->connects, 2);
    timers.Advance(2s);
    EXPECT_EQ(link->connects, 2);
    manager.LeaveRoom(false);
}

TEST_F(MainSvrManagerTest, RetriesASilentServerOnceAndThenNamesTheMissingAnswer) {
    const std::string failures[] = {"LoginFailed -1", "EnterFailed -8", "SyncFailed -1"};
    for (int answers = 0; answers < 3; ++answers) {
        const auto answerSome = [&] {
            if (answers > 0) AnswerLogin();
            if (answers > 1) AnswerEnter();
            Forget();
        };
        Connect();
        answerSome();
        timers.Advance(kTimeOut);
        EXPECT_EQ(link->TakeCommands(), (answers > 0 ? Numbers{105, 101} : Numbers{}));
        EXPECT_EQ(owner.Take(), Lines{});

        link->Accept();
        answerSome();
        timers.Advance(kTimeOut);
        EXPECT_EQ(owner.Take(), Lines{failures[answers]});
    }
}

TEST_F(MainSvrManagerTest, AnUnansweredSitDownReconnectsEarlyAndFailsLate) {
    EnterRoom();
    manager.AutoSitDown();
    timers.Advance(kTimeOut);
    EXPECT_EQ(link->TakeCommands(), (Numbers{111, 105, 101}));
    link->Accept();
    AnswerBurst();
    Forget();

    manager.AutoSitDown();
    timers.Advance(kTimeOut);
    EXPECT_EQ(owner.Take(), Lines{"SitDownFailed -1"});
    EXPECT_EQ(sink.Take(), Lines{Failure(44, -1)});
}

TEST_F(MainSvrManagerTest, ASitDownAnswerWithoutASeatIsAFailure) {
    EnterRoom();
    manager.AutoSitDown();
    for (const std::string& answer :
         {std::string(), Wire().Words(0).Str(), Wire().Words(0, 3).Str(), Wire().Words(40).Str(), SeatAnswer(-1)}) {
        link->Answer(111, answer);
    }
    EXPECT_EQ(owner.Take(), (Lines{"SitDownFailed -1", "SitDownFailed -1", "SitDownFailed -1", "SitDownFailed 40",
                                   "SitDownFailed 0"}));
}

TEST_F(MainSvrManagerTest, ChangesTableOnlyBetweenGames) {
    TakeSeat();
    SeatOther(Other(1));
    RoomEvent(9, 0);
    manager.RequestChangeTable();
    EXPECT_EQ(link->TakeCommands(), Numbers{});
    RoomEvent(10, 0);

    manager.RequestChangeTable();
    link->Answer(111, Wire().Words(29));
    EXPECT_EQ(owner.Take(), Lines{});
    EXPECT_EQ(sink.Take(), Lines{});
    EXPECT_EQ(GetSelfVistroInfo()->GetTableID(), kTable);
    Forget();

    manager.RequestChangeTable();
    link->Answer(111, SeatAnswer(kTable + 1));
    EXPECT_EQ(owner.Take(), (Lines{"LeftTable", "Seated"}));
    EXPECT_EQ(game.TakeCommands(), (Numbers{3, 26, 72, 1, 25, 2, 28}));
    EXPECT_EQ(players.GetTableID(), kTable + 1);

    manager.RequestChangeTable();
    link->Answer(111, Wire().Words(40));
    EXPECT_EQ(owner.Take(), Lines{"LeftTable"});
    EXPECT_EQ(GetSelfVistroInfo()->GetTableID(), kNoTable);
}

TEST_F(MainSvrManagerTest, LeavingStopsEveryTimerAndForgetsAChangeOfTable) {
    TakeSeat();
    manager.RequestChangeTable();
    manager.LeaveRoom(true);
    EXPECT_EQ(link->TakeCommands(), (Numbers{111, 105, 101}));
    EXPECT_EQ(game.TakeCommands(), (Numbers{3, 11}));
    EXPECT_EQ(timers.ActiveCount(), 0u);

    link->connectResult = -1;
    manager.StartConnectToMainServer();
    manager.LeaveRoom(false);
    EXPECT_EQ(timers.ActiveCount(), 0u);

    link->connectResult = 0;
    EnterRoom();
    manager.AutoSitDown();
    link->Answer(111, Wire().Words(40));
    EXPECT_EQ(owner.Take(), Lines{"SitDownFailed 40"});

    manager.AutoSitDown();
    manager.Unitialize();
    EXPECT_EQ(timers.ActiveCount(), 0u);
    EXPECT_EQ(manager.GetMainServerProtocolHandler(eumMainSvrProtocolLogin), nullptr);
}

TEST_F(MainSvrManagerTest, TheHeartbeatKeepsALiveLinkAndGivesUpADeadOne) {
    TakeSeat();
    for (int beat = 0; beat < 3; ++beat) {
        timers.Advance(kTimeOut);
        EXPECT_EQ(link->sent.at(0).body, OwnRequest().Words(0).Str());
        EXPECT_EQ(link->TakeCommands(), Numbers{199});
        link->Answer(199, Wire().Words(0));
    }
    timers.Advance(2 * kTimeOut);
    EXPECT_EQ(owner.Take(), Lines{"Reconnecting"});
}

TEST_F(MainSvrManagerTest, TheHeartbeatRestsInTheBackgroundAndProbesOnReturn) {
    TakeSeat();
    timers.Advance(kTimeOut);
    manager.EnterInterrupt();
    timers.Advance(5 * kTimeOut);
    EXPECT_EQ(link->TakeCommands(), Numbers{199});
    EXPECT_FALSE(manager.IsReConnecting());

    manager.LeaveInterrupt();
    EXPECT_EQ(link->TakeCommands(), Numbers{199});
    timers.Advance(kTimeOut);
    EXPECT_TRUE(manager.IsReConnecting());
}

TEST_F(MainSvrManagerTest, GetsTheSeatBackAfterALostLink) {
    TakeSeat();
    link->Drop();
    link->Accept();
    AnswerBurst(SelfAtTable());
    EXPECT_EQ(link->sent.back().body, OwnRequest().Words(kTable, kOwnSeat, 0).Str());
    manager.AutoSitDown();
    EXPECT_EQ(link->TakeCommands(), (Numbers{7601, 100, 132, 104, 156, 136}));

    link->Answer(136, ReplayAnswer());
    EXPECT_EQ(owner.Take(), (Lines{"Reconnecting", "Connected", "Entered", "Synchronised", "Reconnected", "Replayed"}));
    EXPECT_EQ(game.TakeCommands(), (Numbers{3, 11, 26, 72, 1, 25, 2, 2}));
    EXPECT_EQ(GetSelfVistroInfo()->GetStatus(), enmUserStatus::Seated);

    RoomEvent(9, 0);
    EXPECT_EQ(GetSelfVistroInfo()->GetStatus(), enmUserStatus::Playing);
    manager.OnStartGame();
    timers.Advance(4s);  // the link of the hand got back is proved
    EXPECT_EQ(link->TakeCommands(), Numbers{199});
    timers.Advance(kTimeOut - 4s);
    EXPECT_EQ(link->TakeCommands(), Numbers{199});
}

TEST_F(MainSvrManagerTest, AReconnectThatFailsSaysSo) {
    TakeSeat();
    link->Drop();
    timers.Advance(3 * kTimeOut);
    EXPECT_EQ(owner.Take(), (Lines{"Reconnecting", "NotReconnected", "ConnectFailed -6"}));
    EXPECT_EQ(sink.Take(), Lines{Failure(49, -10)});

    TakeSeat();
    link->Drop();
    link->Accept();
    link->Answer(100, Wire().Words(17));
    EXPECT_EQ(owner.Take(), (Lines{"Reconnecting", "Connected", "NotReconnected", "LoginFailed 17"}));
    EXPECT_FALSE(manager.IsReConnecting());

    // A server that takes the link and never answers: retried at one time-out, given up at the next.
    TakeSeat();
    link->Drop();
    link->Accept();
    timers.Advance(kTimeOut);
    link->Accept();
    timers.Advance(kTimeOut);
    EXPECT_EQ(owner.Take(), (Lines{"Reconnecting", "Connected", "Connected", "NotReconnected", "LoginFailed -1"}));
}

// As a relay whose server is gone: each link is taken, at most one a step of 100 ms, and dropped at once.
TEST_F(MainSvrManagerTest, AServerThatDropsEachLinkIsDialledOnceASecondUntilTheAttemptIsTooOld) {
    const struct {
        const char* start;
        std::function<void()> begin;
        Lines ending;
    } starts[] = {
        {"entering", [this] { manager.StartConnectToMainServer(); }, {"LoginFailed -1"}},
        {"reconnecting",
         [this] {
             TakeSeat();
             link->Drop();
         },
         {"NotReconnected", "LoginFailed -1"}},
    };
    for (const auto& [start, begin, ending] : starts) {
        SCOPED_TRACE(start);
        begin();
        const int before = link->connects;
        int taken = before - 1;  // the link that the start dialled
        Relay(taken, 3 * kTimeOut / 2 - 1s, [this] { HangUp(); });
        EXPECT_LE(link->connects - before, 30);
        EXPECT_TRUE(manager.IsReConnecting() == (std::string_view(start) == "reconnecting"));

        Relay(taken, 2s, [this] { HangUp(); });
        std::vector<std::string> events = owner.Take();
        std::erase_if(events, [](const std::string& event) { return event == "Connected" || event == "Reconnecting"; });
        EXPECT_EQ(events, ending);
        EXPECT_EQ(sink.Take(), Lines{Failure(44, -1)});
        ExpectNothingMoreDialled();
    }
}

// A server that answers up to the synchronisation and then drops the link: each link is the same reconnect's, not a new
// one, so it is dialled once a second and given up at the age of a dropped link.
TEST_F(MainSvrManagerTest, AServerThatDropsEachLinkOnceSynchronisedEndsTheReconnect) {
    TakeSeat();
    link->Drop();
    const int before = link->connects;
    int taken = before - 1;
    Relay(taken, 3 * kTimeOut / 2 + 2s, [this] { SynchroniseAndHangUp(); });
    EXPECT_LE(link->connects - before, 33);
    std::vector<std::string> events = owner.Take();
    EXPECT_EQ(std::ranges::count(events, "Reconnecting"), 1);
    EXPECT_EQ(events.back(), "LoginFailed -1");
    EXPECT_FALSE(manager.IsReConnecting());
    ExpectNothingMoreDialled();

    // A link that stays up for longer, and has given the hand back, is lost anew.
    TakeSeat();
    link->Drop();
    GiveTheHandBack();
    timers.Advance(2s);
    link->Drop();
    EXPECT_EQ(std::ranges::count(owner.Take(), "Reconnecting"), 2);
}

// A link made again after a drop is timed as a first connect is: when nobody answers the dial, the attempt ends.
TEST_F(MainSvrManagerTest, ADialAfterADropThatIsNeverAnsweredEndsTheAttempt) {
    const struct {
        const char* start;
        std::function<void()> lose;
        Lines end;
    } starts[] = {
        {"entering", [this] { Connect(), HangUp(); }, {"ConnectFailed -6"}},
        {"reconnecting",
         [this] {
             TakeSeat();
             HangUp();
             link->Accept();
             SynchroniseAndHangUp();
         },
         {"NotReconnected", "ConnectFailed -6"}},
    };
    for (const auto& [start, lose, end] : starts) {
        SCOPED_TRACE(start);
        lose();
        owner.Take();
        const int dialled = link->connects;
        timers.Advance(kTimeOut + 2s);
        EXPECT_EQ(link->connects, dialled + 1);
        EXPECT_EQ(owner.Take(), end);
        ExpectNothingMoreDialled();
    }
}

// The replay asked for on a link that is then lost is asked again on the next link of the same attempt, a second later,
// whether the room was entered or entered again; a room that keeps losing the link there is given up at the age of a
// dropped link, as the replay that did not come.
TEST_F(MainSvrManagerTest, ALinkLostWhileTheReplayIsAwaitedIsMadeAgainForTheSameAttempt) {
    const struct {
        const char* start;
        std::function<void()> begin;
    } starts[] = {
        {"entering", [this] { EnterRoom(SelfAtTable()); }},
        {"reconnecting",
         [this] {
             TakeSeat();
             link->Drop();
             link->Accept();
             AnswerBurst(SelfAtTable());
             timers.Advance(1s);  // no longer a link that drops as soon as it is made
             Forget();
         }},
    };
    for (const auto& [start, begin] : starts) {
        SCOPED_TRACE(start);
        begin();
        link->Drop();
        const int dropped = link->connects;
        timers.Advance(900ms);
        EXPECT_EQ(link->connects, dropped);
        timers.Advance(100ms);
        EXPECT_EQ(link->connects, dropped + 1);
        link->Accept();
        AnswerBurst(SelfAtTable());
        EXPECT_EQ(link->TakeCommands(), (Numbers{7601, 100, 132, 104, 156, 136}));
        link->Answer(136, ReplayAnswer());
        EXPECT_EQ(owner.Take(), (Lines{"Connected", "Entered", "Synchronised", "Replayed"}));

        begin();
        const int before = link->connects;
        int taken = before;
        Relay(
            taken, 3 * kTimeOut / 2 + 2s, [this] { AnswerBurst(SelfAtTable()); },
            [this](std::chrono::milliseconds passed) {
                if (passed % 500ms == 0ms && link->open) link->Drop();
            });
        EXPECT_LE(link->connects - before, 3 * kTimeOut / 2 / 1s + 2);
        const std::vector<std::string> events = owner.Take();
        EXPECT_EQ(std::ranges::count(events, "Reconnecting"), 0);
        EXPECT_EQ(events.back(), "ReplayFailed -1");
        ExpectNothingMoreDialled();
        Forget();
    }
}

// A room that gives the hand back and then loses each new link, or falls silent on it: the third hand got back that
// does not hold ends it, with the room's link reported lost, and no link is made sooner than a second after the last.
// The count goes on whether the manager reconnects by itself or the table leaves the room and enters it again.
TEST_F(MainSvrManagerTest, AHandGotBackThatNeverHoldsIsGivenUpTheThirdTime) {
    constexpr auto kSilent = -1ms;
    const struct {
        std::chrono::milliseconds lostAfter;
        bool enterAgain;
    } cases[] = {{0ms, false}, {500ms, true}, {900ms, false}, {1500ms, true}, {3s, false}, {kSilent, true}};
    for (const auto& [lostAfter, enterAgain] : cases) {
        SCOPED_TRACE(testing::Message() << lostAfter.count() << " ms, entered again: " << enterAgain);
        TakeSeat();
        timers.Advance(1s);
        std::chrono::milliseconds now{0}, dialledAt{0};
        // A dial since the last look: once the hand has been lost, it comes a second or more after the last dial.
        int dials = link->connects;
        bool dialled = false;
        const auto lookForADial = [&](int recovery) {
            if (link->connects == dials) return;
            dials = link->connects;
            dialled = true;
            if (recovery > 0) {
                EXPECT_GE(now - dialledAt, 1s);
            }
            dialledAt = now;
        };
        link->Drop();
        lookForADial(0);
        for (int recovery = 0; recovery < 3; ++recovery) {
            ASSERT_EQ(std::ranges::count(owner.Take(), "Disconnected"), 0);
            if (enterAgain && recovery > 0) {
                manager.LeaveRoomToEnterAgain();  // and with it the reconnect's dial
                dialled = false;
                manager.StartConnectToMainServer();
                lookForADial(recovery);
            }
            while (!dialled) {
                ASSERT_LT(now, dialledAt + 5s);
                timers.Advance(100ms);
                now += 100ms;
                lookForADial(recovery);
            }
            dialled = false;
            GiveTheHandBack();
            if (lostAfter == kSilent) {
                timers.Advance(2 * kTimeOut);  // a heartbeat, and its time-out
                now += 2 * kTimeOut;
            } else {
                timers.Advance(lostAfter);
                now += lostAfter;
                link->Drop();
            }
            lookForADial(recovery + 1);
        }
        EXPECT_EQ(std::ranges::count(owner.Take(), "Disconnected"), 1);
        EXPECT_FALSE(manager.IsReConnecting());
        ExpectNothingMoreDialled();
        Forget();
    }
}

// In the room with no seat, between hands or while matching, the room is got back on each new link and lost again soon
// after: the row is given up with the first loss once it is three time-outs old, the room's link reported lost, whether
// the manager reconnects by itself or the table leaves to enter the room again. A room that lasted four seconds has
// held, and each loss after it begins a row of its own.
TEST_F(MainSvrManagerTest, ARoomGotBackWithNoHandThatNeverHoldsIsGivenUpOnceItsRowIsOld) {
    const struct {
        std::chrono::milliseconds lasts;
        bool enterAgain;  // the table takes every second loss
        bool givenUp;
    } cases[] = {{2s, false, true}, {3900ms, true, true}, {4s, true, false}};
    for (const auto& [lasts, enterAgain, givenUp] : cases) {
        SCOPED_TRACE(testing::Message() << lasts.count() << " ms, entered again: " << enterAgain);
        EnterRoom();
        bool tableEntersAgain = false;
        owner.onEvent = [&](const std::string& event) {
            if (event == "Reconnecting" && tableEntersAgain) manager.LeaveRoomToEnterAgain();
        };
        std::chrono::milliseconds sinceTheFirstLoss{0};
        timers.Advance(lasts);  // the room entered lasts as long as each link after it
        for (int loss = 0; sinceTheFirstLoss < 6 * kTimeOut; ++loss, sinceTheFirstLoss += lasts) {
            const int dialled = link->connects;
            tableEntersAgain = enterAgain && loss % 2 == 1;
            link->Drop();
            const bool rowIsOld = sinceTheFirstLoss >= 3 * kTimeOut;
            ASSERT_EQ(std::ranges::count(owner.Take(), "Disconnected"), givenUp && rowIsOld ? 1 : 0)
                << sinceTheFirstLoss.count() << " ms after the first loss";
            if (givenUp && rowIsOld) break;
            if (tableEntersAgain) manager.StartConnectToMainServer();
            ASSERT_EQ(link->connects, dialled + 1);
            link->Accept();
            AnswerBurst();
            timers.Advance(lasts);
        }
        owner.onEvent = {};
        if (givenUp) {
            EXPECT_FALSE(manager.IsReConnecting());
            ExpectNothingMoreDialled();
        }
        manager.LeaveRoom(false);
        Forget();
    }
}

// A hand got back holds once the room answers a heartbeat on its link, or the table tells of the hand four seconds
// after it was back: the count starts again. The robots play on whatever the link does, so a play soon after proves
// nothing. A table that stays quiet, as on his own turn, has one heartbeat more, four seconds after the hand was back;
// the heartbeat keeps its pace, a time-out after the hand was back.
TEST_F(MainSvrManagerTest, AHandGotBackThatHeldStartsTheCountAgain) {
    const auto aPlay = [this] { link->Notify(127, Wire().Words(kRealRoom, 1).Raw(TableEvent("a play"))); };
    SitDownAndLoseTheHandTwice();
    aPlay();
    LoseTheLinkAndGetTheHandBack();
    aPlay();
    owner.Take();
    link->Drop();
    EXPECT_EQ(owner.Take(), (Lines{"LeftRoom", "Disconnected"}));
    Forget();

    const std::function<void()> holds[] = {[this] {
                                               timers.Advance(kTimeOut);
                                               link->Answer(199, Wire().Words(0));
                                           },
                                           [&] {
                                               timers.Advance(4s);
                                               aPlay();
                                           },
                                           [this] {
                                               link->TakeCommands();
                                               timers.Advance(2900ms);  // the hand back 3.9 s
                                               EXPECT_EQ(link->TakeCommands(), Numbers{});
                                               timers.Advance(100ms);
                                               EXPECT_EQ(link->TakeCommands(), Numbers{199});
                                               link->Answer(199, Wire().Words(0));
                                               timers.Advance(kTimeOut - 4s - 100ms);
                                               EXPECT_EQ(link->TakeCommands(), Numbers{});
                                               timers.Advance(100ms);
                                               EXPECT_EQ(link->TakeCommands(), Numbers{199});
                                           }};
    for (const auto& hold : holds) {
        SitDownAndLoseTheHandTwice();
        hold();
        for (int lost = 0; lost < 3; ++lost) LoseTheLinkAndGetTheHandBack();
        EXPECT_EQ(std::ranges::count(owner.Take(), "Disconnected"), 0);
        link->Drop();
        EXPECT_EQ(owner.Take(), (Lines{"LeftRoom", "Disconnected"}));
        Forget();
    }
}

// The heartbeat that proves a hand got back on a quiet table has no time-out of its own: a link that falls silent is
// told dead by the heartbeat's time-out, as late as before.
TEST_F(MainSvrManagerTest, AProofOfTheHandGotBackThatIsNotAnsweredLeavesTheLinkToTheHeartbeat) {
    TakeSeat();
    link->Drop();
    GiveTheHandBack();
    Forget();
    timers.Advance(2 * kTimeOut - 100ms);
    EXPECT_EQ(link->TakeCommands(), (Numbers{199, 199}));
    EXPECT_EQ(owner.Take(), Lines{});
    timers.Advance(100ms);
    EXPECT_EQ(owner.Take(), Lines{"Reconnecting"});
}

// The table leaves the room and enters it again when the proxy alone is lost, with the hand on trial: the hand asked
// back on the new link has not been given back there yet, and a loss while it is awaited is tried again.
TEST_F(MainSvrManagerTest, ATrialEndsWithTheLinkOnWhichTheHandCameBack) {
    SitDownAndLoseTheHandTwice();
    LoseTheLinkAndGetTheHandBack();
    manager.LeaveRoomToEnterAgain();
    manager.StartConnectToMainServer();
    link->Accept();
    AnswerBurst(SelfAtTable());
    Forget();
    const int dialled = link->connects;
    link->Drop();
    timers.Advance(1s);
    EXPECT_EQ(link->connects, dialled + 1);
    EXPECT_EQ(std::ranges::count(owner.Take(), "Disconnected"), 0);
    GiveTheHandBack();
    EXPECT_EQ(owner.Take(), (Lines{"Connected", "Entered", "Synchronised", "Replayed"}));
}

// A row of hands got back and lost that ends otherwise, with a reconnect that cannot reach the room, a replay that is
// refused or a login that is refused, leaves no count behind: the hand got back at a later entry has its three tries,
// as any other.
TEST_F(MainSvrManagerTest, ARowOfHandsLostThatEndsOtherwiseLeavesNoCount) {
    const std::function<void()> endings[] = {
        [this] {
            link->Drop();
            timers.Advance(3 * kTimeOut);
        },
        [this] {
            link->Drop();
            link->Accept();
            AnswerBurst(SelfAtTable());
            link->Answer(136, Wire().Words(29));
        },
        [this] {
            link->Drop();
            link->Accept();
            link->Answer(100, Wire().Words(17));
        },
        // Outside the manager, once more lost on trial: he leaves the room, and comes back to it long after.
        [this] {
            LoseTheLinkAndGetTheHandBack();
            manager.LeaveRoom(true);
            timers.Advance(10min);
        },
    };
    for (const auto& ending : endings) {
        SitDownAndLoseTheHandTwice();
        ending();
        EXPECT_FALSE(manager.IsReConnecting());
        EXPECT_EQ(std::ranges::count(owner.Take(), "Disconnected"), 0);
        timers.Advance(3 * kTimeOut);

        EnterRoom(SelfAtTable());
        link->Answer(136, ReplayAnswer());
        Forget();
        timers.Advance(100ms);
        link->Drop();
        EXPECT_TRUE(manager.IsReConnecting());
        EXPECT_EQ(std::ranges::count(owner.Take(), "Disconnected"), 0);
        manager.LeaveRoom(false);
        Forget();
    }
}

// The row goes on only through the table's own leaving at a lost link, to enter the room again: his leaving, or an
// entry that the table did not ask for, as after a box and a new login, begins the next hand got back with no count.
TEST_F(MainSvrManagerTest, ARowEndsWithHisLeavingOrAnEntryThatTheTableDidNotAsk) {
    const struct {
        const char* what;
        std::function<void()> leave;
        bool rowGoesOn;
    } cases[] = {
        {"the table enters again", [this] { manager.LeaveRoomToEnterAgain(); }, true},
        {"he leaves", [this] { manager.LeaveRoom(true); }, false},
        {"a new login", [] {}, false},
    };
    for (const auto& [what, leave, rowGoesOn] : cases) {
        SCOPED_TRACE(what);
        SitDownAndLoseTheHandTwice();
        leave();
        EnterRoom(SelfAtTable());
        link->Answer(136, ReplayAnswer());
        Forget();
        timers.Advance(100ms);
        link->Drop();
        EXPECT_EQ(std::ranges::count(owner.Take(), "Disconnected"), rowGoesOn ? 1 : 0);
        EXPECT_EQ(manager.IsReConnecting(), !rowGoesOn);
        manager.LeaveRoom(false);
        Forget();
    }
}

TEST_F(MainSvrManagerTest, AReconnectWithoutAnAddressEndsWithTheConnectTimer) {
    TakeSeat();
    mixData.listed = false;
    link->Drop();
    timers.Advance(3 * kTimeOut);
    EXPECT_EQ(owner.Take(), (Lines{"Reconnecting", "ConnectFailed 45066", "NotReconnected", "ConnectFailed -6"}));
}

TEST_F(MainSvrManagerTest, AListenerThatLeavesTheRoomIsNotDrawnBackIn) {
    const auto leaveOn = [this](std::string event) {
        owner.onEvent = [this, event](const std::string& heard) {
            if (heard == event) manager.LeaveRoom(false);
        };
    };
    leaveOn("Seated");
    TakeSeat();
    EXPECT_EQ(timers.ActiveCount(), 0u) << "no heartbeat";

    leaveOn("Synchronised");
    EnterRoom(SelfAtTable());
    EXPECT_EQ(timers.ActiveCount(), 0u) << "no replay";
    link->Drop();
    EXPECT_EQ(owner.Take(), Lines{});
}

TEST_F(MainSvrManagerTest, ARefusedOrEmptyReplayLeavesTheRoom) {
    EnterRoom(SelfAtTable());
    link->Answer(136, Wire().Words(29));
    EXPECT_EQ(owner.Take(), Lines{"ReplayFailed 29"});
    EXPECT_EQ(sink.Take(), Lines{Shown(GetNoxHallString(54))});
    EXPECT_EQ(link->TakeCommands(), (Numbers{105, 101}));

    EnterRoom(SelfAtTable());
    link->Answer(136, Wire().Words(0));
    EXPECT_EQ(owner.Take(), Lines{"ReplayFailed -1"});
}

TEST_F(MainSvrManagerTest, ExtendedRoomInformationBringsTheBeans) {
    EnterRoom();
    const Wire beans = Wire().Words(0, 2, 99, kOwnId).Bytes(1).Quads(1, 5'000'000'000, 0, 0);
    link->Answer(176, Wire(beans).Words(65));
    link->Answer(176, Wire(beans).Words(0, 411));
    EXPECT_EQ(GetSelfVistroInfo()->GetPlayerDetail().reserve.beans, 0);
    link->Answer(176, beans);
    EXPECT_EQ(GetSelfVistroInfo()->GetPlayerDetail().reserve.beans, 5'000'000'000);
}

TEST_F(MainSvrManagerTest, ARoomHasOnlyTheFactsOfItsOwnGuide) {
    const IRoomTypeAdapter& room = *manager.GetRoomTypeAdapter();
    EnterRoom(Self(), "49:1;7:1;56:1;39:2");
    EXPECT_TRUE(room.IsHideInfoRoom() && room.IsNeedDanInfoRoom() && room.IsRegionTabFirst());
    manager.LeaveRoom(true);
    EnterRoom(Self(), "49:1");
    EXPECT_FALSE(room.IsHideInfoRoom() || room.IsNeedDanInfoRoom() || room.IsRegionTabFirst());
    manager.LeaveRoom(true);

    Connect();
    Forget();
    AnswerLogin();
    AnswerEnter("7:1");
    EXPECT_EQ(owner.Take(), Lines{"EnterFailed -2"}) << "the last room was a scene room, this one is not";
}

TEST_F(MainSvrManagerTest, ARefusedRouteIsShownOnceTheManagerListensForIt) {
    Connect();
    Forget();
    link->Answer(7601, Wire().Longs(9).Words(0, 0, 0));
    EXPECT_EQ(owner.Take(), Lines{});

    manager.GetHandler<IBookRouterProtocolHandler>()->AddListener<IBookRouterProtocolHandlerEvent>(&manager);
    link->Answer(7601, Wire().Longs(0).Words(0, 0, 0));
    link->Answer(7601, Wire().Longs(9).Words(0).Text(std::string(200, 'x')).Text(""));
    EXPECT_EQ(owner.Take(), Lines{"RouteFailed"});
    EXPECT_EQ(sink.Take(), Lines{Failure(48, 9)});
}

TEST_F(MainSvrManagerTest, HasOneHandlerOfEachKind) {
    for (int kind = 0; kind <= 17; ++kind) {
        IProtocolHandler* handler = manager.GetMainServerProtocolHandler(static_cast<eumMAINSVRPROTOCOL>(kind));
        EXPECT_EQ(handler != nullptr, kind < 17);
        EXPECT_EQ(handler, manager.GetMainServerProtocolHandler(static_cast<eumMAINSVRPROTOCOL>(kind)));
    }
}

}  // namespace
}  // namespace LxGame
