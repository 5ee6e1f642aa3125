#include <random>

#include "common/byte_reader.h"
#include "common/strings.h"
#include "common/tea.h"
#include "hall/api/nox_hall.h"
#include "hall/transport/monitor/monitor_service.h"
#include "hall/transport/packet/base_protocol_handler_imp.h"
#include "hall/transport/packet/protocol_handler.h"
#include "tests/hall/transport/allocation_count.h"
#include "tests/hall/transport/transport_fixture.h"

namespace {

using namespace LxGame;
using common::AsBytes;
using test::Events;
using test::Hex;

// Speaks command 104 and notes each answer as "<sequence>:<body>".
class EchoHandler : public IProtocolHandlerImpl<IProtocolHandler, KOR::IEvent, 24> {
public:
    using IProtocolHandlerImpl::EndEncodeEx;
    using IProtocolHandlerImpl::StartEncodeEx;

    void Request(std::string_view text, uint32_t flags = kSendPlain) {
        StartEncodeEx({104, 2, NextSequence(), 0, 3, -1000, 7}).Encode(text);
        EndEncodeEx(flags, kUnsigned, Monitored("room %d", 7));
    }

    Events answers;

private:
    bool IsInCommandScope(uint16_t command) const override { return command == 104; }
    void DecodeMessageBody(IDecodeHelper& decoder, const _tagMsgHead& head, common::ByteView body) override {
        EXPECT_EQ(decoder.GetRest().data(), body.data());
        answers.push_back(std::to_string(head.sequence) + ":" + std::string(common::AsText(body)));
    }
};

class PacketLinkTest : public test::TransportTest, public IEventImpl<IBaseProtocolHandlerEvent> {
protected:
    void SetUp() override {
        g_packetSequence = 0;
        link.RegisterProtocolHandler(&handler);
        link.AddListener<IBaseProtocolHandlerEvent>(this);
        Connect(link, peer);
        login.OnRefreshOptionalData();
    }
    void Connect(CBaseProtocolHandlerImp& target, test::LoopbackPeer& server) {
        ASSERT_TRUE(target.Initialize(&net));
        ASSERT_EQ(target.ConnectToServer(test::LoopbackAddress(), std::vector{server.Port()}), 0);
        ASSERT_TRUE(server.Accept());
        ASSERT_TRUE(PumpUntil([&] { return target.IsBaseProtocolValid(); }));
    }

    void OnConnConnected(bool ok, int) override { events.push_back(ok ? "up" : "refused"); }
    void OnConnDisConnect() override { events.push_back("down"); }
    void OnReleaseConn() override { events.push_back("released"); }

    static std::string Packet(const std::string& body, const char* flagsAndSignature = "00 00") {
        const std::string rest = Hex("0000 00000009 ffff 01020304") + Hex(flagsAndSignature) + body;
        return Hex(common::Format("%04zx", rest.size() + 2)) + rest;
    }
    static std::string Answer(int sequence, const char* lengthAndBody) {
        return Hex(common::Format("0068 0000 %08x 00 00 ffff ffff", sequence)) + Hex(lengthAndBody);
    }
    std::string Encipher(const std::string& plain) {
        return std::string(common::AsText(common::tea::Encrypt(AsBytes(plain), login.GetCryptKey())));
    }

    EchoHandler handler;
    CBaseProtocolHandlerImp link;
    Events events;
};

TEST_F(PacketLinkTest, ARequestTravelsInsideBothHeads) {
    handler.Request("hi");
    EXPECT_EQ(ReceiveFrame(), Hex("0027 0000 00000001 ffff 01020304 10 03 aabbcc"
                                  "0068 0002 00000001 00 03 fc18 0007 0006 0002 6869"));

    handler.Request("hi", kSendEnciphered);
    const std::string packet = ReceiveFrame();
    EXPECT_EQ(packet.substr(0, 19), Hex("0033 0000 00000002 ffff 01020304 11 03 aabbcc"));
    EXPECT_EQ(Decipher(packet.substr(19)), Hex("0068 0002 00000002 00 03 fc18 0007 0006 0002 6869"));

    handler.Request("too long");
    EXPECT_EQ(ReceiveFrame().substr(19), Hex("0068 0002 00000003 00 03 fc18 0007 0002"));
    EXPECT_FALSE(handler.EndEncodeEx(kSendPlain, kUnsigned));
}

TEST_F(PacketLinkTest, TheDialogIdDecidesOnTheSignature) {
    const struct {
        bool messenger;
        int16_t dialog;
        uint32_t flags;
        bool sign;
        const char* fromDialogOn;
    } kCases[] = {
        {false, 1234, 0, false, "04d2 01020304 10 00 78"},
        {false, 1234, 0, true, "04d2 01020304 10 03 aabbcc 78"},
        {false, 1234, 0x106, false, "ffff 01020304 12 03 aabbcc 78"},
        {false, -1000, 0, false, "fc18 01020304 10 00 78"},
        {true, -1, 0, false, "fffd 01020304 10 03 aabbcc 78"},
        {true, 1234, 4, false, "fffd 01020304 10 03 aabbcc 78"},
        {true, 1234, 0, false, "04d2 01020304 10 00 78"},
    };
    for (const auto& c : kCases) {
        if (c.messenger) GetNoxHallInstance()->SetLoginFromTalvix();
        link.SetProtocolHeadField(c.dialog);
        link.SendPackage(AsBytes("x"), c.flags, c.sign);
        EXPECT_EQ(ReceiveFrame().substr(8), Hex(c.fromDialogOn)) << c.fromDialogOn;
    }
}

TEST_F(PacketLinkTest, LinksShareOneSequenceAndStartWithoutAnIdentity) {
    test::LoopbackPeer server;
    server.Listen();
    CBaseProtocolHandlerImp second;
    second.SendPackage(AsBytes("lost"), kSendPlain, false);
    Connect(second, server);
    link.SendPackage(AsBytes("x"), kSendPlain, false);
    second.SendPackage(AsBytes("y"), kSendPlain, false);
    EXPECT_EQ(server.Receive(17), Hex("0011 0000 00000002 ffff 00000000 10 00 79"));
}

TEST_F(PacketLinkTest, TheLargestPacketGoesOutAndALargerOneDoesNotUseASequenceNumber) {
    link.SetProtocolHeadField(1);
    link.SendPackage(AsBytes(std::string(32752, 'x')), kSendPlain, false);
    link.SendPackage(AsBytes(std::string(32751, 'y')), kSendPlain, false);
    const std::string packet = ReceiveFrame();
    EXPECT_EQ(packet.substr(0, 8), Hex("7fff 0000 00000001"));
    EXPECT_TRUE(packet.substr(16) == std::string(32751, 'y'));
}

// A peer that reads nothing makes the connection drop whole packets; those take no number either.
TEST_F(PacketLinkTest, APacketThatTheConnectionDropsDoesNotUseASequenceNumber) {
    link.SetProtocolHeadField(1);
    const std::string body(30000, 'x');
    for (uint32_t calls = 0; calls < 1000 && g_packetSequence == calls; ++calls) {
        link.SendPackage(AsBytes(body), kSendPlain, false);
    }
    const uint32_t kept = g_packetSequence;
    ASSERT_LT(kept, 1000u);

    std::string stream;
    ASSERT_TRUE(PumpUntil([&] {
        stream += peer.ReceiveWaiting();
        link.SendPackage(AsBytes("end"), kSendPlain, false);
        return g_packetSequence > kept;
    }));
    stream += peer.Receive(kept * (16 + body.size()) + 16 + 3 - stream.size());
    uint32_t expected = 1;
    for (common::ByteReader frames(AsBytes(stream)); frames.Remaining() > 0; ++expected) {
        const uint16_t length = frames.U16();
        frames.Skip(2);
        ASSERT_EQ(frames.U32(), expected);
        frames.Skip(length - 8);
    }
    EXPECT_EQ(expected, kept + 2);
}

TEST_F(PacketLinkTest, OnlyARequestThatWentOutIsMonitored) {
    Monitor::IMonitorService& monitor = *Monitor::GetMonitorServiceInstance();
    monitor.SetupEventMap(Monitor::MonitorEventTable());
    handler.Request("a");
    link.Disconnect();
    handler.Request("b");
    EXPECT_TRUE(monitor.EndMonitorEvent(104, 1, 0, 0));
    EXPECT_FALSE(monitor.EndMonitorEvent(104, 2, 0, 0));
}

TEST_F(PacketLinkTest, DamagedPacketsAreDroppedAndTheStreamGoesOn) {
    std::string damaged = Encipher(Answer(9, "0003 78"));
    damaged.back() ^= 1;
    const std::string stream = Packet(Encipher(Answer(1, "0004 6162")), "01 02 eeee") +  //
                               Packet(damaged, "01 00") +                                //
                               Hex("0005 000000") +                                      // shorter than a head
                               Packet("", "00 09 ee") +                                  // ends inside its signature
                               Packet(Hex("0069") + Answer(9, "0002").substr(2)) +       // another command
                               Packet(Answer(9, "0028 61")) +                            // longer than the message
                               Packet(Answer(2, "0010 6364")) +                          // longer than what is left
                               Packet(Answer(3, "0003 6566")) +                          // shorter
                               Packet(Answer(4, "0001 67")) + Packet(Answer(5, ""));
    for (const size_t step : {size_t{1}, stream.size()}) {
        handler.answers.clear();
        for (size_t at = 0; at < stream.size(); at += step) {
            peer.Send(stream.substr(at, step));
            net.Update(200);
        }
        ASSERT_TRUE(PumpUntil([&] { return handler.answers.size() >= 5; }));
        EXPECT_EQ(handler.answers, (Events{"1:ab", "2:cd", "3:e", "4:", "5:"})) << step;
    }
}

TEST_F(PacketLinkTest, RandomDamageInsidePacketsLeavesTheLinkWorking) {
    std::mt19937 random(5);
    for (int round = 0; round < 2000; ++round) {
        const std::string answer = Answer(1, "0006 61626364");
        std::string packet = round % 2 ? Packet(answer) : Packet(Encipher(answer), "01 00");
        for (int hit = 0; hit < 3; ++hit) packet[2 + random() % (packet.size() - 2)] = static_cast<char>(random());
        link.OnReceveData(net.GetConnection(0), AsBytes(packet));
    }
    handler.answers.clear();
    link.OnReceveData(net.GetConnection(0), AsBytes(Packet(Answer(7, "0003 7a"))));
    EXPECT_EQ(handler.answers, Events{"7:z"});
}

TEST_F(PacketLinkTest, EveryHandlerInScopeGetsTheBodyUntilItIsUnregistered) {
    EchoHandler other;
    link.RegisterProtocolHandler(&other);
    link.OnReceveData(net.GetConnection(0), AsBytes(Packet(Answer(1, "0002"))));
    link.OnReceveData(net.GetConnection(1), AsBytes(Packet(Answer(2, "0002"))));
    link.UnregisterProtocolHandler(&other);
    link.OnReceveData(net.GetConnection(0), AsBytes(Packet(Answer(3, "0002"))));
    other.Request("unsent");
    EXPECT_EQ(handler.answers, (Events{"1:", "3:"}));
    EXPECT_EQ(other.answers, Events{"1:"});
    EXPECT_EQ(g_packetSequence, 0u);
}

TEST_F(PacketLinkTest, SendingAllocatesNothingAndReceivingOnlyTheBodyAndTheListenersCopy) {
    constexpr size_t kPackets = 20;
    const std::string packet = Packet(Encipher(Answer(1, "0003 78")), "01 00");
    for (size_t i = 0; i < kPackets; ++i) peer.Send(packet);
    handler.answers.reserve(kPackets);
    const std::function<bool()> allAnswered = [&] { return handler.answers.size() == kPackets; };

    const size_t atStart = test::AllocationCount();
    ASSERT_TRUE(PumpUntil(allAnswered));
    const size_t afterReceiving = test::AllocationCount();
    for (size_t i = 0; i < kPackets; ++i) {
        handler.StartEncodeEx({.command = 104}).Encode("hi");
        handler.EndEncodeEx(kSendEnciphered, kSigned);
    }
    EXPECT_EQ(test::AllocationCount(), afterReceiving);
    EXPECT_EQ(afterReceiving - atStart, 2 * kPackets);
    EXPECT_EQ(g_packetSequence, kPackets);
}

TEST_F(PacketLinkTest, RelaysTheEventsOfItsOwnConnection) {
    EXPECT_EQ(link.ConnectToServer(test::LoopbackAddress(), std::vector<uint16_t>{1}), 0);
    EXPECT_EQ(link.GetConnectPort(), peer.Port());
    net.GetConnection(1)->DoSimulatorDisconnect();
    link.DoSimulatorDisconnect();
    EXPECT_EQ(events, (Events{"up", "up", "released", "down"}));
}

}  // namespace
