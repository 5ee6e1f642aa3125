// The servers without the client: bytes that it would never send, the web answers, and the program.
#include <fcntl.h>
#include <gmock/gmock.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <fstream>
#include <sstream>
#include <thread>

#include "common/numbers.h"
#include "common/settings.h"
#include "common/tea.h"
#include "tests/support/hex.h"
#include "tests/support/net/loopback_peer.h"
#include "tests/support/practice/practice_rig.h"

namespace test {
namespace {

using practice::Command;
using testing::HasSubstr;
using testing::StartsWith;

// Fixture that plays the peer with plain sockets. Tests of the servers within this process use
// `rig`: nothing is accepted or answered until the rig or a server is polled, and time passes by
// `rig.clock.Advance`. Tests of the program call StartProgram first and take the ports from
// `settings`; for these they wait in real time, since the program runs on its own.
class RawLink : public testing::Test {
protected:
    // A connection is complete once it stands in the listener's backlog, so Dial returns before
    // the server has accepted. A test that needs the server to know the link has to poll
    // afterwards.
    static common::UniqueFd Dial(const practice::TcpServer& server) { return Dial(server.Port()); }
    static common::UniqueFd Dial(uint16_t port) {
        common::UniqueFd link(socket(AF_INET, SOCK_STREAM, 0));
        EXPECT_TRUE(test::ConnectToLoopback(link, port));
        return link;
    }
    // Answers what came back.
    std::string Send(const common::UniqueFd& link, std::string_view bytes) {
        // MSG_NOSIGNAL turns a write to a link that the server has closed into an error that the
        // expectation reports; otherwise SIGPIPE would end the whole test run. Empty bytes send
        // nothing and pass, so such a call merely polls.
        EXPECT_EQ(send(link.Get(), bytes.data(), bytes.size(), MSG_NOSIGNAL), std::ssize(bytes));
        rig.Poll();
        std::string reply(1 << 16, '\0');
        // Nothing waiting (-1) and a closed link (0) both become an empty string. A test that must
        // tell them apart asks IsClosed. One call takes 64 KiB at most.
        reply.resize(std::max<ssize_t>(recv(link.Get(), reply.data(), reply.size(), MSG_DONTWAIT), 0));
        return reply;
    }

    // Builds one whole encrypted frame. The signature goes into the session key and also travels
    // in the clear, so a frame with another `signer` is still encrypted consistently, but its
    // signature disagrees with the account in its header.
    static std::string Packet(Command command, common::ByteView body = {}, uint32_t signer = PracticeRig::kUin) {
        const common::Bytes signature = common::ByteWriter().U32(signer).ToBytes();
        common::ByteWriter inner;
        inner.U16(static_cast<uint16_t>(command)).Zeros(10).I16(practice::kRooms[0].roomId);
        // The body's length counts its own two bytes: an empty body is written as 2.
        inner.U16(2 + body.size()).Put(body);
        const auto cipher =
            common::tea::Encrypt(inner.View(), practice::DeriveSessionKey(PracticeRig::kSecret, signature));
        common::ByteWriter out;
        // The frame's length counts itself too: 2 + 8 + 4 + 1 + 1 + 4 bytes of signature make the
        // 20 that stand before the cipher.
        out.U16(20 + cipher.size()).Zeros(8).U32(PracticeRig::kUin).U8(1).U8(4).Put(signature).Put(cipher);
        return std::string(common::AsText(out.View()));
    }

    // Each order travels on a link of its own, which closes when Send has returned.
    std::string Order(const std::string& query) {
        return Send(Dial(rig.Web()), "GET /cgi-bin/TalvikJoyalVAD/Mobile_StartBuyReq?" + query + " HTTP/1.1\r\n\r\n");
    }

    // True once the server has closed the link; what it sent before is dropped.
    static bool IsClosed(const common::UniqueFd& link) {
        // Whatever waits is read first, because the end of a stream shows only behind its last
        // byte. Then 0 means an orderly close and EAGAIN an open link with nothing to read;
        // another error, such as a reset, counts as closed.
        char bytes[4096];
        ssize_t count = 0;
        while ((count = recv(link.Get(), bytes, sizeof bytes, MSG_DONTWAIT)) > 0) {
        }
        return count == 0 || errno != EAGAIN;
    }

    // The program, with a journal, once it has written its settings. They are in `settings`.
    pid_t StartProgram(std::vector<std::string> options) {
        // The path is relative, so the tests have to run from a directory that has the program at
        // that place beside it.
        std::vector<std::string> words = {
            "../practice/kestr-practice", "--save-dir", dir.Path(),         "--settings-out",
            dir.File("settings"),         "--journal",  dir.File("journal")};
        words.insert(words.end(), options.begin(), options.end());
        std::vector<char*> arguments;
        // Pointers are taken only after the last word has been added: a growing vector moves its
        // strings and would leave them dangling. The null that follows ends the list, as
        // posix_spawn demands.
        for (std::string& word : words) arguments.push_back(word.data());
        arguments.push_back(nullptr);
        std::string secret = std::string("KESTR_PRACTICE_SECRET=") + PracticeRig::kSecret;
        // The program gets this one variable and inherits nothing else of the test's environment.
        // It does inherit the resource limits, on which the descriptor test relies.
        char* environment[] = {secret.data(), nullptr};
        pid_t program = 0;
        EXPECT_EQ(posix_spawn(&program, arguments[0], nullptr, nullptr, arguments.data(), environment), 0);
        // posix_spawn returns at once, long before the ports can be known, so the settings are
        // parsed only after the file names the rooms' ports.
        AwaitText("settings", "room.ports");
        common::ApplySettingsText(dir.Read("settings"), settings);
        return program;
    }
    // Looks every 5 ms, up to 2000 times, which is 10 s or a little more. If the text has not come
    // by then, the expectation prints the file's content and the test goes on.
    void AwaitText(const char* file, const char* text) const {
        for (int i = 0; i < 2000 && dir.Read(file).find(text) == std::string::npos; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        EXPECT_THAT(dir.Read(file), HasSubstr(text));
    }
    // Takes what follows the colon: "host:8080" gives 8080. Without a colon, npos + 1 wraps to 0
    // and the whole text is parsed; text that is no number gives port 0.
    uint16_t WebPort() const {
        return common::ParseNumber<uint16_t>(settings.orderHost.substr(settings.orderHost.find(':') + 1)).value_or(0);
    }
    // Counts the processor time of the calling thread alone: neither its sleep in poll nor the
    // work of the sending threads is included.
    static double ThreadSeconds() {
        timespec time{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
        return time.tv_sec + time.tv_nsec / 1e9;
    }
    // The processor time that a process of ours has used so far.
    static double ProcessSeconds(pid_t process) {
        // The second field is the program's name in parentheses, which may itself hold spaces or
        // parentheses. Counting fields therefore starts behind the last closing one, and the 2
        // skips it and the space after it.
        std::ifstream stat("/proc/" + std::to_string(process) + "/stat");
        std::string text((std::istreambuf_iterator<char>(stat)), {});
        std::istringstream fields(text.substr(text.rfind(')') + 2));
        std::string field;
        for (int i = 0; i < 11; ++i) fields >> field;  // From the state to the major faults of the children.
        double user = 0, system = 0;
        fields >> user >> system;
        // The kernel counts in clock ticks: at 100 ticks a second, 20 of user time and 5 of system
        // time give 0.25 s.
        return (user + system) / sysconf(_SC_CLK_TCK);
    }

    PracticeRig rig;
    const TempDir dir;
    // Describes the program that StartProgram launched, not the servers of `rig`. It holds no
    // ports of use before that call.
    common::Settings settings;
};

TEST_F(RawLink, PacketsAreFoundHoweverTheStreamIsCutAndBadOnesAreSkipped) {
    // Starts with a frame whose length, 0, is less than the length field itself, then one of
    // length 3 with a single byte of content. The third frame is well formed but signed for
    // another account. Only the last two may reach the proxy's commands.
    const std::string stream = std::string("\0\0\0\3x", 5) + Packet(Command::Beans, {}, PracticeRig::kUin + 1) +
                               Packet(Command::Heartbeat) + Packet(Command::BaseInfo);
    const common::UniqueFd link = Dial(rig.Proxy());
    // First each byte comes in a turn of its own, so every frame is cut at every possible place;
    // then the whole stream comes at once. Both ways must give the same two commands, 363 for the
    // heartbeat and 9903 for the base info.
    for (const char& byte : stream) Send(link, {&byte, 1});
    Send(link, stream);
    EXPECT_EQ(rig.proxyCommands, (PracticeRig::Commands{363, 9903, 363, 9903}));
}

// Frames that hold nothing but their length, on each of eight links, and a heartbeat behind each flood. Only the time
// that the server's own turns take counts, on its own thread: the senders and the rest of the machine may be slow. A
// server whose work grows with the square of a turn's bytes, as when each frame is erased from the front of the
// buffer, takes some twenty times as long, well beyond the bound. The sanitizers' build is not optimised and serves a
// frame some forty times slower: its floods are smaller and its bounds looser.
#ifdef __SANITIZE_ADDRESS__
constexpr int kFloodMiB = 1;
// Multiplies both time bounds of the flood test: 0.5 s becomes 5 s and 2 s becomes 20 s.
constexpr double kSlowness = 10;
#else
constexpr int kFloodMiB = 4;
constexpr double kSlowness = 1;
#endif

TEST_F(RawLink, AFloodOfTinyFramesOnOneLinkHoldsUpNoOther) {
    using Clock = std::chrono::steady_clock;
    constexpr size_t kFloods = 8;
    std::string flood;
    // A frame takes two bytes, so the shift is 19 and not 20: 4 << 19 is 2,097,152 frames, or 4
    // MiB on each link.
    for (int i = 0; i < kFloodMiB << 19; ++i) flood.append("\0\2", 2);
    // Since frames are served in order, this heartbeat is counted only after the whole flood
    // before it. Eight counted heartbeats therefore end the loop below.
    flood += Packet(Command::Heartbeat);
    std::vector<common::UniqueFd> flooding;
    for (size_t i = 0; i < kFloods; ++i) flooding.push_back(Dial(rig.Proxy()));
    // The sends block once the sockets' buffers are full, and this thread has to run the servers
    // meanwhile. Declared after `flood` and `flooding`, the threads are joined before the bytes
    // and links that they use are destroyed.
    std::vector<std::jthread> senders;
    for (const common::UniqueFd& link : flooding) {
        senders.emplace_back([&flood, &link] { send(link.Get(), flood.data(), flood.size(), MSG_NOSIGNAL); });
    }
    const common::UniqueFd other = Dial(rig.Web());

    double served = 0;
    int busyTurns = 0;
    Clock::time_point asked;
    std::optional<double> otherWaited;
    const auto start = Clock::now();
    // AddWaits appends, so the list is cleared after each turn. The minute keeps a server that
    // stops serving from holding the loop forever.
    for (std::vector<pollfd> waits;
         rig.proxyCommands.size() < kFloods && Clock::now() - start < std::chrono::minutes(1); waits.clear()) {
        rig.Proxy().AddWaits(waits);
        rig.Web().AddWaits(waits);
        poll(waits.data(), waits.size(), 100);
        // Measured after poll has returned, so that only the two servers' turns are added to
        // `served`.
        const double before = ThreadSeconds();
        const bool busy = rig.Proxy().Poll();
        rig.Web().Poll();
        served += ThreadSeconds() - before;
        // While the floods are being served.
        if (busy && ++busyTurns == 4) {
            asked = Clock::now();
            // Sent in the fourth busy turn, when the proxy is surely in the midst of the floods.
            // The request is nonsense because a refusal is an answer as well, and its first byte
            // is enough to stop the watch.
            send(other.Get(), "nonsense\r\n\r\n", 12, MSG_NOSIGNAL);
        }
        char byte = 0;
        if (!otherWaited && recv(other.Get(), &byte, 1, MSG_DONTWAIT) == 1) {
            otherWaited = std::chrono::duration<double>(Clock::now() - asked).count();
        }
    }
    // A link that was never answered counts as having waited 60 s, which is beyond the bound in
    // either build.
    EXPECT_LT(otherWaited.value_or(60), 0.5 * kSlowness) << "the other link waits for one turn at most";
    EXPECT_LT(served, 2 * kSlowness) << "the floods are served at the pace of their frames";
    EXPECT_EQ(rig.proxyCommands, PracticeRig::Commands(kFloods, 363));
}

TEST_F(RawLink, RandomRequestsInAnyOrderLeaveTheServersServing) {
    const Command commands[] = {Command::Login,       Command::EnterRoom, Command::LeaveRoom, Command::SitDown,
                                Command::StandUp,     Command::Ready,     Command::Talk,      Command::Replay,
                                Command::GameMessage, Command::QuickGame, Command::Directory, Command::Synchronize,
                                Command::PlayerDetail};
    const common::UniqueFd links[] = {Dial(rig.Proxy()), Dial(rig.Rooms()), Dial(rig.Rooms())};
    // The fixed seed keeps the run repeatable, so a failure can be looked into.
    practice::Random random(1);
    for (int i = 0; i < 3000; ++i) {
        common::Bytes body(random() % 48);
        // About two bytes in three are zero and the rest are arbitrary. Bodies of 0 to 47 bytes
        // also cut many requests short of their fields.
        std::ranges::generate(body, [&] { return random() % 3 ? 0 : random(); });
        Send(links[random() % std::size(links)], Packet(commands[random() % std::size(commands)], body));
    }
    // Shows that some of the requests got as far as a seat. Without this the test would also pass
    // if each of them were turned away at once.
    EXPECT_GT(rig.Noted("sit-down"), 0u);
    EXPECT_NE(Send(links[0], Packet(Command::Heartbeat)), "");
    EXPECT_NE(Send(links[1], Packet(Command::Hello)), "");
}

TEST_F(RawLink, RefusalsAreWholeAnswers) {
    std::vector<std::string> bodies;
    // The observer gets the bodies in plain form, so the replies need not be decrypted to be
    // compared.
    rig.Rooms().ObserveSent([&](const practice::Message& sent) { bodies.emplace_back(common::AsText(sent.body)); });
    const common::Bytes kick = common::ByteWriter().U32(PracticeRig::kUin).U32(0).I16(3).ToBytes();
    // Neither request follows an EnterRoom, so both must be refused, and in the order in which
    // they came. The 3 that the kick asks about comes back in its answer.
    Send(Dial(rig.Rooms()), Packet(Command::SitDown) + Packet(Command::KickPlayer, kick));
    EXPECT_THAT(bodies, testing::ElementsAre(Hex("0001 FFFF FF 0000 0000 0000"), Hex("001E 0003 0000")))
        << "a sit-down before entering: the result, no table, no seat and three empty texts; "
           "a kick: the result, whom it was about and an empty text";
}

TEST_F(RawLink, AnOrderGrantsItsGoodsOnlyToAnAccountThatIsLoggedIn) {
    const std::string order = "openid=10001&openkey=k&goodsindex=242002&channel=2005";
    EXPECT_THAT(Order(order), HasSubstr(R"("result":1)"));
    const common::UniqueFd login = Dial(rig.Proxy());
    // The base info logs the account in. `login` keeps that link open throughout the orders below.
    Send(login, Packet(Command::BaseInfo));
    // Being logged in is not enough: this order is refused, and the account's items stay empty.
    EXPECT_THAT(Order("openid=10001&goodsindex=5"), HasSubstr(R"("result":1)"));
    EXPECT_TRUE(rig.Account().itemExpiry.empty());

    EXPECT_THAT(Order(order), testing::AllOf(StartsWith("HTTP/1.1 200"), HasSubstr(R"("result":0)")));
    Order(order);
    // Two equal orders have been granted by now, so the beans have risen by 2 * 31,000 = 62,000.
    // The expiry is compared to the second, with no allowance for time that passes between the
    // order and the check.
    EXPECT_EQ(rig.Account().itemExpiry.at(532421002), common::UnixSeconds() + 14 * 86400);
    EXPECT_EQ(rig.Account().beans, practice::kStartingBeans + 2 * 31'000);
}

TEST_F(RawLink, FeedbackIsAnsweredOnceItsWholeBodyHasCome) {
    const common::UniqueFd link = Dial(rig.Web());
    // The seven bytes of body here and the 23 sent next make up the announced 30, so the first
    // part alone gets no answer. The header's name in small letters must be understood too.
    EXPECT_EQ(Send(link, "POST /cgi-bin/addpost HTTP/1.1\r\ncontent-length: 30\r\n\r\njson=1&"), "");
    EXPECT_THAT(Send(link, "text=a+%26%0A%E5%A5%BD&"), StartsWith("HTTP/1.1 200"));
    // The plus sign and the escapes are decoded, and the line feed (%0A) is noted as a space, so
    // that a text with several lines still takes one line of the journal.
    EXPECT_THAT(rig.journal, testing::ElementsAre("feedback text=a & 好"));
    EXPECT_THAT(Send(Dial(rig.Web()), "nonsense\r\n\r\n"), StartsWith("HTTP/1.1 404"));
    EXPECT_EQ(rig.Web().LinkCount(), 0u);
}

// Heads and frames that never end hold no buffer and no descriptor for long. Each case sends its second part a moment
// before the time is up.
TEST_F(RawLink, ALinkThatLeavesAFrameUnfinishedForHalfAMinuteIsClosed) {
    using namespace std::chrono_literals;
    const std::string heartbeat = Packet(Command::Heartbeat);
    // Ten bytes are less than a frame's fixed part. The fourth case sends ten more at 29 s, and
    // still the frame is incomplete.
    const std::string cut = heartbeat.substr(0, 10);
    // `first` is sent at the start and `later` after 29 s; `closed` is what must hold at 30 s.
    struct Case {
        const char* what;
        practice::TcpServer& server;
        std::string first, later;
        bool closed;
    } cases[] = {
        {"a web link that says nothing", rig.Web(), "", "", true},
        {"a head that never ends", rig.Web(), "GET / HTTP/1.1\r\n", "Host: x\r\n", true},
        {"a proxy link that says nothing", rig.Proxy(), "", "", true},
        {"a frame that never ends", rig.Rooms(), cut, heartbeat.substr(10, 10), true},
        {"whole frames, then one that has just begun", rig.Proxy(), heartbeat, cut, false},
        {"whole frames only", rig.Proxy(), heartbeat, heartbeat, false},
    };
    std::vector<common::UniqueFd> links;
    for (const Case& test : cases) links.push_back(Dial(test.server));
    // The first Send polls and so lets the servers accept the links before the clock moves; even
    // the silent ones start their time here.
    for (size_t i = 0; i < links.size(); ++i) Send(links[i], cases[i].first);
    rig.clock.Advance(29s);
    for (size_t i = 0; i < links.size(); ++i) Send(links[i], cases[i].later);
    for (size_t i = 0; i < links.size(); ++i) EXPECT_FALSE(IsClosed(links[i])) << cases[i].what;

    // At 30 s the links whose head or frame began at the start are closed, although more bytes
    // came at 29 s: bytes do not renew the time, whole frames do. The fifth link's cut frame is
    // only one second old and may stay.
    rig.clock.Advance(1s);
    rig.Poll();
    for (size_t i = 0; i < links.size(); ++i) EXPECT_EQ(IsClosed(links[i]), cases[i].closed) << cases[i].what;
}

TEST_F(RawLink, WhileDroppingNewLinksEachIsClosedAWhileAfterItsFramesAndTheOldOnesStay) {
    using namespace std::chrono_literals;
    const std::string heartbeat = Packet(Command::Heartbeat);
    const common::UniqueFd old = Dial(rig.Proxy());
    // Send polls, so this link is accepted before the dropping starts. Merely dialled, it would
    // still be in the backlog and would count as a new one.
    Send(old, heartbeat);
    rig.Proxy().DropNewLinks({{.afterFrames = 2, .wait = 1s}});
    const common::UniqueFd fresh = Dial(rig.Proxy());
    Send(fresh, heartbeat);
    rig.clock.Advance(5s);
    rig.Poll();
    EXPECT_FALSE(IsClosed(fresh)) << "one frame of two";

    Send(fresh, heartbeat);
    // The wait runs from the second frame, not from the link's start, which is already 5 s ago.
    rig.clock.Advance(900ms);
    rig.Poll();
    EXPECT_FALSE(IsClosed(fresh)) << "not yet a second after its second frame";
    rig.clock.Advance(100ms);
    rig.Poll();
    EXPECT_TRUE(IsClosed(fresh));
    EXPECT_FALSE(IsClosed(old));

    // The link that follows gets the same two frames and a longer wait than the one that was
    // closed, so its survival shows that the dropping has stopped.
    rig.Proxy().DropNewLinks(std::nullopt);
    const common::UniqueFd after = Dial(rig.Proxy());
    Send(after, heartbeat);
    Send(after, heartbeat);
    rig.clock.Advance(5s);
    rig.Poll();
    EXPECT_FALSE(IsClosed(after));
}

// Only what the server ends itself is noted, each with how long its link had lived: what the peer ends is not.
TEST_F(RawLink, TheLinksThatAServerEndsItselfAreNotedWithTheirLives) {
    using namespace std::chrono_literals;
    practice::TcpServer& proxy = rig.Proxy();
    const auto lives = [&] {
        std::vector<std::chrono::microseconds> noted;
        for (const practice::TcpServer::EndedLink& link : proxy.LinksItEnded()) noted.push_back(link.lived);
        return noted;
    };
    common::UniqueFd left = Dial(proxy);
    // The link has to be accepted before it is closed, or there would be no life for the server to
    // note.
    rig.Poll();
    left.Close();
    rig.Poll();
    EXPECT_THAT(lives(), testing::IsEmpty()) << "closed by the peer";

    const common::UniqueFd cut = Dial(proxy);
    rig.Poll();
    rig.clock.Advance(2s);
    // CutLinks ends the link that is already accepted, after 2 s of life. HangUp concerns the one
    // dialled next, which ends as soon as it is accepted and so has lived 0 s.
    proxy.CutLinks();
    proxy.HangUp(true);
    const common::UniqueFd hungUp = Dial(proxy);
    rig.Poll();
    proxy.HangUp(false);
    EXPECT_TRUE(IsClosed(cut));
    EXPECT_TRUE(IsClosed(hungUp));
    EXPECT_THAT(lives(), testing::ElementsAre(2s, 0s));
    // The clock has not moved since the second link ended, so the noted time must equal the
    // present one.
    EXPECT_EQ(proxy.LinksItEnded().back().at, common::MonotonicTime());
}

TEST_F(RawLink, AWebHeadThatGoesBeyondEightKiBIsRefusedAtOnce) {
    const std::string filler = "X-Filler: " + std::string(1000, 'a') + "\r\n";
    // The first line has 28 bytes and each filler 1012. Eight fillers fit, which makes 8124 of the
    // 8192 bytes; a ninth would make 9136.
    std::string head = "GET /cgi-bin/none HTTP/1.1\r\n";
    while (head.size() + filler.size() < 8 << 10) head += filler;
    // Closed by its empty line, the head has 8126 bytes and is read as usual: the 404 is for its
    // path, not for its size.
    EXPECT_THAT(Send(Dial(rig.Web()), head + "\r\n"), StartsWith("HTTP/1.1 404"));

    const common::UniqueFd link = Dial(rig.Web());
    EXPECT_EQ(Send(link, head), "");
    EXPECT_THAT(Send(link, filler), StartsWith("HTTP/1.1 431"));
    EXPECT_EQ(rig.Web().LinkCount(), 0u);
}

// Its head says so: the body is not waited for.
TEST_F(RawLink, AWebBodyThatWouldGoBeyond64KiBIsRefusedAtOnce) {
    const std::string head = "POST /cgi-bin/addpost HTTP/1.1\r\nContent-Length: ";
    const common::UniqueFd longest = Dial(rig.Web());
    // Exactly 65,536 is still allowed, so the server stays silent and waits for the rest. One byte
    // more is refused on the strength of the head, with only six bytes of body there.
    EXPECT_EQ(Send(longest, head + "65536\r\n\r\njson=1"), "");
    EXPECT_THAT(Send(Dial(rig.Web()), head + "65537\r\n\r\njson=1"), StartsWith("HTTP/1.1 413"));
    // The link that is left is `longest`, still waiting for its body; the refused one has been
    // closed.
    EXPECT_EQ(rig.Web().LinkCount(), 1u);
}

// The callers wait in the backlog meanwhile.
TEST_F(RawLink, WithNoDescriptorLeftTheListenersRestAMoment) {
    const common::UniqueFd callers[] = {Dial(rig.Web()), Dial(rig.Web()), Dial(rig.Web())};
    rlimit usual{};
    getrlimit(RLIMIT_NOFILE, &usual);
    rlimit none = usual;
    // The limit is one more than the highest descriptor allowed. Set to the lowest free number, it
    // leaves none to be opened, while those already open go on working.
    none.rlim_cur = fcntl(callers[0].Get(), F_DUPFD, 0);  // The lowest descriptor that is free.
    close(static_cast<int>(none.rlim_cur));
    ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &none), 0);
    rig.Poll();
    // Restored before poll is called below, because poll also refuses a list that is longer than
    // this limit.
    setrlimit(RLIMIT_NOFILE, &usual);

    std::vector<pollfd> waits;
    rig.Web().AddWaits(waits);
    EXPECT_EQ(poll(waits.data(), waits.size(), 0), 0) << "the callers keep nothing awake";
    EXPECT_EQ(rig.Web().LinkCount(), 0u);
    // After a tenth of a second the listener is tried again, and a single poll accepts all three
    // callers.
    rig.clock.Advance(std::chrono::milliseconds(100));
    rig.Poll();
    EXPECT_EQ(rig.Web().LinkCount(), std::size(callers));
    EXPECT_THAT(Send(callers[0], "nonsense\r\n\r\n"), StartsWith("HTTP/1.1 404"));
}

TEST_F(RawLink, TheProgramWakesForItsDeadlinesSleepsBetweenThemAndEndsOnASignal) {
    const pid_t program = StartProgram({"--robot-delay", "600"});
    const common::UniqueFd link = Dial(settings.roomPorts[0]);
    // A game message of six bytes: main id 54, sub id 101 and its own length, 6, as a
    // little-endian number. The U16 before it gives the same size.
    const common::Bytes baseInfoSeen = common::ByteWriter().Zeros(8).U16(6).U8(54).U8(101).U8(6).Zeros(3).ToBytes();
    Send(link, Packet(Command::EnterRoom) + Packet(Command::SitDown) + Packet(Command::GameMessage, baseInfoSeen) +
                   Packet(Command::Ready));
    AwaitText("journal", "ready account=10001\ndeal hand=1\n");

    kill(program, SIGTERM);
    int status = -1;
    rusage usage{};
    wait4(program, &status, 0, &usage);
    // The raw status is 0 only if the program exited by itself with code 0. Had the signal killed
    // it, the signal's number would be in there.
    EXPECT_EQ(status, 0);
    const auto seconds = [](timeval time) { return time.tv_sec + time.tv_usec / 1e6; };
    // Covers the program's whole life, start included. A loop that spun while waiting for the
    // deadlines would soon use up more processor time than this.
    EXPECT_LT(seconds(usage.ru_utime) + seconds(usage.ru_stime), 0.4);
}

// Started with the usual soft limit of descriptors far below what it may have, and then left without any.
TEST_F(RawLink, TheProgramTakesTheDescriptorsThatItMayAndRestsItsListenersWhenNoneIsLeft) {
    rlimit usual{};
    getrlimit(RLIMIT_NOFILE, &usual);
    rlimit low = usual;
    // Only the soft limit falls, and the program inherits it. The hard limit stays, so the program
    // may raise its own again. The test takes its usual limit back at once, as it holds over a
    // hundred links itself.
    low.rlim_cur = 64;
    ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &low), 0);
    const pid_t program = StartProgram({});
    setrlimit(RLIMIT_NOFILE, &usual);

    std::vector<common::UniqueFd> idle;
    const auto holdIdleLinks = [&](int count) {
        for (int i = 0; i < count; ++i) idle.push_back(Dial(settings.proxyPort));
    };
    const auto isAnswered = [&](uint16_t port, const std::string& request) {
        const common::UniqueFd link = Dial(port);
        send(link.Get(), request.data(), request.size(), MSG_NOSIGNAL);
        pollfd wait{link.Get(), POLLIN, 0};
        char byte = 0;
        return poll(&wait, 1, 5000) == 1 && recv(link.Get(), &byte, 1, 0) == 1;
    };
    holdIdleLinks(100);
    EXPECT_TRUE(isAnswered(WebPort(), "nonsense\r\n\r\n")) << "beyond the soft limit it was started with";

    // Its hundred links and its own few descriptors fit, the next thirty do not.
    const rlimit few{.rlim_cur = 128, .rlim_max = 128};
    // Lowers the hard limit as well, so that the program cannot raise the soft one again.
    ASSERT_EQ(prlimit(program, RLIMIT_NOFILE, &few, nullptr), 0);
    holdIdleLinks(30);
    const double before = ProcessSeconds(program);
    std::this_thread::sleep_for(std::chrono::seconds(1));
    EXPECT_LT(ProcessSeconds(program) - before, 0.25) << "the callers that cannot be accepted keep nothing awake";
    // The proxy tries its listener before it lets the links go, and finds no descriptor yet.
    idle.clear();
    // The 130 links have just been closed on this side. Nobody prompts the listener: it has to try
    // again by itself within the 5 s that isAnswered allows.
    EXPECT_TRUE(isAnswered(settings.proxyPort, Packet(Command::Heartbeat))) << "the listener wakes of itself";

    kill(program, SIGTERM);
    waitpid(program, nullptr, 0);
}

// With its limit lowered under the links that it holds, it may not poll them all at once.
TEST_F(RawLink, TheProgramThatCannotPollItsLinksServesThemAtAPaceAndEndsOnASignal) {
    const pid_t program = StartProgram({});
    std::vector<common::UniqueFd> links;
    for (int i = 0; i < 100; ++i) links.push_back(Dial(settings.proxyPort));
    const auto isServed = [&, heartbeat = Packet(Command::Heartbeat)] {
        send(links[0].Get(), heartbeat.data(), heartbeat.size(), MSG_NOSIGNAL);
        pollfd wait{links[0].Get(), POLLIN, 0};
        char reply[256];
        return poll(&wait, 1, 5000) == 1 && recv(links[0].Get(), reply, sizeof reply, 0) > 0;
    };
    ASSERT_TRUE(isServed());
    // poll refuses a list with more entries than the soft limit, and the program holds 100 links
    // against 50. Reading and writing the open descriptors still works, so the links can be served
    // without it.
    const rlimit few{.rlim_cur = 50, .rlim_max = 50};
    ASSERT_EQ(prlimit(program, RLIMIT_NOFILE, &few, nullptr), 0);
    EXPECT_TRUE(isServed()) << "its links are still served";

    const double before = ProcessSeconds(program);
    std::this_thread::sleep_for(std::chrono::seconds(1));
    EXPECT_LT(ProcessSeconds(program) - before, 0.25) << "it does not spin";
    kill(program, SIGTERM);
    int status = -1;
    // With WNOHANG, waitpid gives 0 while the program runs, so this waits 200 times 10 ms at most.
    // `status` keeps its -1 if the program has not ended by then.
    for (int i = 0; i < 200 && waitpid(program, &status, WNOHANG) == 0; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_EQ(status, 0) << "it ends within 2 s";
    // A program that ignored the signal is killed and reaped here, so that it does not outlive the
    // test.
    if (status == -1) {
        kill(program, SIGKILL);
        waitpid(program, nullptr, 0);
    }
}
}  // namespace
}  // namespace test
