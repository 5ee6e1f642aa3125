// The whole hall, started through its facade as the game starts it, with real sockets to the practice servers.
#pragma once

#include <gmock/gmock.h>

#include "hall/api/hall_strings.h"
#include "hall/api/modules/timer_manager_proxy.h"
#include "hall/api/sdk_hall.h"
#include "tests/support/clocks/fake_timer_manager.h"
#include "tests/support/game/game_modules.h"
#include "tests/support/hall/hall_services.h"
#include "tests/support/practice/practice_rig.h"

namespace test {

using namespace LxGame;
using namespace std::chrono_literals;

using testing::Contains;
using testing::ElementsAre;
using testing::IsSupersetOf;
using testing::Not;

// The fixture plays the game's part itself: the hall calls it as INoxGame for messages and as a
// listener for ISDKHallEvent. It notes what it hears as short lines in events, so a test acts,
// lets time pass with Run, and then compares the lines.
class OnlineHallTest : public HallServicesTest, public GameModules, public INoxGame, public TEventImpl<ISDKHallEvent> {
protected:
    static constexpr uint32_t kUin = PracticeRig::kUin;
    // The practice proxy lets scenes 1242 and 2242 in and refuses 4242 with code 1.
    static constexpr int kFirstScene = 1242;
    using Commands = PracticeRig::Commands;

    // The timer proxy gets the fake timers before the hall is initialized, so the hall starts on
    // simulated time. The channel comes last because it needs the game site that the hall hands
    // out.
    OnlineHallTest() {
        FindGameModule<ITimerManagerProxy>()->Initialize(&timers);
        process->Initialize(enmAuthType::Embedded);
        EXPECT_TRUE(hall.Initialize(242));
        hall.Subscribe<ISDKHallEvent>(this);
        hall.SetGamePtr(this);
        hall.SetGameParam(130);
        channel->Initialize(enmAuthType::Embedded, hall.GetGameSite(), nullptr);
    }
    // Finalize runs in the destructor's body, while the rig, the timers and the lists that
    // callbacks write to still exist.
    ~OnlineHallTest() override { hall.Finalize(); }

    void Run(std::chrono::milliseconds duration = 1s) {
        // Sockets are polled before the clock moves, so data already waiting is handled before a
        // timer can expire. One second is 20 steps, and a remainder is rounded up: 70ms makes two.
        for (; duration > 0ms; duration -= 50ms) {
            rig.Poll();
            timers.Advance(50ms);
        }
    }

    // Each gets that far and forgets the events on the way.
    void ReachRoomList() {
        rig.LogIn();
        Run();
        ASSERT_THAT(events.Take(), Contains("directory"));
    }
    void ReachRoom() {
        // A failed ASSERT leaves only the helper it stands in, so this method goes on even if the
        // room list was not reached.
        ReachRoomList();
        ASSERT_TRUE(hall.EnterGame(kFirstScene));
        Run();
        ASSERT_THAT(events.Take(), ElementsAre("entered"));
    }

    template <class... Values>
    static std::string Text(int id, Values... values) {
        // The prefix matches the one that OnCallGameUICmd notes, so the result compares directly
        // with a line from events.
        return "text " + GetNoxHallStringByFormat(id, values...);
    }

    void OnGameMsg(long length, const unsigned char* message) override {
        // The bytes are kept before the channel handles them. The first one is the main command,
        // so a message must not be empty.
        received.emplace_back(message, message + length);
        channel->OnGameMsg(message[0], received.back());
    }
    void OnChatMsg(long length, const unsigned char* message) override { chat.emplace_back(message, message + length); }
    void OnOtherMsg(long command, long length, const unsigned char* data) override {
        channel->OnOtherMsg(command, {data, static_cast<size_t>(length)});
    }

    // The link's number ends the line: 0 for the proxy and 1 for the room server.
    void OnConnDisconnect(eumCONNTYPE link) override { events.Note("disconnect", link); }
    void OnConnectFailed(eumCONNTYPE link) override { events.Note("connect failed", link); }
    void OnConnectRetry(eumCONNTYPE, int attempts) override { events.Note("retry", attempts); }
    void OnProxyConnect(bool) override { events.Note("connected"); }
    void OnGetLumoBaseInfoFailed(int code) override { events.Note("base info failed", code); }
    void OnGetStuffSuccess() override { events.Note("directory"); }
    void OnGetStuffFailed(int code) override { events.Note("directory failed", code); }
    void OnEnterRoomSuccess() override { events.Note("entered"); }
    void OnEnterRoomFailed() override { events.Note("enter failed"); }
    void OnLeaveRoom() override { events.Note("left"); }
    void OnSitDownSuccess() override { events.Note("seated"); }
    void OnSitDownFailed(int code) override { events.Note("sit-down failed", code); }
    void OnReplaySuccess() override { events.Note("replay"); }
    void OnReplayFailed() override { events.Note("replay failed"); }
    void OnStartReconnecting() override { events.Note("reconnecting"); }
    void OnEndReconnecting(bool ok) override { events.Note("reconnected", ok); }
    void OnCallGameUICmd(eumCALLGAMEUICMD, const char* text) override { events.Note(std::string("text ") + text); }
    void OnResponseQuery(int, bool, uint32_t, const UserQueryAnswer& answer) override { answers.push_back(answer); }
    // The answer is copied to outlast the callback, and a later one replaces it.
    void OnResponseFetchMissionStatus(const _CRspFetchMissionStatus* answer) override { missions = *answer; }

    PracticeRig rig{{.seed = 3}};
    FakeTimerManager timers;
    ISDKHall& hall = *FindGameModule<ISDKHall>();

    std::vector<common::Bytes> received;
    std::vector<common::Bytes> chat;
    std::vector<UserQueryAnswer> answers;
    _CRspFetchMissionStatus missions;
};

}  // namespace test
