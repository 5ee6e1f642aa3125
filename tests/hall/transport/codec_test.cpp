/*
 * Pins down the byte format that CEncodeHelper writes and CDecodeHelper reads, with the expected
 * bytes spelled out in hex. The encoder tests check where each value lands and that a value which
 * does not fit leaves buffer and length alone. The decoder tests do the same for reading: a
 * refused read must not move the position, so the read after it shows whether the rule held.
 */
#include "hall/transport/packet/decode_helper.h"
#include "hall/transport/packet/encode_helper.h"
#include "tests/hall/transport/transport_fixture.h"

namespace {

using namespace LxGame;
using common::AsBytes;
using common::AsText;
using test::Hex;

TEST(EncodeHelper, WritesEachFormBigEndianAndPatchesInPlace) {
    std::array<uint8_t, 32> buffer;
    CEncodeHelper encoder(buffer);
    // The argument's type picks the form: int16_t takes two bytes, the plain int -2 takes four, a
    // string gets a two-byte length before its text, and a byte view goes in bare, so "z" becomes
    // just 7a.
    EXPECT_TRUE(encoder.Encode(int16_t{0x1234}, -2, uint8_t{7}, "ab", "", AsBytes("z")));
    EXPECT_TRUE(encoder.EncodeStringWithCharHead("c"));
    EXPECT_EQ(AsText(encoder.GetEncoded()), Hex("1234 fffffffe 07 0002 6162 0000 7a 01 63"));

    // Offsets count from the start of the buffer: 2 is where the four bytes of -2 lie, and 6 is
    // the 07 behind them. Patching does not change the encoded length.
    EXPECT_TRUE(encoder.EncodeInt32At(0x0A0B0C0D, 2));
    EXPECT_TRUE(encoder.EncodeCharAt(9, 6));
    // Two bytes from offset 31 would end at 33, past the 32-byte buffer.
    EXPECT_FALSE(encoder.EncodeInt16At(1, 31));
    EXPECT_FALSE(encoder.EncodeInt16At(1, 100));
    EXPECT_EQ(AsText(encoder.GetEncoded()), Hex("1234 0a0b0c0d 09 0002 6162 0000 7a 01 63"));
}

TEST(EncodeHelper, WhatDoesNotFitWritesNothing) {
    std::array<uint8_t, 3> buffer{};
    CEncodeHelper encoder(buffer);
    EXPECT_FALSE(encoder.EncodeInt32(~0u));
    // Both strings need four bytes, 2 + 2 and 1 + 3, where three exist. "a" needs 2 + 1 and still
    // fits below, so the refusals used up no room.
    EXPECT_FALSE(encoder.EncodeString("ab"));
    EXPECT_FALSE(encoder.EncodeStringWithCharHead("abc"));
    EXPECT_EQ(encoder.GetTotalEncodedLen(), 0u);
    EXPECT_EQ(AsText(buffer), Hex("000000"));
    EXPECT_TRUE(encoder.EncodeString("a"));

    std::array<uint8_t, 300> roomy;
    encoder.SetBuffer(roomy);
    // A one-byte length reaches 255, so 256 characters are refused although the buffer has room
    // for them.
    EXPECT_FALSE(encoder.EncodeStringWithCharHead(std::string(256, 'x')));
    encoder.CancelBuffer();
    encoder.EnableLog(true);
    EXPECT_FALSE(encoder.EncodeChar(1));
    EXPECT_STREQ(CEncodeHelper::GetLogTexts().error.data(), "ERROR:EncodeHelper Inter Buffer Pointer is NULL\n");
}

TEST(DecodeHelper, ARefusedReadChangesNothingAndSpoilsNoLaterOne) {
    const std::string bytes = Hex("0000000100000002 fffe 0a0b 010203");
    CDecodeHelper decoder(AsBytes(bytes));
    EXPECT_EQ(decoder.Read<int64_t>(), 0x100000002);
    EXPECT_EQ(decoder.Read<int16_t>(), -2);

    int64_t wide = 77;
    EXPECT_FALSE(decoder.DecodeInt64(wide));  // five bytes left: not even the high word is taken
    EXPECT_EQ(decoder.Read<uint16_t>(), 0x0a0b);

    int32_t word = 77;
    // Three bytes are left, so each request for four fails, while an empty one succeeds. The last
    // read then still finds 01 02.
    EXPECT_FALSE(decoder.DecodeInt32(word));
    EXPECT_FALSE(decoder.Skip(4));
    EXPECT_TRUE(decoder.ReadBytes(4).empty());
    EXPECT_TRUE(decoder.DecodeBuffer({}));
    EXPECT_EQ(wide, 77);
    EXPECT_EQ(word, 77);
    EXPECT_EQ(decoder.Read<uint16_t>(), 0x0102);
}

TEST(DecodeHelper, HoldsCountsToTheirCapacity) {
    const std::string bytes = Hex("ffff 0009 0002");
    CDecodeHelper decoder(AsBytes(bytes));
    // ffff is -1 and becomes 0, 9 is held to 5, 2 passes unchanged, and a read with no bytes left
    // gives 0.
    for (const size_t expected : {0, 5, 2, 0}) EXPECT_EQ(decoder.ReadCount<int16_t>(5), expected);
}

TEST(DecodeHelper, ReadsStringsWhateverTheirField) {
    // The consumed length follows the field, not the text that comes out: with an output size of
    // 4, three of six characters are returned, yet all 2 + 6 bytes are passed. A zero byte ends
    // the text early in the same way. A lone 00 is too short for a length, so nothing is consumed.
    const struct {
        const char* field;
        size_t size;
        const char* text;
        size_t consumed;
    } kCases[] = {
        {"0002 6162 63", 9, "6162", 4},        {"0005 616263", 9, "616263", 5},  // cut short
        {"0006 616263646566", 4, "616263", 8},                                   // longer than the output
        {"0003 610062", 9, "61", 5},           {"0003 b0a1b0", 9, "b0a1", 5},    // half a character
        {"0003 61b0a1", 9, "61b0a1", 5},       {"00", 9, "", 0},
    };
    for (const auto& c : kCases) {
        const std::string field = Hex(c.field);
        CDecodeHelper decoder(AsBytes(field));
        EXPECT_EQ(decoder.DecodeString(c.size), Hex(c.text)) << c.field;
        EXPECT_EQ(decoder.GetTotalDecodeLen(), c.consumed) << c.field;
    }
    EXPECT_EQ(CDecodeHelper(AsBytes("\2abc")).DecodeStringWithCharHead(), "ab");
}

}  // namespace
