/*
 * Drives the hub through its main interface: starting and stopping, the wire form of requests,
 * chat, seating, turn order and news from the hall. Tests call the logic or the hall's callbacks
 * and compare what the recorders for messages, bus, UI and hall requests have collected. Taking a
 * log empties it, so a later check sees only newer entries. The final test runs in a child process
 * and checks that the hub stays usable while another thread ends that process.
 */
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <thread>

#include "tests/support/game/hub_test.h"

namespace test {
namespace {

using Hub = HubTest;

TEST_F(Hub, StartsTheHallAndCanBeStoppedTwiceAndStartedAgain) {
    const Lines kStartUp{"Initialize 242", "SetChannelID 2005", "SetGameParam 130", "SetPlatformName Default",
                         "SetVistroCapability 1"};
    EXPECT_EQ(Hall().requests.Take(), kStartUp);
    SeatPlayers(0);

    Logic().Finalize();
    // A second stop finds nothing left to do, and the requests that follow have to return without
    // the managers, which are null by now.
    Logic().Finalize();
    EXPECT_EQ(Logic().GetUserMgr(), nullptr);
    EXPECT_EQ(Logic().GetGameProcess(), nullptr);
    EXPECT_EQ(appay->observer, nullptr);
    Logic().OnPause();
    Logic().Login("10000", "", 0);
    Logic().CallRequest(true);
    Logic().GiveCard(kButtonPass);
    Logic().TrusteeRequest();
    Logic().SendSoundRequest(1, "hi");
    Logic().SetGameReady();
    EXPECT_THAT(ui.Take(), IsEmpty());

    Logic().Initialize();
    EXPECT_EQ(Hall().requests.Take(), kStartUp);
    bus.Take();
    Receive(100, 1);
    EXPECT_THAT(bus.Take(), ElementsAre("DealFinish"));
}

TEST_F(Hub, SendsEachRequestInItsForm) {
    const std::pair<void (IGameLogic::*)(), Lines> kRequests[] = {
        {&IGameLogic::OnPause, {Wire(110, 100, Body{11}.Zeros(21)), "hold"}},
        {&IGameLogic::OnResume, {"replay", Wire(110, 100, Body{12}.Zeros(21))}},
        {&IGameLogic::RequestExitGame, {"other 3 1"}},
        {&IGameLogic::RequestExitToEnterAgain, {"other 3 2"}},
        {&IGameLogic::StartGame, {"other 28 1"}},
        {&IGameLogic::DoChangeTable, {"other 28 1"}},
        {&IGameLogic::ChangeTableRequest, {Wire(109, 101)}},
        {&IGameLogic::RecommandJumpRequest, {Wire(109, 102, {1})}},
        {&IGameLogic::RecommandJumpActAccept, {Wire(109, 102, {1})}},
        {&IGameLogic::RecommandJumpCancelRequest, {Wire(109, 102, {0})}},
        {&IGameLogic::RecommandJumpActClose, {Wire(109, 102, {0})}},
    };
    for (const auto& [request, expected] : kRequests) {
        (Logic().*request)();
        // Reading the log after each request also checks the order: pausing sends its message
        // before the hold, resuming asks for the replay first.
        EXPECT_EQ(Sent(), expected);
    }

    Status().phase = GamePhase::Playing;
    Logic().SetGameReady();
    Logic().SendChatMsg({});
    Receive(0, 1, Body().Zeros(5));
    EXPECT_THAT(Sent(), ElementsAre(Wire(28, 2), Wire(54, 101)));
}

TEST_F(Hub, AChatLineCarriesTheSpeakersVoiceAndWholeCharacters) {
    const auto chat = [](int soundId, const std::string& text) {
        return Wire(108, 100, Body().Int(soundId).Text(text).Zeros(513));
    };
    SeatPlayers(1);
    Logic().SendSoundRequest(3, "hello");
    EXPECT_THAT(Sent(), ElementsAre(chat(2003, "hello")));
    EXPECT_THAT(SoundsPlayed(), ElementsAre("2003.ogg"));

    const std::string start(511, 'a');
    // The text has room for 512 bytes. After 511 letters the two-byte character would be split, so
    // it is dropped whole, whereas of "bc" the b still fits. The sound id -1 goes out as 0.
    Logic().SendSoundRequest(-1, start + "\xB0\xA1");
    Logic().SendSoundRequest(-1, start + "bc");
    EXPECT_THAT(Sent(), ElementsAre(chat(0, start), chat(0, start + "b")));
}

TEST_F(Hub, AListenerHearsOnceWhatTheHubDoesNotHandleItself) {
    struct : IGameMessageListener {
        void OnGameMessage(const GameMessage& message) override { heard.push_back(message.Header().mainId); }
        std::vector<int> heard;
    } listener;
    Logic().RegGameMessageListener(listener);
    // Registering twice must not double the calls; 55 and 108 are the only ids of the list that
    // come through.
    Logic().RegGameMessageListener(listener);
    for (const int mainId : {49, 52, 53, 54, 55, 107, 108}) Receive(mainId, 9);
    Logic().UnRegGameMessageListener(listener);
    Receive(55, 9);
    EXPECT_THAT(listener.heard, ElementsAre(55, 108));
}

TEST_F(Hub, SeatsPlayersAroundTheLocalOneAndLetsThemGo) {
    Hall().requests.Take();
    // With the local player in chair 2, a chair's view is (chair - 2 + 4) % 4: chair 3 is view 1,
    // chair 0 view 2 and chair 1 view 3.
    SeatPlayers(2);
    EXPECT_THAT(bus.Take(), ElementsAre("UserEnter 0", "UserEnter 1", "UserEnter 2", "UserEnter 3"));
    EXPECT_THAT(Hall().requests.Take(), IsSupersetOf({"Query 1 20003", "Query 8 20003", "Query 2 20003"}));
    EXPECT_EQ(settings->getPlayerOnlineUIN(1), UinAt(3));
    EXPECT_EQ(settings->getPlayerOnlineNickName(1), "player3");
    EXPECT_EQ(settings->getPlayerOnlineGender(1), 0);
    EXPECT_EQ(settings->getPlayerOnlineGender(2), 1);

    CUserInfoMgr& seats = *Logic().GetUserInfoMgr();
    EXPECT_EQ(seats.GetChairBySeat(3), 1);
    EXPECT_EQ(seats.GetPlayerInfoByUserID(10)->viewChair, 2);
    EXPECT_EQ(seats.GetPlayerInfoByChair(kNoChair), nullptr);
    int16_t wrapped = -1;
    // GetViewSeat wraps the no-chair value round the table as if it were a chair and yields 1, so
    // a caller has to test for kNoChair first; the lookup by chair gives null for it.
    seats.GetViewSeat(kNoChair, wrapped);
    EXPECT_EQ(wrapped, 1);
    EXPECT_FALSE(seats.AddPlayerInfo(9999, 5, 1));

    Command(LxGame::GameCommand::PlayerExit, UinAt(3));
    EXPECT_THAT(ui.Take(), ElementsAre("UserExit 20003"));
    EXPECT_EQ(seats.ViewChair2Chair(1), kNoChair);
}

TEST_F(Hub, KnowsTheOrderOfTurnsAndTheSides) {
    SeatPlayers(2);
    EXPECT_EQ(Logic().GetChairPreTurn(0), 3);
    EXPECT_EQ(Logic().GetChairNextTurn(3), 0);
    EXPECT_EQ(Logic().GetChairNextTurn(4), kNoChair);

    // The local player is in chair 2. As landlord he has the three others against him; with the
    // landlord in chair 3, which is view 1, only that seat is an enemy, and without a landlord
    // nobody is.
    for (const auto& [landlord, expected] : {std::pair<Chair, const char*>{2, "-EEE"}, {3, "-E--"}, {255, "----"}}) {
        Status().landlordChair = landlord;
        std::string enemies;
        for (const ViewChair view : kAllSeats) enemies += Logic().IsViewChairEnemy(view) ? 'E' : '-';
        EXPECT_EQ(enemies, expected);
    }
}

TEST_F(Hub, PassesTheHallsNewsOnToTheBus) {
    const LxGame::VerifyCodeData textCode, brokenPicture{.hasPicture = true, .length = 40};
    Forget();
    Hall().AuthSuccess(false);
    Hall().AuthFailure(false, "wrong", false);
    Hall().AuthVerifyCode(&textCode);
    Hall().AuthVerifyCode(&brokenPicture);
    Hall().OnGetStuffFailed(1);
    EXPECT_THAT(bus.Take(), ElementsAre("Login 0", "Login 'wrong' 1", "Login '' 2", "Login 3", "Login 1"));

    Hall().OnEnterRoomSuccess();
    Hall().OnEnterRoomFailed();
    Hall().OnLeaveRoom();
    Hall().OnSitDownSuccess();
    Hall().OnSitDownFailed(30);
    Hall().OnSitDownFailed(33);
    EXPECT_THAT(bus.Take(), ElementsAre("Room 0", "Room 1", "Room 2", "SitDown 0 0", "SitDown 1 30", "Disconnect 1"));

    Hall().OnConnDisconnect(LxGame::eumCONNTYPE::MainServer);
    Hall().OnConnDisconnect(LxGame::eumCONNTYPE::Proxy);
    EXPECT_THAT(bus.Take(), ElementsAre("Disconnect 1", "Disconnect 0"));
    EXPECT_THAT(Hall().requests.Take(), ElementsAre("ConnectToVarro 0"));
}

TEST_F(Hub, ShowsBoxesForSomeOfTheHallsCommands) {
    settings->setPlayerOnlineUIN(0, 12345);
    Forget();
    // The values from 0 to 12 are all passed, so commands that must stay silent are covered along
    // with the four that show a box.
    for (int command = 0; command <= 12; ++command) Hall().OnCallGameUICmd(LxGame::eumCALLGAMEUICMD{command}, "text");
    EXPECT_THAT(ui.Take(), ElementsAre("ShowMessageBox text 5 0", "ShowMessageBox text 23 0",
                                       "ShowMessageBox text 14 0", "ShowMessageBox text 14 0"));
    EXPECT_THAT(Hall().requests.Take(), ElementsAre("Query 1 12345"));
}

// The program's own destructors run after those of every static object. In a process that is ending under the test
// below, they wait until the main thread has had one more look at the hub.
std::atomic<bool> g_holdingTheExit{false};
std::atomic<bool> g_staticsGone{false};
std::atomic<bool> g_lookedAfterwards{false};

[[gnu::destructor]] void HoldTheExitForOneMoreLook() {
    // The flag is set only in the child process of the test below, so other processes leave
    // without waiting.
    if (!g_holdingTheExit) return;
    g_staticsGone = true;
    // The wait ends after about ten seconds (10000 times 1 ms), so a main thread that is stuck
    // cannot keep the process alive for good.
    for (int waited = 0; waited < 10000 && !g_lookedAfterwards; ++waited) usleep(1000);
}

// A host may end the process from one of its own threads (a signal, say) while the main thread is still in a frame.
// A hub torn down then would be read after it was freed (which the address sanitizer sees), or be made afresh without
// its modules.
TEST_F(Hub, OutlivesAnExitOnAnotherThread) {
    EXPECT_EXIT(
        {
            g_holdingTheExit = true;
            std::thread([] { std::exit(0); }).detach();
            for (;;) {
                // Read before the look at the hub: only a look begun after the statics were gone
                // may release the destructor. Read afterwards, the flag could credit a look that
                // came too early.
                const bool staticsGone = g_staticsGone;
                // _exit runs no destructors, so the failure code 1 is not held up by the exit
                // under way in the other thread.
                if (!Logic().GetUserMgr()) _exit(1);
                if (staticsGone) g_lookedAfterwards = true;
            }
        },
        testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace test
