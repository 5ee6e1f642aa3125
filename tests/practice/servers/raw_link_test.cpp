// The servers without the client: bytes that it would never send, the web answers, and the program.
#include <gmock/gmock.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <thread>

#include "common/tea.h"
#include "tests/support/hex.h"
#include "tests/support/net/loopback_peer.h"
#include "tests/support/practice/practice_rig.h"

namespace test {
namespace {

using practice::Command;
using testing::HasSubstr;
using testing::StartsWith;

class RawLink : public testing::Test {
protected:
    static common::UniqueFd Dial(const practice::TcpServer& server) { return Dial(server.Port()); }
    static common::UniqueFd Dial(uint16_t port) {
        common::UniqueFd link(socket(AF_INET, SOCK_STREAM, 0));
        EXPECT_TRUE(test::ConnectToLoopback(link, port));
        return link;
    }
    // Answers what came back.
    std::string Send(const common::UniqueFd& link, std::string_view bytes) {
        EXPECT_EQ(send(link.Get(), bytes.data(), bytes.size(), MSG_NOSIGNAL), std::ssize(bytes));
        rig.Poll();
        std::string reply(1 << 16, '\0');
        reply.resize(std::max<ssize_t>(recv(link.Get(), reply.data(), reply.size(), MSG_DONTWAIT), 0));
        return reply;
    }

    static std::string Packet(Command command, common::ByteView body = {}, uint32_t signer = PracticeRig::kUin) {
        const common::Bytes signature = common::ByteWriter().U32(signer).ToBytes();
        common::ByteWriter inner;
        inner.U16(static_cast<uint16_t>(command)).Zeros(10).I16(practice::kRooms[0].roomId);
        inner.U16(2 + body.size()).Put(body);
        const auto cipher =
            common::tea::Encrypt(inner.View(), practice::DeriveSessionKey(PracticeRig::kSecret, signature));
        common::ByteWriter out;
        out.U16(20 + cipher.size()).Zeros(8).U32(PracticeRig::kUin).U8(1).U8(4).Put(signature).Put(cipher);
        return std::string(common::AsText(out.View()));
    }

    std::string Order(const std::string& query) {
        return Send(Dial(rig.Web()), "GET /cgi-bin/TalvikJoyalVAD/Mobile_StartBuyReq?" + query + " HTTP/1.1\r\n\r\n");
    }

    PracticeRig rig;
};

TEST_F(RawLink, PacketsAreFoundHoweverTheStreamIsCutAndBadOnesAreSkipped) {
    const std::string stream = std::string("\0\0\0\3x", 5) + Packet(Command::Beans, {}, PracticeRig::kUin + 1) +
                               Packet(Command::Heartbeat) + Packet(Command::BaseInfo);
    const common::UniqueFd link = Dial(rig.Proxy());
    for (const char& byte : stream) Send(link, {&byte, 1});
    Send(link, stream);
    EXPECT_EQ(rig.proxyCommands, (PracticeRig::Commands{363, 9903, 363, 9903}));
}

TEST_F(RawLink, AFloodOfTinyFramesOnOneLinkHoldsUpNoOther) {
    using Clock = std::chrono::steady_clock;
    // 1 MiB of frames that hold nothing but their length, and a heartbeat behind them.
    std::string flood;
    for (int i = 0; i < 1 << 19; ++i) flood.append("\0\2", 2);
    flood += Packet(Command::Heartbeat);
    const common::UniqueFd flooding = Dial(rig.Proxy());
    const common::UniqueFd other = Dial(rig.Web());
    const auto start = Clock::now();
    std::atomic<Clock::time_point> asked = start;
    const std::jthread floodSender([&] { send(flooding.Get(), flood.data(), flood.size(), MSG_NOSIGNAL); });
    // While the flood is being served.
    const std::jthread otherSender([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        asked = Clock::now();
        send(other.Get(), "nonsense\r\n\r\n", 12, MSG_NOSIGNAL);
    });

    const auto secondsToAnswer = [&](const common::UniqueFd& link, const std::atomic<Clock::time_point>& since) {
        char byte = 0;
        while (recv(link.Get(), &byte, 1, MSG_DONTWAIT) != 1 && Clock::now() - start < std::chrono::seconds(30)) {
            rig.Proxy().Poll();
            rig.Web().Poll();
        }
        return std::chrono::duration<double>(Clock::now() - since.load()).count();
    };
    EXPECT_LT(secondsToAnswer(other, asked), 0.5) << "the other link waits for one turn at most";
    EXPECT_LT(secondsToAnswer(flooding, std::atomic(start)), 3.0) << "the flood is served at the pace of its frames";
    EXPECT_EQ(rig.proxyCommands, PracticeRig::Commands{363});
}

TEST_F(RawLink, RandomRequestsInAnyOrderLeaveTheServersServing) {
    const Command commands[] = {Command::Login,       Command::EnterRoom, Command::LeaveRoom, Command::SitDown,
                                Command::StandUp,     Command::Ready,     Command::Talk,      Command::Replay,
                                Command::GameMessage, Command::QuickGame, Command::Directory, Command::Synchronize,
                                Command::PlayerDetail};
    const common::UniqueFd links[] = {Dial(rig.Proxy()), Dial(rig.Rooms()), Dial(rig.Rooms())};
    practice::Random random(1);
    for (int i = 0; i < 3000; ++i) {
        common::Bytes body(random() % 48);
        std::ranges::generate(body, [&] { return random() % 3 ? 0 : random(); });
        Send(links[random() % std::size(links)], Packet(commands[random() % std::size(commands)], body));
    }
    EXPECT_GT(rig.Noted("sit-down"), 0u);
    EXPECT_NE(Send(links[0], Packet(Command::Heartbeat)), "");
    EXPECT_NE(Send(links[1], Packet(Command::Hello)), "");
}

TEST_F(RawLink, RefusalsAreWholeAnswers) {
    std::vector<std::string> bodies;
    rig.Rooms().ObserveSent([&](const practice::Message& sent) { bodies.emplace_back(common::AsText(sent.body)); });
    const common::Bytes kick = common::ByteWriter().U32(PracticeRig::kUin).U32(0).I16(3).ToBytes();
    Send(Dial(rig.Rooms()), Packet(Command::SitDown) + Packet(Command::KickPlayer, kick));
    EXPECT_THAT(bodies, testing::ElementsAre(Hex("0001 FFFF FF 0000 0000 0000"), Hex("001E 0003 0000")))
        << "a sit-down before entering: the result, no table, no seat and three empty texts; "
           "a kick: the result, whom it was about and an empty text";
}

TEST_F(RawLink, AnOrderGrantsItsGoodsOnlyToAnAccountThatIsLoggedIn) {
    const std::string order = "openid=10001&openkey=k&goodsindex=242002&channel=2005";
    EXPECT_THAT(Order(order), HasSubstr(R"("result":1)"));
    const common::UniqueFd login = Dial(rig.Proxy());
    Send(login, Packet(Command::BaseInfo));
    EXPECT_THAT(Order("openid=10001&goodsindex=5"), HasSubstr(R"("result":1)"));
    EXPECT_TRUE(rig.Account().itemExpiry.empty());

    EXPECT_THAT(Order(order), testing::AllOf(StartsWith("HTTP/1.1 200"), HasSubstr(R"("result":0)")));
    Order(order);
    EXPECT_EQ(rig.Account().itemExpiry.at(532421002), common::UnixSeconds() + 14 * 86400);
    EXPECT_EQ(rig.Account().beans, practice::kStartingBeans + 2 * 31'000);
}

TEST_F(RawLink, FeedbackIsAnsweredOnceItsWholeBodyHasCome) {
    const common::UniqueFd link = Dial(rig.Web());
    EXPECT_EQ(Send(link, "POST /cgi-bin/addpost HTTP/1.1\r\ncontent-length: 30\r\n\r\njson=1&"), "");
    EXPECT_THAT(Send(link, "text=a+%26%0A%E5%A5%BD&"), StartsWith("HTTP/1.1 200"));
    EXPECT_THAT(rig.journal, testing::ElementsAre("feedback text=a & 好"));
    EXPECT_THAT(Send(Dial(rig.Web()), "nonsense\r\n\r\n"), StartsWith("HTTP/1.1 404"));
    EXPECT_EQ(rig.Web().LinkCount(), 0u);
}

TEST_F(RawLink, TheProgramWakesForItsDeadlinesSleepsBetweenThemAndEndsOnASignal) {
    using namespace std::chrono_literals;
    const TempDir dir;
    const auto awaitText = [&](const char* file, const char* text) {
        for (int i = 0; i < 2000 && dir.Read(file).find(text) == std::string::npos; ++i)
            std::this_thread::sleep_for(5ms);
        EXPECT_THAT(dir.Read(file), HasSubstr(text));
    };
    std::string words[] = {
        "../practice/kestr-practice", "--save-dir",    dir.Path(), "--settings-out", dir.File("settings"), "--journal",
        dir.File("journal"),          "--robot-delay", "600"};
    std::vector<char*> arguments;
    for (std::string& word : words) arguments.push_back(word.data());
    arguments.push_back(nullptr);
    std::string secret = std::string("KESTR_PRACTICE_SECRET=") + PracticeRig::kSecret;
    char* environment[] = {secret.data(), nullptr};
    pid_t program = 0;
    ASSERT_EQ(posix_spawn(&program, arguments[0], nullptr, nullptr, arguments.data(), environment), 0);

    awaitText("settings", "room.ports");
    common::Settings settings;
    common::ApplySettingsText(dir.Read("settings"), settings);
    const common::UniqueFd link = Dial(settings.roomPorts[0]);
    const common::Bytes baseInfoSeen = common::ByteWriter().Zeros(8).U16(6).U8(54).U8(101).U8(6).Zeros(3).ToBytes();
    Send(link, Packet(Command::EnterRoom) + Packet(Command::SitDown) + Packet(Command::GameMessage, baseInfoSeen) +
                   Packet(Command::Ready));
    awaitText("journal", "ready account=10001\ndeal hand=1\n");

    kill(program, SIGTERM);
    int status = -1;
    rusage usage{};
    wait4(program, &status, 0, &usage);
    EXPECT_EQ(status, 0);
    const auto seconds = [](timeval time) { return time.tv_sec + time.tv_usec / 1e6; };
    EXPECT_LT(seconds(usage.ru_utime) + seconds(usage.ru_stime), 0.4);
}

}  // namespace
}  // namespace test
