#include "tests/support/access/wire_value.h"

#include <gtest/gtest.h>

#include <utility>

#include "common/byte_reader.h"
#include "common/byte_writer.h"

namespace test {
namespace {

using Kind = WireValue::Kind;

enum Type { kInt8, kInt16, kInt32, kInt64, kShortText = 6, kLongText, kMap, kList, kBegin, kEnd, kZero, kBlob };
constexpr int kLongTag = 15;

struct Head {
    int tag;
    int type;
};

common::ByteWriter& WriteHead(common::ByteWriter& out, int tag, Type type) {
    return tag < kLongTag ? out.U8(tag << 4 | type) : out.U8(kLongTag << 4 | type).U8(tag);
}

common::ByteWriter& WriteNumber(common::ByteWriter& out, int tag, int64_t number) {
    if (number == 0) return WriteHead(out, tag, kZero);
    if (std::in_range<int8_t>(number)) return WriteHead(out, tag, kInt8).I8(number);
    if (std::in_range<int16_t>(number)) return WriteHead(out, tag, kInt16).I16(number);
    if (std::in_range<int32_t>(number)) return WriteHead(out, tag, kInt32).I32(number);
    return WriteHead(out, tag, kInt64).I64(number);
}

common::ByteWriter& WriteText(common::ByteWriter& out, int tag, const std::string& text) {
    if (text.size() <= UINT8_MAX) return WriteHead(out, tag, kShortText).U8(text.size()).Text(text);
    return WriteHead(out, tag, kLongText).U32(text.size()).Text(text);
}

void Write(common::ByteWriter& out, int tag, const WireValue& value) {
    switch (value.kind) {
        case Kind::Absent: break;
        case Kind::Number: WriteNumber(out, tag, value.number); break;
        case Kind::Text: WriteText(out, tag, value.bytes); break;
        case Kind::Blob: WriteNumber(WriteHead(out, tag, kBlob).U8(0), 0, value.bytes.size()).Text(value.bytes); break;
        case Kind::List:
            WriteNumber(WriteHead(out, tag, kList), 0, value.items.size());
            for (const WireValue& item : value.items) Write(out, 0, item);
            break;
        case Kind::Map:
            WriteNumber(WriteHead(out, tag, kMap), 0, value.items.size() / 2);
            for (size_t i = 0; i < value.items.size(); ++i) Write(out, i % 2, value.items[i]);
            break;
        case Kind::Struct: WriteHead(WriteHead(out, tag, kBegin).Text(EncodeFields(value.fields)), 0, kEnd); break;
    }
}

Head ReadHead(common::ByteReader& in) {
    const int first = in.U8();
    return {.tag = first >> 4 == kLongTag ? in.U8() : first >> 4, .type = first & 0xF};
}

WireValue ReadBody(common::ByteReader& in, int type);

WireValue ReadField(common::ByteReader& in, int tag) {
    const Head head = ReadHead(in);
    if (head.tag != tag) in.Fail();
    return in.Ok() ? ReadBody(in, head.type) : WireValue{};
}

std::vector<WireValue> ReadItems(common::ByteReader& in, int fieldsPerEntry) {
    std::vector<WireValue> items;
    const int64_t count = ReadField(in, 0).number * fieldsPerEntry;
    for (int64_t i = 0; i < count && in.Ok(); ++i) items.push_back(ReadField(in, i % fieldsPerEntry));
    return items;
}

WireValue ReadStruct(common::ByteReader& in) {
    WireValue::Fields fields;
    for (Head head = ReadHead(in); in.Ok() && head.type != kEnd; head = ReadHead(in)) {
        fields[head.tag] = ReadBody(in, head.type);
    }
    return WireValue::Struct(std::move(fields));
}

WireValue ReadBody(common::ByteReader& in, int type) {
    switch (type) {
        case kZero: return WireValue::Number(0);
        case kInt8: return WireValue::Number(in.I8());
        case kInt16: return WireValue::Number(in.I16());
        case kInt32: return WireValue::Number(in.I32());
        case kInt64: return WireValue::Number(in.I64());
        case kShortText: return WireValue::Text(in.Text(in.U8()));
        case kLongText: return WireValue::Text(in.Text(in.U32()));
        case kMap: return WireValue::Map(ReadItems(in, 2));
        case kList: return WireValue::List(ReadItems(in, 1));
        case kBegin: return ReadStruct(in);
        case kBlob: in.Skip(1); return WireValue::Blob(in.Text(ReadField(in, 0).number));
        default: in.Fail(); return {};
    }
}

}  // namespace

WireValue WireValue::Number(int64_t number) {
    return {.kind = Kind::Number, .number = number};
}

WireValue WireValue::Text(std::string bytes) {
    return {.kind = Kind::Text, .bytes = std::move(bytes)};
}

WireValue WireValue::Blob(std::string bytes) {
    return {.kind = Kind::Blob, .bytes = std::move(bytes)};
}

WireValue WireValue::List(std::vector<WireValue> items) {
    return {.kind = Kind::List, .items = std::move(items)};
}

WireValue WireValue::Map(std::vector<WireValue> keysAndValues) {
    return {.kind = Kind::Map, .items = std::move(keysAndValues)};
}

WireValue WireValue::Struct(Fields fields) {
    return {.kind = Kind::Struct, .fields = std::move(fields)};
}

const WireValue& WireValue::operator[](int tag) const {
    static const WireValue kAbsent;
    const auto found = fields.find(tag);
    return found == fields.end() ? kAbsent : found->second;
}

std::string EncodeFields(const WireValue::Fields& fields) {
    common::ByteWriter out;
    for (const auto& [tag, value] : fields) Write(out, tag, value);
    return std::string(common::AsText(out.View()));
}

WireValue::Fields DecodeFields(std::string_view bytes) {
    common::ByteReader in(common::AsBytes(bytes));
    WireValue::Fields fields;
    while (in.Ok() && in.Remaining() > 0) {
        const Head head = ReadHead(in);
        fields[head.tag] = ReadBody(in, head.type);
    }
    EXPECT_TRUE(in.Ok()) << "malformed fields";
    return fields;
}

}  // namespace test
