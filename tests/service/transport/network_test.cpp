#include "service/transport/network/network.h"

#include <gtest/gtest.h>

#include "service/transport/network/traffic_counters.h"
#include "service/transport/zep_utility.h"
#include "tests/support/clocks/eventually.h"
#include "tests/support/clocks/fake_host_time.h"
#include "tests/support/files/fresh_config.h"
#include "tests/support/hex.h"
#include "tests/support/net/scripted_socket.h"

namespace {

using namespace MNetwork;
using test::Eventually;
using test::Hex;
using Texts = std::vector<std::string>;
using Counts = CTrafficCounters::Counts;

constexpr const char* kCountKey = "__loginSdk_sendreaddatacount";

class NetworkTest : public testing::Test, public test::FreshConfig, public INetworkObserver {
protected:
    NetworkTest() {
        network.UpdateSso(
            {{.host = "a", .port = 1, .firstFlag = 0}, {.host = "b", .port = 2}, {.host = "c", .port = 3}});
        network.AddObserver(this);
        network.AddObserver(this);
    }
    // Before the destructor changes the class under the network thread.
    void TearDown() override { network.Stop(); }

    void OnReceivedData(const _tagNetworkInfo& info) override {
        const std::lock_guard lock(m_lock);
        m_seen.push_back(info.error ? std::to_string(info.error) : ZepUtility::ToText(info.frame));
    }

    Texts Seen(size_t count) {
        Texts seen;
        EXPECT_TRUE(Eventually([&] {
            const std::lock_guard lock(m_lock);
            seen = m_seen;
            return seen.size() >= count;
        }));
        return seen;
    }

    int Send() { return network.Send(common::AsBytes("frame")); }
    bool Pauses() {
        return Eventually([&] { return network.GetState() == VThread::ThreadState::Paused; });
    }
    bool ReadsOn() {
        return Eventually([&, before = socket.reads.load()] { return socket.reads > before + 2; });
    }

    test::FakeHostTime time;
    test::ScriptedSocket socket;
    CNetwork network{&socket};

private:
    std::mutex m_lock;
    Texts m_seen;
};

TEST_F(NetworkTest, TriesEveryEndpointAndThenTheFlaggedOnes) {
    socket.reachable = false;
    g_bMsgConnectEnd = false;
    EXPECT_FALSE(network.UpdateSso({}));
    EXPECT_LT(Send(), 0);
    EXPECT_EQ(socket.TakeAttempts(), (Texts{"a:1", "b:2", "c:3", "b:2", "c:3"}));
    EXPECT_TRUE(g_bMsgConnectEnd);

    socket.reachable = true;
    network.openConn();
    network.openConn();
    EXPECT_EQ(socket.TakeAttempts(), Texts{"a:1"});
    EXPECT_EQ(network.SetSSO("", 9), kNoHost);
    EXPECT_FALSE(network.IsConnected());
}

TEST_F(NetworkTest, CutsTheStreamIntoFrames) {
    const std::string small = Hex("00000005 61");
    const std::string largest = Hex("000FFFFF") + std::string(0xFFFFF - 4, 'x');
    for (const std::string& piece : {small + small + Hex("0000"), Hex("0006 62"), Hex("63"), largest})
        socket.Feed(piece);
    ASSERT_EQ(Send(), 5);
    EXPECT_TRUE(Seen(4) == (Texts{small, small, Hex("00000006 6263"), largest}));
}

TEST_F(NetworkTest, AnImpossibleLengthCostsTheBufferButNotTheConnection) {
    for (const char* piece : {"00000003 FF", "00100000", "FF 00000005 61", "00000005 62"}) socket.Feed(Hex(piece));
    ASSERT_EQ(Send(), 5);
    EXPECT_EQ(Seen(3), (Texts{"-100", "-100", Hex("00000005 62")}));
    EXPECT_TRUE(network.IsConnected());
}

TEST_F(NetworkTest, TheNextConnectionDoesNotInheritHalfAFrame) {
    socket.Feed(Hex("00000009 61"));
    socket.Feed(std::nullopt);
    Send();
    ASSERT_TRUE(Pauses());
    EXPECT_FALSE(network.IsConnected());

    socket.Feed(Hex("00000005 62"));
    Send();
    EXPECT_EQ(Seen(1), Texts{Hex("00000005 62")});
}

TEST_F(NetworkTest, AFailedOrShortSendClosesTheConnection) {
    socket.sendLimit = 3;
    EXPECT_EQ(Send(), 3);
    EXPECT_FALSE(network.IsConnected());

    socket.sendLimit = -1;
    EXPECT_TRUE(Eventually([&] { return Send() == -1; }));
    EXPECT_FALSE(network.IsConnected());
}

TEST_F(NetworkTest, WithoutARunningThreadASendConnectsAndSendsNothing) {
    network.Stop();
    EXPECT_EQ(Send(), kThreadNotRunning);
    EXPECT_TRUE(network.IsConnected());
}

TEST_F(NetworkTest, ClosesAfterThreeMinutesWithoutTrafficEitherWay) {
    ASSERT_EQ(Send(), 5);
    time.now += 100;
    socket.Feed(Hex("00000005 61"));
    Seen(1);
    time.now += 180;
    ASSERT_TRUE(ReadsOn());
    time.now += 1;
    EXPECT_TRUE(Pauses());
    EXPECT_FALSE(network.IsConnected());
}

TEST_F(NetworkTest, CountsWhatItSendsAndReceives) {
    CGlobalData::getInstance()->setNetType(CGlobalData::kNetWifi);
    CTrafficCounters::Instance().Reset(true);
    socket.Feed(Hex("00000006 6162"));
    Send();
    Seen(1);
    EXPECT_EQ(CTrafficCounters::Instance().Current(), (Counts{0, 5, 0, 6, 0, 5, 0, 6}));
}

struct TrafficTest : testing::Test, test::FreshConfig {
    test::FakeHostTime time;
    CTrafficCounters counters;
};

TEST_F(TrafficTest, StartsAfreshByDayAndByMonth) {
    counters.onDataIncrement(true, 10);
    ++time.day;
    counters.onDataIncrement(false, 3);
    EXPECT_EQ(config.getConfig(kCountKey), "10;0;0;0;10;0;0;0");
    EXPECT_EQ(counters.Current(), (Counts{0, 0, 3, 0, 10, 0, 3, 0}));
    ++time.year;
    EXPECT_EQ(counters.Current(), Counts{});
}

TEST_F(TrafficTest, SavesOfItsOwnAccordOnlyWhenMoreThanSixtyThousandSecondsHavePassed) {
    const int64_t start = time.now;
    const auto storedAt = [&](int64_t now) {
        time.now = now;
        counters.Current();
        return config.getConfig(kCountKey);
    };
    counters.onDataIncrement(true, 10);
    EXPECT_EQ(storedAt(start + 60000), "0;0;0;0;0;0;0;0");
    EXPECT_EQ(storedAt(start + 60001), "10;0;0;0;10;0;0;0");
    counters.onDataIncrement(true, 5);
    EXPECT_EQ(storedAt(start), "10;0;0;0;10;0;0;0") << "a clock that has gone back";
}

TEST_F(TrafficTest, LoadsOnlyEightNumbers) {
    for (const char* text : {"1;;2.9;3e1;x;nan;1e99;7;8;", "1;1;1;1;1;1;1"}) {
        config.setConfig(kCountKey, text);
        counters.loadDataCount();
        EXPECT_EQ(counters.Current(), (Counts{1, 2, 30, 0, 0, 0, 7, 8}));
    }
}

TEST(EndpointKey, ReadsItsTextAndComparesHostAndPortOnly) {
    const EndpointKey key = EndpointKey::fromString("http host 80x  0 7");
    EXPECT_EQ(key.toString(), "http host 80  0 7");
    EXPECT_EQ(EndpointKey::fromString("socket host").toString(), "socket host 0  1 0");
    EXPECT_TRUE(key == (EndpointKey{.host = "host", .port = 80}));
    EXPECT_FALSE(key == (EndpointKey{.host = "host", .port = 81}));
}

}  // namespace
