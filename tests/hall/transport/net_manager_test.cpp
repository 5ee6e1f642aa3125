/*
 * Runs the connection manager against a loopback peer over real sockets and records each
 * connection event as text. StartConnect begins a connect, Connect also waits until it is up and
 * clears the events, and Await pumps until enough events have come. A framed connection delivers
 * whole packets with their length in front, a raw one delivers bytes as they come. The tests cover
 * how a stream is cut and ended, stalled peers, port fallback, pausing and the lending of
 * connections; the last two check a socket and the counters on their own.
 */
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdio>

#include "hall/runtime/text/gbk_helper.h"
#include "hall/transport/net/tcp_conn.h"
#include "tests/hall/transport/transport_fixture.h"

namespace {

using namespace LxGame;
using common::AsBytes;
using test::Events;
using test::Hex;

std::string Frame(const std::string& payload) {
    // The length counts its own two bytes and goes out high byte first: "a" becomes 00 03 61.
    const size_t length = payload.size() + 2;
    return std::string{static_cast<char>(length >> 8), static_cast<char>(length)} + payload;
}

class NetManagerTest : public test::TransportTest, public IEventImpl<INetEvent> {
protected:
    NetManagerTest() { net.AddListener<INetEvent>(this); }
    // The base class, and net with it, outlives this part of the object, so the listener has to be
    // gone before that.
    ~NetManagerTest() override { net.RemoveListener<INetEvent>(this); }

    void OnConnConnected(ITCPConnection*, bool ok, int) override { events.push_back(ok ? "up" : "refused"); }
    void OnConnDisConnect(ITCPConnection*) override { events.push_back("down"); }
    void OnReleaseConn(ITCPConnection*) override { events.push_back("released"); }
    void OnReceveData(ITCPConnection*, common::ByteView data) override {
        events.emplace_back(common::AsText(data));
        onData();
    }

    void StartConnect(std::vector<uint16_t> ports, bool raw = false) {
        // The connection is kept for the whole test, so a second Connect reuses it, and `raw`
        // matters just the first time.
        if (!connection) connection = net.GetFreeConnection(raw);
        connection->Initialize(test::LoopbackAddress(), ports);
        // 0 means that the attempt has begun. Its outcome follows as an "up" or "refused" event.
        ASSERT_EQ(connection->NBConnectToServer(), 0);
    }
    void Connect(bool raw = false) {
        events.clear();
        StartConnect({peer.Port()}, raw);
        ASSERT_TRUE(peer.Accept());
        // The exact comparison also fails if a refusal came before the connection was up.
        ASSERT_TRUE(PumpUntil([&] { return events == Events{"up"}; }));
        events.clear();
    }
    const Events& Await(size_t count) {
        EXPECT_TRUE(PumpUntil([&] { return events.size() >= count; }));
        Pump();
        return events;
    }
    void SendWhilePumping(std::string_view stream) {
        // SendSome returns how much the socket took, and the rest is tried again after pumping.
        // Both ends live in one thread, so a send that waited for the client to read would never
        // return.
        EXPECT_TRUE(PumpUntil([&] { return (stream = stream.substr(peer.SendSome(stream))).empty(); }));
    }

    ITCPConnection* connection = nullptr;
    Events events;
    std::function<void()> onData = [] {};
};

TEST_F(NetManagerTest, DeliversTheSameFramesHoweverTheStreamIsCut) {
    const Events frames{Frame("a"), Frame(std::string(300, 'b')), Frame("cc")};
    const std::string stream = frames[0] + frames[1] + frames[2];
    Connect();
    // A step of 1 cuts even the two length bytes apart, 7 leaves cuts inside frames, and the last
    // step sends all three frames at once.
    for (const size_t step : {size_t{1}, size_t{2}, size_t{7}, stream.size()}) {
        events.clear();
        for (size_t at = 0; at < stream.size(); at += step) {
            peer.Send(stream.substr(at, step));
            net.Update(200);
        }
        EXPECT_EQ(Await(3), frames) << step;
    }
}

TEST_F(NetManagerTest, DeliversEveryCompleteFrameBeforeTheDisconnect) {
    // Each ending follows three complete frames, which must all arrive before "down". "Cut short"
    // announces 9 bytes and sends 3. A length of 2 covers nothing but itself, and 8000 is 32768,
    // one more than the longest frame sent in these tests. What follows a bad length must not be
    // delivered.
    const std::pair<const char*, std::function<void()>> endings[] = {
        {"closed", [&] { peer.Close(); }},
        {"reset", [&] { peer.Abort(); }},
        {"cut short", [&] { peer.Send(Hex("0009 01")), peer.Close(); }},
        {"length too small", [&] { peer.Send(Hex("0002") + Frame("x")); }},
        {"length too large", [&] { peer.Send(Hex("8000") + Frame("x")); }},
    };
    for (const auto& [name, end] : endings) {
        Connect();
        peer.Send(Frame("a") + Frame("b") + Frame("c"));
        end();
        EXPECT_EQ(Await(4), (Events{Frame("a"), Frame("b"), Frame("c"), "down"})) << name;
        // The next round connects with this same connection, so it must be idle again.
        EXPECT_EQ(connection->GetStatus(), ConnStatus::None) << name;
    }
}

TEST_F(NetManagerTest, ABrokenSendIsReportedOnEveryPassAfterThePeersLastWords) {
    Connect();
    peer.Send(Frame("bye"));
    peer.Close();
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    // The first sends after the peer's close can still succeed, until the system learns that the
    // other end is gone, hence the loop. Nothing is pumped meanwhile, so "bye" is still unread
    // when the first Update runs.
    while (connection->SendData(AsBytes("ping")) != SendResult::Broken) {
        ASSERT_LT(std::chrono::steady_clock::now(), deadline);
    }
    net.Update(0);
    net.Update(0);
    EXPECT_EQ(events, (Events{Frame("bye"), "down", "down"}));
}

TEST_F(NetManagerTest, AListenerThatClosesHearsNoMoreOfThatStream) {
    Connect();
    onData = [&] { connection->Close(); };
    peer.Send(Frame("a") + Frame("b"));
    // Both frames were sent together, but the second must not reach a listener that has closed the
    // connection. A close from this side is reported as "released", not as "down".
    EXPECT_EQ(Await(2), (Events{Frame("a"), "released"}));
}

TEST_F(NetManagerTest, ABacklogLargerThanTheBufferArrivesWhole) {
    // The first buffer-full ends one byte into a frame, later ones in the middle of one.
    Events frames;
    std::string stream;
    for (const size_t length : {32767, 32767, 32767, 4099, 30000, 32767, 32767, 32767, 3}) {
        // `length` covers the whole frame, so the payload is two bytes shorter. Each frame has its
        // own letter, which makes a mix-up visible.
        stream += frames.emplace_back(Frame(std::string(length - 2, 'a' + frames.size())));
    }
    Connect();
    SendWhilePumping(stream);
    // Compared with == inside EXPECT_TRUE, so that a failure does not print hundreds of kilobytes.
    EXPECT_TRUE(Await(frames.size()) == frames);
}

TEST_F(NetManagerTest, ARawConnectionHandsOutEveryByteInPiecesThatFit) {
    std::string stream;
    for (int i = 0; stream.size() < 250'000; ++i) stream += std::to_string(i);
    Connect(true);
    SendWhilePumping(stream);
    peer.Close();
    ASSERT_TRUE(PumpUntil([&] { return !events.empty() && events.back() == "down"; }));

    std::string received;
    // The last event is "down", so all but that one are pieces of the stream.
    for (const std::string& piece : std::span(events).first(events.size() - 1)) {
        EXPECT_LE(piece.size(), kMaxFrameLength);
        received += piece;
    }
    EXPECT_TRUE(received == stream);
}

TEST_F(NetManagerTest, AStalledPeerCostsWholePacketsAndNeverPartOfOne) {
    Connect();
    std::string accepted;
    for (char fill = 0;; ++fill) {
        const std::string packet(30001, fill);
        const SendResult result = connection->SendData(AsBytes(packet));
        // The peer reads nothing, so the buffers fill up until a packet is turned down. It is not
        // added to `accepted`, so a single byte of it on the wire would spoil the comparison at
        // the end.
        if (result == SendResult::Dropped) break;
        ASSERT_EQ(result, SendResult::Accepted);
        accepted += packet;
    }
    std::string received;
    ASSERT_TRUE(PumpUntil([&] {
        received += peer.ReceiveWaiting();
        // Tried on each pass until the peer has read enough to make room. The wait stops at the
        // first success, so "end" is sent once.
        return connection->SendData(AsBytes("end")) == SendResult::Accepted;
    }));
    accepted += "end";
    // Waits for exactly the bytes still owed.
    received += peer.Receive(accepted.size() - received.size());
    EXPECT_TRUE(received == accepted);
}

TEST_F(NetManagerTest, ClosingDoesNotWaitForAStalledPeer) {
    Connect();
    // Fills the buffers until a packet is no longer accepted, so that Close meets unsent data.
    while (connection->SendData(AsBytes(std::string(30000, 'x'))) == SendResult::Accepted) {
    }
    const auto start = std::chrono::steady_clock::now();
    connection->Close();
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
}

TEST_F(NetManagerTest, FallsBackFromPortToPort) {
    const test::LoopbackPeer first, second;
    // The first port is listed twice but refuses just once: the repeated entry is passed over, and
    // the third event is already "up".
    StartConnect({first.Port(), second.Port(), first.Port(), peer.Port()});
    EXPECT_EQ(Await(3), (Events{"refused", "refused", "up"}));
    EXPECT_EQ(connection->GetConnIpAndPortStr(), "127.0.0.1:" + std::to_string(peer.Port()));
}

TEST_F(NetManagerTest, ARefusalOnTheLastPortClosesTheSocket) {
    const test::LoopbackPeer first, second;
    StartConnect({first.Port(), second.Port()});
    // With no port left, the connection lets go of its socket, which is the "released" after the
    // second refusal.
    EXPECT_EQ(Await(3), (Events{"refused", "refused", "released"}));
    EXPECT_EQ(connection->GetStatus(), ConnStatus::None);
}

TEST_F(NetManagerTest, TheWaitingConnectsAnswerAtOnce) {
    const test::LoopbackPeer refusing;
    connection = net.GetFreeConnection(false);
    connection->Initialize(test::LoopbackAddress(), std::vector{refusing.Port(), peer.Port()});
    // These calls return their result: -1 for the refusal here and -3 for the same refusal in the
    // form with a limit. Refusals raise no event, while both successes raise "up".
    EXPECT_EQ(connection->ConnectToServer(), -1);
    EXPECT_EQ(connection->ConnectToServer(5'000'000), -3);
    // The waiting form stays on its port when refused, so moving on to the second one is up to the
    // caller.
    ASSERT_TRUE(connection->ChangePort());
    EXPECT_EQ(connection->ConnectToServer(), 0);
    EXPECT_EQ(connection->ConnectToServer(5'000'000), 0);
    EXPECT_EQ(events, (Events{"up", "up"}));
}

TEST_F(NetManagerTest, PauseHoldsPacketsUntilRestore) {
    Connect();
    net.Pause();
    peer.Send(Frame("a") + Frame("b"));
    peer.Close();
    Pump();
    EXPECT_EQ(events, Events{});
    // The listener pauses again inside each delivery, so each Restore hands out one frame. The
    // second leaves nothing held, and "down" can then come through although the pause still
    // stands.
    onData = [&] { net.Pause(); };
    net.Restore();
    net.Restore();
    EXPECT_EQ(events, (Events{Frame("a"), Frame("b")}));
    EXPECT_EQ(Await(3), (Events{Frame("a"), Frame("b"), "down"}));
}

TEST_F(NetManagerTest, ALossWithNothingHeldIsReportedDuringAPause) {
    Connect();
    net.Pause();
    peer.Close();
    // No frame is waiting here that the loss could overtake, so it need not wait for Restore.
    EXPECT_EQ(Await(1), Events{"down"});
}

TEST_F(NetManagerTest, LendsFramedConnectionsUntilReleasedAndRawOnesUntilUnused) {
    // Connections 0 to 3 are framed and count as lent as soon as they are handed out. Raw ones
    // start at 4 and count as taken just while their use flag is set.
    for (unsigned index = 0; index < 4; ++index) EXPECT_EQ(net.GetFreeConnection(false), net.GetConnection(index));
    EXPECT_EQ(net.GetFreeConnection(false), nullptr);
    net.ReleaseConnection(net.GetConnection(2));
    EXPECT_EQ(net.GetFreeConnection(false), net.GetConnection(2));

    net.GetFreeConnection(true)->setSocketUseOrNot(true);
    EXPECT_EQ(net.GetFreeConnection(true), net.GetConnection(5));
    net.GetConnection(4)->setSocketUseOrNot(false);
    EXPECT_EQ(net.GetFreeConnection(true), net.GetConnection(4));
    EXPECT_EQ(net.GetConnection(8), nullptr);

    net.Unitialize();
    // Update must still be callable after Unitialize, when there are no connections left to lend.
    net.Update(0);
    EXPECT_EQ(net.GetFreeConnection(true), nullptr);
}

TEST_F(NetManagerTest, ASocketCanListenAndAccept) {
    const uint16_t port = test::LoopbackPeer().Port();
    const auto server = std::make_unique<CTCPSocket>(), accepted = std::make_unique<CTCPSocket>();
    // peer already holds this port, so the server cannot have it. The same object can then still
    // open the free one.
    EXPECT_FALSE(server->CreateServer(peer.Port(), "127.0.0.1"));
    ASSERT_TRUE(server->CreateServer(port, "127.0.0.1"));
    StartConnect({port});
    ASSERT_TRUE(PumpUntil([&] { return accepted->Accept(accept(server->GetSocketFD(), nullptr, nullptr)); }));
    accepted->SendOneCode(AsBytes(Frame("hi")));
    EXPECT_EQ(Await(2), (Events{"up", Frame("hi")}));
}

// The note is a line of its own: the next one on standard output begins on a line of its own too.
TEST(TcpSocket, TheNonBlockingNoteEndsItsLine) {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    ASSERT_GE(fd, 0);
    testing::internal::CaptureStdout();
    CTCPSocket::SetNBlock(fd);
    std::fflush(stdout);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "errNo is = 0\n");
    EXPECT_TRUE(::fcntl(fd, F_GETFL) & O_NONBLOCK);
    ::close(fd);
}

TEST(TrafficCounters, CloseOneSecondAtATime) {
    CStatistics counters;
    const auto update = [&](uint32_t elapsed) {
        // The counters produce GB2312 text, which is converted to compare it with the UTF-8
        // literals here.
        return GBK_HELPER::GB2312ToUTF_8(counters.Update(elapsed, 3).c_str());
    };
    counters.OnRecv(10);
    counters.OnRecv(5);
    counters.OnSend(7);
    EXPECT_EQ(update(999), "");
    // 999 ms close no second, but the 1501 after them do. The line covers what was counted so far:
    // 10 + 5 bytes received in two packets and 7 sent in one.
    EXPECT_EQ(update(1501), "连接3:第0秒：收到 2 个包,收到数据 15 ,发送 1 个包,发送数据 7\n");
    counters.OnRecv(20);
    EXPECT_EQ(update(0), "");
    // The totals include all three packets, 10 + 5 + 20 = 35. The peaks come from different
    // seconds: 20 bytes from the later one, two packets from the first.
    EXPECT_EQ(GBK_HELPER::GB2312ToUTF_8(counters.OutInfo().c_str()),
              "\n收到的数据总和：35,发出的数据总和：7\n收到的包数目：3,发出的包数目：1"
              "\n每秒收到的最大数据和：20,每秒发出的最大数据和：7\n每秒收到的最大包数：2,每秒发出的最大包数:1"
              "\n最大的收包数据：20,最大的发包数据:7\n");
}

}  // namespace
