// With the default settings the game calls nobody but this machine.
#include <gmock/gmock.h>

#include <set>
#include <thread>

#include "common/settings.h"
#include "hall/api/modules/game_application.h"
#include "hall/api/nox_hall.h"
#include "hall/api/sdk_hall.h"
#include "hall/runtime/login/engine/zep_login.h"
#include "tests/game_play/whole_game.h"
#include "tests/game_play/wiretap.h"
#include "tests/support/clocks/eventually.h"
#include "tests/support/net/web_peer.h"

namespace test {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::Not;

const common::Settings kDefaults;
// Where a web address that names no port goes.
constexpr uint16_t kWebPort = 80;

std::string OnLoopback(uint16_t port) {
    return common::kLoopbackHost + (":" + std::to_string(port));
}

class DefaultSettings : public WholeGame {
protected:
    // The calls that come while the stage steps, until one comes.
    std::vector<std::string> Dials(double maxSeconds = 10) {
        std::vector<std::string> calls;
        stage.StepUntil(
            [&] {
                std::ranges::copy(tap.TakeCalls(), std::back_inserter(calls));
                return !calls.empty();
            },
            maxSeconds);
        return calls;
    }
    void CloseBoxes() {
        stage.StepSeconds(1);
        while (stage.Find<PopLayer>()) stage.PressBack();
    }

    // The practice servers, as the rig's settings name them.
    Wiretap tap{{common::GetSettings().proxyPort, common::GetSettings().roomPorts.front(),
                 common::GetSettings().statisticsPort, rig.Web().Port()}};
};

// The practice servers only open the lobby. Its orders and feedback, and then a fresh start, go by the defaults.
TEST_F(DefaultSettings, DialLoopbackOnly) {
    ASSERT_TRUE(ChooseGame());
    stage.StepSeconds(1);
    common::SetSettings({});
    tap.TakeCalls();

    SendFeedback();
    EXPECT_THAT(Dials(), Contains(OnLoopback(kWebPort))) << "the support desk";
    CloseBoxes();
    stage.Tap(stage.FindPicture("help_back_item_normal.png"));
    stage.StepSeconds(1);
    OrderGoods();
    EXPECT_THAT(Dials(), Contains(OnLoopback(kWebPort))) << "the order service";
    CloseBoxes();

    Quit();
    ASSERT_TRUE(ReachLogin());
    SubmitLogin(kAccount, kPassword);
    EXPECT_THAT(Dials(), Contains(OnLoopback(kDefaults.proxyPort))) << "the proxy";
    stage.StepSeconds(20);
    EXPECT_THAT(tap.Hosts(), ElementsAre(common::kLoopbackHost));
}

// The first call of the proxy goes to the practice one, whose directory names the room server on loopback.
TEST_F(DefaultSettings, TheRoomServerAndStatisticsAreOnLoopback) {
    common::SetSettings({});
    tap.ForwardNext(kDefaults.proxyPort, rig.Proxy().Port());
    ASSERT_TRUE(LogIn());
    tap.TakeCalls();
    EXPECT_THAT(Dials(61), AllOf(Not(IsEmpty()), Each(OnLoopback(kDefaults.statisticsPort))))
        << "the reports, once a minute";

    TapWidget("Game1");
    ASSERT_TRUE(AwaitScene(kSelectRoomSceneTag));
    TapRoom(Room::Senior);
    const std::vector<std::string> roomPorts = {OnLoopback(kDefaults.roomPorts[0]), OnLoopback(kDefaults.roomPorts[1])};
    std::vector<std::string> calls;
    EXPECT_TRUE(stage.StepUntil([&] {
        std::ranges::copy(tap.TakeCalls(), std::back_inserter(calls));
        return testing::Value(calls, IsSupersetOf(roomPorts));
    })) << "the room server on each of its ports";
    CloseBoxes();
    EXPECT_THAT(tap.Hosts(), ElementsAre(common::kLoopbackHost));
}

// Only the host's messenger login asks for a token. The profile and the public key follow a good one.
TEST_F(DefaultSettings, TheWebServicesAreOnLoopback) {
    constexpr const char* kGoodToken = R"({"errcode":0,"access_token":"a","expires_in":7200,"openid":"me"})";
    ASSERT_TRUE(ChooseGame());
    common::SetSettings({});
    const std::string webPort = OnLoopback(kWebPort);
    WebPeer web;
    tap.ForwardNext(kWebPort, web.Port());
    std::thread tokenService([&] {
        web.TakeRequest();
        web.Answer(200, kGoodToken);
    });
    tap.TakeCalls();
    LxGame::FindGameModule<LxGame::ISDKHall>()->AccessTKToken("app", "code");
    std::vector<std::string> calls;
    EXPECT_TRUE(stage.StepUntil([&] {
        std::ranges::copy(tap.TakeCalls(), std::back_inserter(calls));
        return calls.size() >= 3;
    })) << testing::PrintToString(calls);
    tokenService.join();
    EXPECT_THAT(calls, ElementsAre(webPort, webPort, webPort)) << "the token, the profile and the public key";

    LxGame::GetNoxHallInstance()->RequestSafeLoginCgi("a", "b", "c");
    EXPECT_THAT(Dials(), ElementsAre(webPort)) << "the safe login";
    EXPECT_THAT(tap.Hosts(), ElementsAre(common::kLoopbackHost));
}

// The service engine's login is not the game's: its access servers are reached by starting it alone.
TEST_F(DefaultSettings, TheAccessServersAreOnLoopback) {
    ASSERT_TRUE(LogIn());
    common::SetSettings({});
    tap.TakeCalls();
    ornith::ZepLogin::NewZepObj();
    std::set<std::string> calls;
    std::set<std::string> expected;
    for (const uint16_t port : kDefaults.accessPorts) expected.insert(OnLoopback(port));
    EXPECT_TRUE(Eventually([&] {
        std::ranges::copy(tap.TakeCalls(), std::inserter(calls, calls.end()));
        return calls == expected;
    })) << testing::PrintToString(calls);
    ornith::ZepLogin::ReleaseZepObj();
    EXPECT_THAT(tap.Hosts(), ElementsAre(common::kLoopbackHost));
}

}  // namespace
}  // namespace test
