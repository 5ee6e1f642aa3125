#include <gtest/gtest.h>

#include "service/transport/kiv/uni_packet.h"
#include "service/transport/zep_utility.h"
#include "tests/support/hex.h"
#include "tests/support/log_capture.h"

namespace {

using common::AsBytes;
using common::Bytes;
using test::Hex;
using vodZEP::KivInputStream;
using TextMap = std::map<std::string, std::string>;

struct Sample {
    static constexpr const char* kTypeName = "Test.Sample";
    int32_t number = 7;
    std::string text;
    std::vector<uint32_t> ids;

    static void Fields(auto& self, auto field) {
        field(0, self.number);
        field(2, self.text, vodZEP::kOptional);
        field(3, self.ids);
    }
    bool operator==(const Sample&) const = default;
};

struct Other : Sample {
    static constexpr const char* kTypeName = "Test.Other";
};

struct Unnamed : Sample {
    static constexpr const char* kTypeName = "?";
};

template <class T>
void ExpectWire(const T& value, uint8_t tag, const std::string& wire) {
    vodZEP::KivOutputStream out;
    out.write(value, tag);
    EXPECT_EQ(common::AsText(out.bytes()), wire);

    T back{};
    KivInputStream in(AsBytes(wire));
    EXPECT_TRUE(in.read(back, tag));
    EXPECT_EQ(back, value);
    EXPECT_TRUE(in.atEnd());
}

std::string Encoded(kel::UniPacket packet) {
    vodZEP::KivOutputStream out;
    out.write(1, 1);  // must not survive
    packet.doEncode(out);
    return ZepUtility::ToText(out.bytes());
}

kel::UniPacket Decoded(const std::string& encoded) {
    kel::UniPacket packet;
    packet.decode(AsBytes("????" + encoded));
    return packet;
}

TEST(Kiv, IntegersShrinkToTheSmallestTypeAndKeepTheirSign) {
    const std::tuple<int64_t, uint8_t, const char*> cases[] = {
        {0, 3, "3C"},
        {-1, 0, "00 FF"},
        {127, 14, "E0 7F"},
        {-128, 15, "F0 0F 80"},
        {5, 20, "F0 14 05"},
        {128, 0, "01 00 80"},
        {-129, 0, "01 FF 7F"},
        {32767, 0, "01 7F FF"},
        {32768, 0, "02 00 00 80 00"},
        {-32769, 0, "02 FF FF 7F FF"},
        {0x80000000, 0, "03 00 00 00 00 80 00 00 00"},
    };
    for (const auto& [value, tag, wire] : cases) ExpectWire(value, tag, Hex(wire));
    ExpectWire(int16_t{-1}, 0, Hex("00 FF"));
    ExpectWire(uint32_t{0xFFFFFFFF}, 0, Hex("03 00000000 FFFFFFFF"));
}

TEST(Kiv, StringsContainersAndRecordsHaveTheirLayouts) {
    ExpectWire(std::string(), 1, Hex("16 00"));
    ExpectWire(std::string(255, 'a'), 0, Hex("06 FF") + std::string(255, 'a'));
    ExpectWire(std::string(256, 'a'), 0, Hex("07 00000100") + std::string(256, 'a'));
    ExpectWire(Bytes{}, 7, Hex("7D 00 0C"));
    ExpectWire(Bytes{1, 0xFF}, 0, Hex("0D 00 0002 01FF"));
    ExpectWire(TextMap{}, 9, Hex("98 0C"));
    ExpectWire(TextMap{{"\xFF", ""}, {"a", "b"}}, 0, Hex("08 0002 060161 160162 0601FF 1600"));
    ExpectWire(Sample{0, "x", {1, 256}}, 1, Hex("1A 0C 260178 39 0002 0001 010100 0B"));
}

TEST(Kiv, ASearchSkipsEveryTypeAndNeverGoesBackOrLeavesItsStruct) {
    const std::string wire =
        Hex("00 01  11 0102  24 00000000  35 0000000000000000  47 00000001 61  58 0001 0C 1A0B"
            "69 0002 0C 0600  7A 0A 0C 0B 0B  8D 00 0001 FF  9E  B0 05  CB  D0 06");
    KivInputStream in(AsBytes(wire));
    int32_t value = -1;
    EXPECT_FALSE(in.read(value, 10));
    EXPECT_TRUE(in.read(value, 11));
    EXPECT_FALSE(in.read(value, 1));
    EXPECT_FALSE(in.read(value, 12));
    EXPECT_FALSE(in.read(value, 13));
    EXPECT_EQ(value, 5);
}

TEST(Kiv, ARecordIsResetAndItsUnknownFieldsArePassed) {
    const std::string wire = Hex("0A 1601 61  39 0001 0009  4A 0C 0B  0B  10 2A");
    KivInputStream in(AsBytes(wire));
    Sample sample{1, "old", {}};
    int32_t after = 0;
    const test::LogCapture log;
    EXPECT_TRUE(in.read(sample, 0) && in.read(after, 1));
    EXPECT_EQ(sample, (Sample{7, "", {9}}));
    EXPECT_EQ(after, 42);
    EXPECT_EQ(log.Lines(), std::vector<std::string>{"Kiv: require field not exist, tag: 0"});
}

TEST(Kiv, AMistypedFieldKeepsItsTargetAndLeavesTheCursorBehindTheHead) {
    const std::string wire = Hex("02 00008000");
    KivInputStream in(AsBytes(wire));
    int16_t value = 3;
    EXPECT_FALSE(in.read(value, 0));
    EXPECT_EQ(value, 3);
    EXPECT_EQ(in.position(), 1u);
}

TEST(Kiv, ByteListsAreReadLeniently) {
    const std::pair<const char*, Bytes> cases[] = {
        {"09 0002 00FF 0C", {0xFF, 0}}, {"0D 01 0001 05", {5}}, {"0D 00 00FF", {}}, {"09 00FF", {}}, {"09", {9}}};
    for (const auto& [digits, expected] : cases) {
        const std::string wire = Hex(digits);
        Bytes bytes{9};
        KivInputStream(AsBytes(wire)).read(bytes, 0);
        EXPECT_EQ(bytes, expected) << digits;
    }
}

TEST(Kiv, AMapIsEmptiedAndKeepsTheFirstOfTwoEqualKeys) {
    const std::string wire = Hex("08 0002 060161 160131 060161 160132");
    TextMap map{{"old", ""}};
    KivInputStream(AsBytes(wire)).read(map, 0);
    EXPECT_EQ(map, (TextMap{{"a", "1"}}));
}

template <class T>
void ExpectUsedUp(const char* digits, const T& before) {
    const std::string wire = Hex(digits) + Hex("10 01");
    KivInputStream in(AsBytes(wire));
    T target = before;
    EXPECT_FALSE(in.read(target, 0)) << digits;
    EXPECT_EQ(target, before) << digits;
    EXPECT_TRUE(in.atEnd()) << digits;
}

TEST(Kiv, ALengthThatDoesNotFitUsesTheInputUp) {
    ExpectUsedUp("03 0000", int64_t{4});
    ExpectUsedUp("06 03", std::string("old"));
    ExpectUsedUp("07 FFFFFFFF", std::string("old"));
    ExpectUsedUp("0D 00 000A 0102", Bytes{9});
    ExpectUsedUp("09 02 7FFFFFFF", std::vector<std::string>{"old"});
    ExpectUsedUp("08 0002", TextMap{{"old", ""}});
}

TEST(Kiv, NestingIsCapped) {
    const auto findsFieldBehind = [](size_t depth) {
        const std::string wire = std::string(depth, '\x0A') + std::string(depth, '\x0B') + Hex("10 01");
        int32_t value = 0;
        return KivInputStream(AsBytes(wire)).read(value, 1);
    };
    EXPECT_TRUE(findsFieldBehind(KivInputStream::kMaxDepth));
    EXPECT_FALSE(findsFieldBehind(KivInputStream::kMaxDepth + 1));
    EXPECT_FALSE(findsFieldBehind(500'000));
}

TEST(KivReader, ManyListsCannotEachClaimTheSameBytes) {
    std::string wire = Hex("09 0064");
    for (int i = 0; i < 100; ++i) wire += Hex("0A 39 0103E8 0B");  // a record whose list claims 1000 elements
    wire += std::string(1000, '\x0B');

    std::vector<Sample> samples;
    KivInputStream in(AsBytes(wire));
    in.read(samples, 0);
    size_t elements = 0;
    for (const Sample& sample : samples) elements += sample.ids.size();
    EXPECT_EQ(elements, 1000u);
    EXPECT_TRUE(in.atEnd());
}

TEST(UniPacket, EncodesToTheWireLayout) {
    kel::UniPacket packet;
    packet.servantName = "test";
    packet.functionName = "cmdstr";
    packet.put("iCmdType", 16);
    const std::string attributes =
        Hex("08 0001 0608") + "iCmdType" + Hex("18 0001 0605") + "int32" + Hex("1D 00 0002 0010");
    EXPECT_EQ(Encoded(packet), Hex("1002 2C 3C 4C 5604") + "test" + Hex("6606") + "cmdstr" + Hex("7D 00 001D") +
                                   attributes + Hex("8C 980C A80C"));
}

TEST(UniPacket, FindsAValueByNameAndTypeOrUnderAQuestionMark) {
    kel::UniPacket sent;
    sent.context = {{"k", "v"}};
    sent.put("both", Sample{1});
    sent.put("both", Sample{2});
    sent.put("both", 3);
    sent.put("other", Other{{4}});
    sent.put("unnamed", Unnamed{{5}});
    const kel::UniPacket packet = Decoded(Encoded(sent));
    EXPECT_EQ(Encoded(packet), Encoded(sent));

    Sample sample;
    int32_t number = 0;
    EXPECT_TRUE(packet.get("both", sample) && packet.get("both", number));
    EXPECT_FALSE(packet.get("other", sample) || packet.get("absent", sample));
    EXPECT_EQ(sample.number, 2);
    EXPECT_EQ(number, 3);
    EXPECT_TRUE(packet.get("unnamed", sample));
    EXPECT_EQ(sample.number, 5);
}

TEST(UniPacket, OtherVersionsGoByNameAlone) {
    const kel::UniPacket packet = Decoded(Hex("1003 7D 00 000C 08 0001 06016E 1D 00 0002 0010"));
    int32_t number = 0;
    EXPECT_TRUE(packet.get("n", number));
    EXPECT_EQ(number, 16);
}

TEST(UniPacket, ACutPacketGivesAValueWholeOrNotAtAll) {
    kel::UniPacket sent;
    const Sample sample{70000, "text", {1, 2}};
    sent.put("sample", sample);
    const std::string whole = "????" + Encoded(sent);
    const size_t behindAttributes = Hex("8C 980C A80C").size();
    for (size_t size = 0; size <= whole.size(); ++size) {
        kel::UniPacket packet;
        packet.decode(ZepUtility::ToBytes(whole.substr(0, size)));
        Sample got;
        EXPECT_EQ(packet.get("sample", got) && got == sample, size >= whole.size() - behindAttributes) << size;
    }
}

}  // namespace
