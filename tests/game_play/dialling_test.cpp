// With the default settings the game calls nobody but this machine.
#include <arpa/inet.h>
#include <dlfcn.h>
#include <gmock/gmock.h>
#include <netdb.h>

#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <thread>

#include "common/settings.h"
#include "hall/api/modules/game_application.h"
#include "hall/api/nox_hall.h"
#include "hall/api/sdk_hall.h"
#include "hall/runtime/login/engine/zep_login.h"
#include "tests/game_play/whole_game.h"
#include "tests/support/clocks/eventually.h"
#include "tests/support/net/web_peer.h"

namespace {

// While one exists, it notes every call and every name looked up anywhere in the process. It lets no call through
// but those to the test's own servers: the others go to a closed port on loopback, which refuses them as a machine
// would.
class Wiretap {
public:
    // Calls to these ports on loopback go through.
    explicit Wiretap(std::set<uint16_t> open) : m_open(std::move(open)) { Plant(this); }
    ~Wiretap() { Plant(nullptr); }

    // Nothing when there is no tap; otherwise the loopback port that the call goes to.
    static std::optional<uint16_t> NoteCall(const std::string& host, uint16_t port) {
        const std::lock_guard lock(s_mutex);
        if (!s_current) return std::nullopt;
        return s_current->Note(host, port);
    }
    // Answers whether there is a tap.
    static bool NoteLookup(const std::string& name) {
        const std::lock_guard lock(s_mutex);
        if (!s_current) return false;
        s_current->m_hosts.insert(name);
        return true;
    }

    // The next call to this port on loopback goes to the other.
    void ForwardNext(uint16_t port, uint16_t to) {
        const std::lock_guard lock(s_mutex);
        m_forwards[port] = to;
    }

    std::set<std::string> Hosts() const {
        const std::lock_guard lock(s_mutex);
        return m_hosts;
    }
    // "host:port", oldest first, since the last time.
    std::vector<std::string> TakeCalls() {
        const std::lock_guard lock(s_mutex);
        return std::exchange(m_calls, {});
    }

private:
    uint16_t Note(const std::string& host, uint16_t port) {
        m_hosts.insert(host);
        m_calls.push_back(host + ":" + std::to_string(port));
        if (host != common::kLoopbackHost) return m_closed.Port();
        if (const auto forward = m_forwards.find(port); forward != m_forwards.end()) {
            return m_forwards.extract(forward).mapped();
        }
        return m_open.contains(port) ? port : m_closed.Port();
    }

    static void Plant(Wiretap* tap) {
        const std::lock_guard lock(s_mutex);
        s_current = tap;
    }

    static inline std::mutex s_mutex;
    static inline Wiretap* s_current = nullptr;
    std::set<std::string> m_hosts;
    std::vector<std::string> m_calls;
    std::map<uint16_t, uint16_t> m_forwards;
    const std::set<uint16_t> m_open;
    const test::LoopbackPeer m_closed;
};

}  // namespace

// These two stand in front of the C library's, for the libraries and the JVM too.
extern "C" [[gnu::visibility("default")]] int connect(int socket, const sockaddr* address, socklen_t size) {
    static const auto next = reinterpret_cast<decltype(&connect)>(dlsym(RTLD_NEXT, "connect"));
    if (address->sa_family != AF_INET && address->sa_family != AF_INET6) return next(socket, address, size);
    char host[NI_MAXHOST] = "";
    char port[NI_MAXSERV] = "";
    getnameinfo(address, size, host, sizeof host, port, sizeof port, NI_NUMERICHOST | NI_NUMERICSERV);
    const std::optional<uint16_t> destination = Wiretap::NoteCall(host, static_cast<uint16_t>(std::stoi(port)));
    if (!destination) return next(socket, address, size);
    const sockaddr_in loopback{
        .sin_family = AF_INET, .sin_port = htons(*destination), .sin_addr = {htonl(INADDR_LOOPBACK)}};
    return next(socket, reinterpret_cast<const sockaddr*>(&loopback), sizeof loopback);
}

extern "C" [[gnu::visibility("default")]] int getaddrinfo(const char* name, const char* service, const addrinfo* hints,
                                                          addrinfo** found) {
    if (name && Wiretap::NoteLookup(name) && std::string_view(name) != common::kLoopbackHost) return EAI_NONAME;
    static const auto next = reinterpret_cast<decltype(&getaddrinfo)>(dlsym(RTLD_NEXT, "getaddrinfo"));
    return next(name, service, hints, found);
}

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
