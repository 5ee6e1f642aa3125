#include "common/byte_reader.h"
#include "common/strings.h"
#include "common/tea.h"
#include "hall/api/carrier.h"
#include "hall/api/nox_hall.h"
#include "hall/transport/statistics/main_svr_link_statistic.h"
#include "hall/transport/statistics/statistic_info_collector_imp.h"
#include "hall/transport/statistics/statistic_storage.h"
#include "tests/hall/transport/transport_fixture.h"
#include "tests/support/files/scoped_settings.h"

namespace {

using namespace LxGame;
using namespace std::chrono_literals;
using test::Hex;
using Numbers = std::vector<int32_t>;
using Reason = enmLinkDisConnectReason;

constexpr int32_t kUin = 0x01020304;
constexpr int32_t kClientType = 64;
constexpr int32_t kSystemVersion = 0x04040200;
constexpr int32_t kGameVersion = 0x01000000;
constexpr size_t kOuterHeadWithSignature = 19;

class StatisticsTest : public test::TransportTest {
protected:
    StatisticsTest() {
        g_bReportHallInfo = false;
        g_unNetworkTypeISP = 0;
        device.systemVersion = "4.4.2.0";
        ModuleSlot(HallModule::StatisticInfoCollector).instance = &collector;
        EXPECT_TRUE(collector.Initialize());
        login.OnLoginSuccess();
        WriteGameXml(peer.Port());
    }

    void WriteGameXml(uint16_t port) { WriteGameXml(std::to_string(port), "127.0.0.1"); }
    void WriteGameXml(const std::string& port, const std::string& ip) {
        std::string ids;
        for (int id = 20002; id <= 20008; ++id) ids += common::Format(R"(<ReportID id="%d"/>)", id);
        saveDir.Write("242.xml", common::Format("<NOX><statistic>%s</statistic><billsvrlist><ports><port>%s</port>"
                                                "</ports><ips><ip>%s</ip></ips></billsvrlist></NOX>",
                                                ids.c_str(), port.c_str(), ip.c_str()));
    }

    void Queue(int first, int last) {
        for (int number = first; number <= last; ++number) {
            collector.ReportStatisticInfo({.reportId = kReportInGame, .integers = {number}});
        }
    }

    // Empties the queue through the dump file.
    std::vector<tagStatisticInfo> TakeQueue() {
        collector.OnEnterInterrupt();
        uint32_t uin = 0;
        std::vector<tagReportBuffer> buffers;
        CStatisticInfoStorage::ReadStatisticInfo(uin, buffers);
        std::vector<tagStatisticInfo> records;
        for (const tagReportBuffer& buffer : buffers) records.push_back(ConvertBufferToStatisticInfo(buffer.data));
        return records;
    }

    void AcceptCollector() {
        ASSERT_TRUE(peer.Accept());
        ASSERT_TRUE(PumpUntil([&] { return net.GetConnection(0)->GetStatus() == ConnStatus::Connected; }));
    }
    std::string ReceiveMessage() { return Decipher(ReceiveFrame().substr(kOuterHeadWithSignature)); }

    // The numbers given to Queue, as the next report carries them.
    Numbers ReceiveQueued() {
        const std::string message = ReceiveMessage();
        common::ByteReader reader(common::AsBytes(message));
        reader.Skip(24);
        Numbers numbers(reader.U32());
        for (int32_t& number : numbers) {
            reader.Skip(20);
            number = reader.I32();
            reader.Skip(12);
        }
        return numbers;
    }

    static std::string Word(uint32_t value) { return Hex(common::Format("%08x", value)); }

    CStatisticInfoCollector collector;
};

TEST_F(StatisticsTest, ReportsOfBothKindsTravelAsLaidOut) {
    collector.ReportStatisticInfo({1952, 20005, 1, 2, 3, {-1, 5}, {"phone"}, "hi"});
    const OssStdGameUserActionStatisticInfo action{1, 2, "n", {3, 4, 5, 6, 7, 8, 9}, {"a", "", "", "", "e"}, "act", ""};
    collector.ReportGameUserActionStatisticInfo(&action);
    collector.StartSendReportInfo();
    AcceptCollector();

    EXPECT_EQ(ReceiveMessage(), Hex("03e9 0000 00000001 00 06 ffff 0001 00b9 01020304") + Word(common::TickMs()) +
                                    Hex("00000001 00004e25 00000001 00000002 00000003 00000002 ffffffff 00000005"
                                        "00000001") +
                                    "phone" + std::string(124, '\0') + Hex("00000002 6869 00000000"));
    EXPECT_EQ(ReceiveMessage(), Hex("03eb 0000 00000001 00 06 ffff 0001 0071"
                                    "01020304 ffffffff ffffffff ffffffff 00000040 00000040 00000000"
                                    "0000 0000 0000 0000 0000 0001 00000000 02 0003 616374") +
                                    Word(common::UnixSeconds()) +
                                    Hex("0009 00000001 00000002 00000003 00000004 00000005 00000006 00000007 00000008"
                                        "00000009 0006 00016e 000161 0000 0000 0000 000165 0000"));
}

TEST_F(StatisticsTest, TwelveOfTheLargestActionsFitOneReport) {
    const std::string filler(3000, 'x');
    const OssStdGameUserActionStatisticInfo action{0,      0,     filler, {}, {filler, filler, filler, filler, filler},
                                                   filler, filler};
    for (int i = 0; i < 13; ++i) collector.ReportGameUserActionStatisticInfo(&action);
    collector.StartSendReportInfo();
    AcceptCollector();
    ReceiveMessage();
    EXPECT_EQ(ReceiveMessage().size(), 56 + 12 * (7 + 127 + 4 + 38 + 2 + 6 * 65 + 2 + 2047u));
    EXPECT_EQ(collector.OssStdCreateTemporanyInfoBuffer().size(), 1u);
}

TEST_F(StatisticsTest, KeepsTheNewestTwelveThroughARefusalAndSendsSixAMinute) {
    peer = test::LoopbackPeer();
    WriteGameXml(peer.Port());
    Queue(1, 13);
    collector.StartSendReportInfo();
    ASSERT_TRUE(PumpUntil([&] { return net.GetConnection(0)->GetStatus() == ConnStatus::None; }));

    peer.Listen();
    timers.Advance(60s);
    AcceptCollector();
    EXPECT_EQ(ReceiveQueued(), (Numbers{2, 3, 4, 5, 6, 7}));
    timers.Advance(60s);
    EXPECT_EQ(ReceiveQueued(), (Numbers{8, 9, 10, 11, 12, 13}));
}

TEST_F(StatisticsTest, TheNewestSevenSurviveARestart) {
    Queue(1, 9);
    collector.StartSendReportInfo();
    ASSERT_TRUE(peer.Accept());
    collector.Unitialize();
    EXPECT_EQ(timers.ActiveCount(), 0u);

    ASSERT_TRUE(collector.Initialize());
    Numbers numbers;
    for (const tagStatisticInfo& record : TakeQueue()) numbers.push_back(record.integers.at(0));
    EXPECT_EQ(numbers, (Numbers{9, 8, 7, 6, 5, 4, 3}));
}

TEST_F(StatisticsTest, WithoutAConfigurationOnlyUnfilteredRecordsGoToTheDefaultServer) {
    const test::ScopedSettings settings({.statisticsPort = peer.Port()});
    saveDir.Write("242.xml", "<NOX/>");
    device.launchType = 1;
    device.hallChannel = "a||b";
    collector.OnBeginLogin();
    collector.OnBeginLogin();
    collector.OnEndLogin(true, false);
    EXPECT_TRUE(peer.Accept());

    const auto records = TakeQueue();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].reportId, 20009);
    EXPECT_EQ(records[0].time, common::UnixSeconds());
    EXPECT_EQ(records[0].integers, (Numbers{0, 900522672, kUin}));
    EXPECT_EQ(records[0].strings, (test::Events{"a", "", "b"}));
}

// Nothing listens where the defaults alone would lead: on a port that is only bound, or on another loopback address.
TEST_F(StatisticsTest, TheDefaultsFillInOnlyWhatTheDrawnServerLacks) {
    const test::LoopbackPeer closed;
    const struct {
        std::string port;
        const char* ip;
        common::Settings defaults;
    } kCases[] = {
        {std::to_string(peer.Port()), "not an address", {.statisticsPort = closed.Port()}},
        {"0", "127.0.0.1", {.statisticsHost = "127.0.0.2", .statisticsPort = peer.Port()}},
    };
    for (const auto& c : kCases) {
        const test::ScopedSettings settings(c.defaults);
        WriteGameXml(c.port, c.ip);
        CStatisticInfoCollector fresh;
        ASSERT_TRUE(fresh.Initialize());
        fresh.StartSendReportInfo();
        EXPECT_TRUE(peer.Accept()) << c.ip << ":" << c.port;
    }
}

TEST_F(StatisticsTest, UntilAListArrivesTheDefaultHostIsLookedUpOnce) {
    const test::ScopedSettings settings({.statisticsPort = peer.Port()});
    saveDir.Write("242.xml", "<NOX/>");
    const auto reconnect = [&] {
        peer.Close();
        ASSERT_TRUE(PumpUntil([&] { return net.GetConnection(0)->GetStatus() == ConnStatus::None; }));
        collector.StartSendReportInfo();
    };
    collector.StartSendReportInfo();
    AcceptCollector();

    const test::ScopedSettings moved({.statisticsHost = "127.0.0.2", .statisticsPort = peer.Port()});
    reconnect();
    AcceptCollector();

    test::LoopbackPeer listed;
    listed.Listen();
    WriteGameXml(listed.Port());
    reconnect();
    EXPECT_TRUE(listed.Accept());
}

TEST_F(StatisticsTest, ADrawnServerThatLeftNoAddressIsDrawnAgain) {
    const test::ScopedSettings settings({.statisticsHost = ""});
    WriteGameXml(std::to_string(peer.Port()), "not an address");
    collector.StartSendReportInfo();
    WriteGameXml(peer.Port());
    collector.StartSendReportInfo();
    EXPECT_TRUE(peer.Accept());
}

TEST_F(StatisticsTest, TheLifeCycleBuildsItsRecords) {
    GetNoxHallInstance()->SetChannelID(2005);
    g_unNetworkTypeISP = 2;
    collector.OnBeginLogin();
    collector.OnEndLogin(false, true);
    collector.OnEndLogin(true, true);

    const auto second = static_cast<int32_t>(common::TickMs() / 1000);
    collector.OnBeginLogin();
    timers.Advance(2s);
    collector.OnEndLogin(true, true);
    collector.OnBeginEnterRoom();
    timers.Advance(300ms);
    collector.OnEndEnterRoom(false, true);
    collector.OnBeginReconnecting();
    collector.OnBeginReconnecting();
    collector.OnEnterInterrupt();
    collector.OnLeaveInterrupt();
    collector.OnExitGame(0);

    std::vector<std::pair<int, Numbers>> built;
    for (const tagStatisticInfo& record : TakeQueue()) {
        built.emplace_back(record.reportId, record.integers);
        EXPECT_EQ(record.strings, test::Events{device.name});
    }
    const decltype(built) expected{
        {20002, {242, kClientType, kSystemVersion, 5, kGameVersion, kUin, 0, 2000, second, second + 2, 1, 0}},
        {20006, {242, kClientType, kSystemVersion, kUin, 1, 2005, 0}},
        {20003, {242, kClientType, kSystemVersion, 5, kGameVersion, kUin, 1, 300, 1}},
        {20005, {242, kUin, 0}},
        {20004, {242, kClientType, kSystemVersion, 5, kGameVersion, kUin, 1, 1, 2}},
    };
    EXPECT_EQ(built, expected);
}

TEST_F(StatisticsTest, AnUpdateShowsInNewAndInWaitingRecords) {
    GetNoxHallInstance()->SetChannelID(2005);
    MakeGameStatisticInfo(kReportMarketChannel, {});
    const tagReportBuffer waiting = ConvertStatisticInfoToBuffer(*MakeGameStatisticInfo(kReportLogin, {}));
    device.gameVersion = "1.0.0.1";
    EXPECT_EQ(MakeGameStatisticInfo(kReportMarketChannel, {})->integers,
              (Numbers{242, kClientType, kSystemVersion, kUin, 0, 2005, 1}));
    EXPECT_EQ(ConvertBufferToStatisticInfo(waiting.data).integers.at(4), kGameVersion + 1);
}

TEST_F(StatisticsTest, TheDumpFileIsEncipheredAndReadOnlyOnce) {
    const std::vector queue{ConvertStatisticInfoToBuffer({1952, 20005, 0, 2, 3, {4}, {"a"}, "b"})};
    CStatisticInfoStorage::WriteStatisticInfo(kUin, queue);
    const std::string file = saveDir.Read("SIStorg.dat");
    EXPECT_EQ(file.substr(0, 4), Hex("38000000"));
    const auto plain =
        common::tea::Decrypt(common::AsBytes(file).subspan(4), common::AsBytes("Pv7Kr2Xm9Qa4Lz1T").first<16>());
    ASSERT_TRUE(plain);
    EXPECT_EQ(common::AsText(*plain), Hex("01020304 00000001 0000002c 000007a0 00004e25 00000000 00000002 00000003"
                                          "00000001 00000004 00000001 000161 00000001 62 00000000"));

    uint32_t uin = 0;
    std::vector<tagReportBuffer> read;
    EXPECT_TRUE(CStatisticInfoStorage::ReadStatisticInfo(uin, read));
    EXPECT_FALSE(CStatisticInfoStorage::ReadStatisticInfo(uin, read));
    for (const std::string& damaged : {file.substr(0, 2), file.substr(0, 36), "\x39" + file.substr(1)}) {
        saveDir.Write("SIStorg.dat", damaged);
        EXPECT_FALSE(CStatisticInfoStorage::ReadStatisticInfo(uin, read));
        EXPECT_EQ(saveDir.Read("SIStorg.dat"), "");
    }
    EXPECT_EQ(uin, uint32_t{kUin});
    EXPECT_EQ(read, queue);
}

class LinkStatisticTest : public StatisticsTest {
protected:
    static constexpr const char* kDump = "MainSvrLinkSatistic.dat";

    void SetUp() override {
        device.carrier = "net";
        link.SetSvrIP(0x0100007F);
        link.GameStart(9);
    }

    CMainSvrLinkStatistic link;
};

TEST_F(LinkStatisticTest, ReportsAStretchOfPlayOnce) {
    for (const int network : {3, 1}) {
        device.networkType = network;
        link.DisConnect(Reason::HelloTimedOut);
    }
    link.Reconnect();
    link.DisConnect(Reason::LinkDropped);
    link.EnterInterrupt();
    link.LeaveInterrupt();
    EXPECT_EQ(saveDir.Read(kDump), "");
    link.SetReplayOrSitdonw(true);
    link.GameStart(10);
    link.GameEnd();
    link.ReconnectFailed();

    const auto records = TakeQueue();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].reportId, 20008);
    EXPECT_EQ(
        records[0].integers,
        (Numbers{
            242, kClientType, kSystemVersion, 1, kGameVersion, kUin, 9, 1, 0x0100007F, 0, 0, 2, 1, 1, 0, 3, 1, 0, 2, 1,
            3,   -1}));
    EXPECT_EQ(records[0].strings, (test::Events{"net", "", ""}));
}

TEST_F(LinkStatisticTest, TheNextProcessReportsAnInterruptThatNeverEnded) {
    link.EnterInterrupt();
    const std::string dump = saveDir.Read(kDump);
    EXPECT_EQ(dump, Hex("0001 00000040 04040200 00000001 01000000 01020304 00000009 00000001 0100007f"
                        "00000001 00000000 00000000 00000000 00000000 00000000 00000000 00000000"
                        "00000001 ffffffff ffffffff 0003 6e6574 0000 0000"));
    CMainSvrLinkStatistic().Initialize();
    saveDir.Write(kDump, Hex("0002") + dump.substr(2));
    CMainSvrLinkStatistic().Initialize();
    EXPECT_EQ(saveDir.Read(kDump), "");

    const auto records = TakeQueue();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(
        records[0].integers,
        (Numbers{
            242, kClientType, kSystemVersion, 1, kGameVersion, kUin, 9, 1, 0x0100007F, 1, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1,
            -1,  -1}));
}

}  // namespace
