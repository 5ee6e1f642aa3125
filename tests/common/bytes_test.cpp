#include <gtest/gtest.h>

#include "common/byte_reader.h"
#include "common/byte_writer.h"

namespace common {
namespace {

TEST(ByteReader, ReadsBothByteOrders) {
    const Bytes bytes = {0x01, 0x02, 0xFF, 0xFF, 0xFF, 0xFE};
    ByteReader big(bytes);
    EXPECT_EQ(big.U16(), 0x0102);
    EXPECT_EQ(big.I32(), -2);
    EXPECT_TRUE(big.Ok());
    EXPECT_EQ(ByteReader(bytes, ByteOrder::Little).U32(), 0xFFFF0201u);
}

TEST(ByteReader, RemembersItsFirstFailure) {
    const Bytes bytes = {1, 2, 3};
    ByteReader reader(bytes);
    uint32_t record = 7;
    EXPECT_FALSE(reader.ReadRecord(record));
    EXPECT_EQ(record, 7u);
    EXPECT_EQ(reader.U8(), 0);
    EXPECT_EQ(reader.Text(SIZE_MAX), "");
    EXPECT_EQ(reader.Position(), 0u);
    EXPECT_FALSE(reader.Ok());
}

TEST(ByteWriter, WritesAndPatches) {
    ByteWriter writer;
    writer.U16(0).I32(-2).Text("ab").Zeros(1);
    writer.Patch<uint16_t>(0, writer.Size());
    EXPECT_EQ(writer.ToBytes(), (Bytes{0, 9, 0xFF, 0xFF, 0xFF, 0xFE, 'a', 'b', 0}));
    EXPECT_EQ(ByteWriter(ByteOrder::Little).U16(0x0102).ToBytes(), (Bytes{2, 1}));
}

TEST(ByteWriter, StaysInsideALentBuffer) {
    uint8_t buffer[3] = {};
    ByteWriter writer(buffer);
    writer.U16(0x0102).U16(0x0304).U8(5);
    EXPECT_FALSE(writer.Ok());
    EXPECT_EQ(writer.ToBytes(), (Bytes{1, 2}));
    EXPECT_EQ(buffer[2], 0);
}

TEST(FieldText, NeverLeavesItsField) {
    char field[4] = {'f', 'u', 'l', 'l'};
    EXPECT_EQ(FieldText(field), "full");
    SetFieldText(field, "longer");
    EXPECT_EQ(FieldText(field), "lon");
}

}  // namespace
}  // namespace common
