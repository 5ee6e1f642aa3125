#include <gtest/gtest.h>

#include <future>

#include "common/clock.h"
#include "common/gbk.h"
#include "hall/runtime/login/engine/cycle_buffer.h"
#include "hall/runtime/login/engine/stream_packet.h"
#include "hall/runtime/login/engine/zep_crypt.h"
#include "hall/runtime/login/engine/zep_errors.h"
#include "hall/runtime/login/engine/zep_socket.h"
#include "hall/runtime/login/engine/zep_tickets.h"
#include "hall/runtime/login/engine/zep_time.h"
#include "tests/support/clocks/eventually.h"
#include "tests/support/hex.h"
#include "tests/support/net/loopback_peer.h"

namespace {

using namespace ornith;
using common::AsBytes;
using common::AsText;
using test::Hex;

const std::string kHallKey = "hall key of 16 b";
const std::string kGameKey = "game key of 16 b";

ZepTickets Tickets(const std::string& a8 = "A8") {
    ZepTickets tickets;
    tickets.m_oSigs.signatures = {{3, a8},
                                  {13, Hex("07000101") + kHallKey + Hex("0006 0001 5F3A2C80")},
                                  {13, Hex("00202401") + kGameKey + Hex("0005 0102030405")}};
    return tickets;
}

TEST(LoginCrypt, HasItsCheckValuesAndEnciphersFromTheStart) {
    EXPECT_EQ(CCrypt::CRC32Hash(AsBytes("123456789")), 0xFC891918);
    EXPECT_EQ(ZepCMD5::MessageDigest(AsBytes("ab"), 3), common::Md5::Of("ababab"));
    std::array<uint8_t, 16> cipher;
    EXPECT_EQ(CCrypt().Encrypt(AsBytes("abc"), cipher), 16u);

    std::array<uint8_t, 4> word;
    DWORD_hton(word, 0x80010203);
    EXPECT_EQ(AsText(word), Hex("80010203"));
    EXPECT_EQ(WORD_ntoh(std::span(word).first<2>()), 0x8001);
}

TEST(StreamPacket, LeavesOutWhatDoesNotFit) {
    std::array<uint8_t, 3> buffer;
    fund::COStreamPacket out(buffer);
    out << uint32_t{1} << "ab" << uint16_t{0x0203};
    EXPECT_EQ(AsText(out.Written()), Hex("0203"));

    const std::string bytes = Hex("0001 61 0009 00000007");
    std::string first, second = "old";
    int32_t number = 1;
    fund::CIStreamPacket(AsBytes(bytes)) >> first >> second >> number;
    EXPECT_EQ(std::tuple(first, second, number), std::tuple("a", "", 0));
}

TEST(CycleBuffer, DropsTheNewestWhenFullAndWraps) {
    fund::CycleBuffer<int, 3> ring;
    for (int value : {1, 2, 3, 4}) ring.Write(value);
    EXPECT_EQ(ring.Read(), 1);
    ring.Write(5);
    for (int value : {2, 3, 5}) EXPECT_EQ(ring.Read(), value);
    EXPECT_FALSE(ring.Read());
}

TEST(ZepErrors, RejectedTicketsShareOneTip) {
    EXPECT_EQ(GetZepTipsFromErr(-10004), common::gbk::FromUtf8(ErrorText(229)));
    EXPECT_EQ(GetZepTipsFromErr(-10002), "");
    EXPECT_EQ(ShowZepError(203, ""), Hex("C3DC C2EB B4ED CEF3"));
    EXPECT_EQ(ShowZepError(203, "成功"), Hex("B3C9 B9A6"));
    EXPECT_NE(ErrorText(112).find("112"), std::string::npos);
}

TEST(ZepTickets, OpensOnlyTheBlocksThatDecipher) {
    ZepTickets tickets = Tickets();
    tickets.m_oZepData.a2 = "A2";
    std::string& block = tickets.m_oSigs.signatures[1].signature;
    block = CCrypt::Encipher(block, CCrypt::Md5Hash("A2"));
    tickets.OpenTicketBlocks();
    EXPECT_EQ(tickets.GetTimeStampFromST(kZepHallAppId), 0x5F3A2C80u);
    EXPECT_EQ(tickets.GetGtKey(kZepGameAppId), kGameKey);
    EXPECT_EQ(tickets.GetTimeStampFromST(kZepGameAppId), 0u);
    EXPECT_EQ(tickets.GetSt(1), "");
}

TEST(ZepTickets, SealsTheIdentityBlocksUnderTheHallKey) {
    EXPECT_EQ(CCrypt::Decipher(Tickets().GetHallEncryptData(9), kHallKey), Hex("00000009 0002 4138 5F3A2C80"));
    EXPECT_EQ(Tickets(std::string(236, 'a')).GetHallEncryptData(9).size(), 256u);
    EXPECT_EQ(Tickets(std::string(237, 'a')).GetHallEncryptData(9), "");
    EXPECT_EQ(Tickets(std::string(300, 'a')).GetHallEncryptData(9), "");

    const auto gameBlock = [](const std::string& nickname) {
        return CCrypt::Decipher(Tickets().GetGameCryptData(7, {300, 1, 28, nickname}), kHallKey);
    };
    const std::string head = Hex("00000007 0010") + kGameKey + Hex("0005 0102030405 0000 00000000 012C 01 1C");
    EXPECT_EQ(gameBlock("成"), head + Hex("02 B3C9 5F3A2C80"));
    EXPECT_EQ(gameBlock(std::string(126, 'a') + "成"), head + Hex("7E") + std::string(126, 'a') + Hex("5F3A2C80"));
}

TEST(ZepTickets, ValidHallInfoComesFirst) {
    ZepTickets tickets = Tickets();
    tickets.m_oHallMsgInfo = {"id", "a8", "gk", "gt", "hk", "ht", "hd", "gd"};
    EXPECT_EQ(tickets.GetSID() + tickets.GetA8() + tickets.GetGtKey(1) + tickets.GetSt(kZepHallAppId) +
                  tickets.GetHallEncryptData(0) + tickets.GetGameCryptData(0, {}),
              "ida8gkhthdgd");
    tickets.m_oHallMsgInfo.hallTicket = "h";
    EXPECT_EQ(tickets.GetA8(), "A8");
}

TEST(ZepTime, FollowsTheWallClock) {
    const common::SteppedClock clock;
    CZepTime time;
    const std::time_t now = time.GetCurTime();
    std::tm local{};
    char date[16];
    std::strftime(date, sizeof date, "%Y%m%d", localtime_r(&now, &local));
    EXPECT_EQ(time.GetYear() * 10000 + time.GetMonth() * 100 + time.GetDay(), std::stoi(date));
    EXPECT_EQ(time.GetTimeDiff(1500, 1000), 500000);
    EXPECT_EQ(time.GetTimeDiff(1000, 1001), -1000);
}

struct ZepSocketTest : testing::Test {
    ZepSocketTest() { g_bZepExitApp = false; }
    bool Connect(const char* host) {
        return socket.Create(MNetwork::EProtocol::Tcp) && socket.Connect(host, peer.Port());
    }

    test::LoopbackPeer peer;
    CZepSocket socket;
    std::array<uint8_t, 8> buffer{};
};

TEST_F(ZepSocketTest, TalksAndSurvivesAPeerThatIsGone) {
    EXPECT_FALSE(Connect("127.0.0.1"));
    peer.Listen();
    ASSERT_TRUE(Connect("localhost") && peer.Accept());
    EXPECT_EQ(socket.Recv(buffer), 0);
    EXPECT_EQ(socket.Send(AsBytes("ping")), 4);
    peer.Send(peer.Receive(4));
    EXPECT_TRUE(test::Eventually([&] { return socket.Recv(buffer) == 4; }));

    peer.Abort();
    EXPECT_TRUE(test::Eventually([&] { return socket.Recv(buffer) == -1; }));
    // The first reports the reset; the second would raise SIGPIPE.
    for (int i = 0; i < 2; ++i) EXPECT_EQ(socket.Send(AsBytes("ping")), -1);
}

TEST_F(ZepSocketTest, AtExitAConnectThatHangsGivesUp) {
    using namespace std::chrono_literals;
    peer.Listen(0);
    auto connects = std::async(std::launch::async, [&] {
        while (Connect("127.0.0.1")) {
        }
    });
    EXPECT_EQ(connects.wait_for(300ms), std::future_status::timeout);
    g_bZepExitApp = true;
    EXPECT_EQ(connects.wait_for(5s), std::future_status::ready);
}

TEST_F(ZepSocketTest, AtExitItRefusesEverythingButToClose) {
    peer.Listen();
    ASSERT_TRUE(Connect("127.0.0.1") && peer.Accept());
    g_bZepExitApp = true;
    EXPECT_EQ(socket.Send(AsBytes("ping")), -1);
    EXPECT_EQ(socket.Recv(buffer), -1);
    EXPECT_FALSE(socket.Create(MNetwork::EProtocol::Tcp));
    EXPECT_TRUE(socket.Close());
    g_bZepExitApp = false;
    EXPECT_EQ(socket.CanRead(), -1);
}

}  // namespace
