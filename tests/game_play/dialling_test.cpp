// With the default settings the game calls nobody but this machine.
#include <arpa/inet.h>
#include <dlfcn.h>
#include <gmock/gmock.h>
#include <netdb.h>

#include <mutex>
#include <set>

#include "common/settings.h"
#include "tests/game_play/whole_game.h"

namespace {

// While one exists, it notes every call and every name looked up anywhere in the process, and lets no call through.
class Wiretap {
public:
    Wiretap() { Plant(this); }
    ~Wiretap() { Plant(nullptr); }

    // Answers whether there is a tap.
    static bool Note(const std::string& host, bool isCall) {
        const std::lock_guard lock(s_mutex);
        if (!s_current) return false;
        s_current->m_hosts.insert(host);
        s_current->m_calls += isCall;
        return true;
    }

    std::set<std::string> Hosts() const {
        const std::lock_guard lock(s_mutex);
        return m_hosts;
    }
    int TakeCallCount() {
        const std::lock_guard lock(s_mutex);
        return std::exchange(m_calls, 0);
    }

private:
    static void Plant(Wiretap* tap) {
        const std::lock_guard lock(s_mutex);
        s_current = tap;
    }

    static inline std::mutex s_mutex;
    static inline Wiretap* s_current = nullptr;
    std::set<std::string> m_hosts;
    int m_calls = 0;
};

}  // namespace

// These two stand in front of the C library's, for the libraries too.
extern "C" [[gnu::visibility("default")]] int connect(int socket, const sockaddr* address, socklen_t size) {
    char host[NI_MAXHOST] = "";
    const bool isInternet = address->sa_family == AF_INET || address->sa_family == AF_INET6;
    if (isInternet) getnameinfo(address, size, host, sizeof host, nullptr, 0, NI_NUMERICHOST);
    if (isInternet && Wiretap::Note(host, true)) {
        errno = ECONNREFUSED;
        return -1;
    }
    static const auto next = reinterpret_cast<decltype(&connect)>(dlsym(RTLD_NEXT, "connect"));
    return next(socket, address, size);
}

extern "C" [[gnu::visibility("default")]] int getaddrinfo(const char* name, const char* service, const addrinfo* hints,
                                                          addrinfo** found) {
    if (name && Wiretap::Note(name, false) && std::string_view(name) != common::kLoopbackHost) return EAI_NONAME;
    static const auto next = reinterpret_cast<decltype(&getaddrinfo)>(dlsym(RTLD_NEXT, "getaddrinfo"));
    return next(name, service, hints, found);
}

namespace test {
namespace {

using DefaultSettings = WholeGame;

// The practice servers only open the lobby. Its orders and feedback, and then a fresh start, go by the defaults.
TEST_F(DefaultSettings, DialLoopbackOnly) {
    ASSERT_TRUE(ChooseGame());
    stage.StepSeconds(1);
    common::SetSettings({});
    Wiretap tap;
    const auto dials = [&] { return stage.StepUntil([&] { return tap.TakeCallCount() > 0; }); };
    const auto closeBoxes = [&] {
        stage.StepSeconds(1);
        while (stage.Find<PopLayer>()) stage.PressBack();
    };

    SendFeedback();
    EXPECT_TRUE(dials()) << "the support desk";
    closeBoxes();
    stage.Tap(stage.FindPicture("help_back_item_normal.png"));
    stage.StepSeconds(1);
    OrderGoods();
    EXPECT_TRUE(dials()) << "the order service";
    closeBoxes();

    Quit();
    ASSERT_TRUE(ReachLogin());
    SubmitLogin(kAccount, kPassword);
    EXPECT_TRUE(dials()) << "the proxy";
    stage.StepSeconds(20);
    EXPECT_THAT(tap.Hosts(), testing::ElementsAre(common::kLoopbackHost));
}

}  // namespace
}  // namespace test
