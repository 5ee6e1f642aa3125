#include "service/transport/kiv/kiv_input_stream.h"

#include <array>

namespace vodZEP {
namespace {

int Number(KivType type) {
    return static_cast<int>(type);
}

size_t FieldsPerElement(KivType container) {
    return container == KivType::Map ? 2 : 1;
}

}  // namespace

bool BufferReader::peekBuf(std::span<uint8_t> out, size_t offset) {
    if (!Require(offset) || !Require(offset + out.size())) return false;
    common::ByteReader ahead = m_cursor;
    return ahead.Skip(offset) && ahead.CopyTo(out);
}

bool BufferReader::readBuf(std::span<uint8_t> out) {
    return Require(out.size()) && m_cursor.CopyTo(out);
}

std::optional<common::ByteView> BufferReader::Take(size_t count) {
    if (!Require(count)) return std::nullopt;
    return m_cursor.Take(count);
}

bool BufferReader::Require(size_t count) {
    return count <= m_cursor.Remaining() || Overflow();
}

bool BufferReader::Overflow() {
    UseUp();
    Diagnose("buffer overflow when peekBuf, over %zu.", length());
    return false;
}

// Searching and skipping.

std::optional<KivHead> KivInputStream::readHead() {
    std::array<uint8_t, 1> byte;
    if (!peekBuf(byte)) return std::nullopt;
    const KivHead head{static_cast<KivType>(byte[0] & 0x0F), static_cast<uint8_t>(byte[0] >> 4), 1};
    if (head.tag < kLongHeadTag) return head;
    if (!peekBuf(byte, 1)) return std::nullopt;
    return KivHead{head.type, byte[0], 2};
}

std::optional<KivType> KivInputStream::PassHead() {
    const std::optional<KivHead> head = readHead();
    if (!head) return std::nullopt;
    skip(head->length);
    return head->type;
}

bool KivInputStream::skipToTag(uint8_t tag) {
    while (!atEnd()) {
        const std::optional<KivHead> head = readHead();
        if (!head || head->type == KivType::StructEnd) return false;
        if (head->tag >= tag) return head->tag == tag;
        skip(head->length);
        skipField(head->type);
    }
    return false;
}

void KivInputStream::skipField(KivType type) {
    using enum KivType;
    switch (type) {
        case Int8:
        case Int16:
        case Int32:
        case Int64: ReadIntegerBody(type); return;
        case FourBytes: skip(4); return;
        case EightBytes: skip(8); return;
        case ShortString: skip(TakeNumber<uint8_t>().value_or(0)); return;
        case LongString: skip(TakeNumber<uint32_t>().value_or(0)); return;
        case Map:
        case List:
        case StructBegin: SkipNested(type); return;
        case ByteList: SkipByteList(); return;
        case StructEnd:
        case Zero: return;
    }
    Diagnose("skipField with invalid type, type value:%d.", Number(type));
}

void KivInputStream::skipToStructEnd() {
    for (auto type = PassHead(); type && type != KivType::StructEnd; type = PassHead()) skipField(*type);
}

void KivInputStream::SkipNested(KivType type) {
    if (m_depth == kMaxDepth) {
        Diagnose("nested deeper than %d.", kMaxDepth);
        UseUp();
        return;
    }
    ++m_depth;
    if (type == KivType::StructBegin) {
        skipToStructEnd();
    } else {
        size_t fields = ReadCount(type, kElementTag).value_or(0) * FieldsPerElement(type);
        for (std::optional<KivType> field; fields > 0 && (field = PassHead()); --fields) skipField(*field);
    }
    --m_depth;
}

void KivInputStream::SkipByteList() {
    const std::optional<KivType> inner = PassHead();
    if (inner && inner != KivType::Int8) {
        Diagnose("skipField with invalid type, type value: %d, %d.", Number(KivType::ByteList), Number(*inner));
    }
    skip(static_cast<size_t>(std::max(ReadCountField().value_or(0), 0)));
}

// Reading.

std::optional<KivType> KivInputStream::EnterField(uint8_t tag, bool required) {
    if (skipToTag(tag)) return PassHead();
    if (required) Diagnose("require field not exist, tag: %d", tag);
    return std::nullopt;
}

bool KivInputStream::Mismatch(const char* name, uint8_t tag, KivType type) {
    Diagnose("read '%s' type mismatch, tag: %d, get type: %d.", name, tag, Number(type));
    return false;
}

std::optional<int64_t> KivInputStream::ReadIntegerBody(KivType type) {
    switch (type) {
        case KivType::Int8: return TakeNumber<int8_t>();
        case KivType::Int16: return TakeNumber<int16_t>();
        case KivType::Int32: return TakeNumber<int32_t>();
        case KivType::Int64: return TakeNumber<int64_t>();
        default: return 0;
    }
}

template <class T>
bool KivInputStream::ReadInteger(T& value, std::optional<KivType> type, uint8_t tag, KivType widest, const char* name) {
    if (!type) return false;
    if (*type > widest && *type != KivType::Zero) return Mismatch(name, tag, *type);
    const std::optional<int64_t> number = ReadIntegerBody(*type);
    if (number) value = static_cast<T>(*number);
    return number.has_value();
}

bool KivInputStream::read(int8_t& value, uint8_t tag, bool required) {
    const std::optional<KivType> type = EnterField(tag, kOptional);
    if (!type && required) Diagnose("require field not exist, tag: %d.", tag);
    return ReadInteger(value, type, tag, KivType::Int8, "Char");
}

bool KivInputStream::read(int16_t& value, uint8_t tag, bool required) {
    return ReadInteger(value, EnterField(tag, required), tag, KivType::Int16, "Short");
}

bool KivInputStream::read(int32_t& value, uint8_t tag, bool required) {
    return ReadInteger(value, EnterField(tag, required), tag, KivType::Int32, "Int32");
}

bool KivInputStream::read(int64_t& value, uint8_t tag, bool required) {
    return ReadInteger(value, EnterField(tag, required), tag, KivType::Int64, "Int64");
}

bool KivInputStream::read(uint32_t& value, uint8_t tag, bool required) {
    return ReadInteger(value, EnterField(tag, required), tag, KivType::Int64, "Int64");
}

bool KivInputStream::read(std::string& text, uint8_t tag, bool required) {
    const std::optional<KivType> type = EnterField(tag, required);
    if (!type) return false;
    if (type != KivType::ShortString && type != KivType::LongString) return Mismatch("string", tag, *type);
    const std::optional<common::ByteView> body = ReadStringBody(*type, tag);
    if (body) text = common::AsText(*body);
    return body.has_value();
}

std::optional<common::ByteView> KivInputStream::ReadStringBody(KivType type, uint8_t tag) {
    const std::optional<uint32_t> length =
        type == KivType::LongString ? TakeNumber<uint32_t>() : std::optional<uint32_t>(TakeNumber<uint8_t>());
    if (!length) return std::nullopt;
    if (*length <= kMaxStringSize) return Take(*length);
    Diagnose("invalid string size, tag: %d, size: %d", tag, static_cast<int32_t>(*length));
    UseUp();
    return std::nullopt;
}

bool KivInputStream::read(common::Bytes& bytes, uint8_t tag, bool required) {
    const std::optional<KivType> type = EnterField(tag, required);
    if (type == KivType::List) return ReadByteElements(bytes, tag);
    if (type == KivType::ByteList) return ReadByteListBody(bytes, tag);
    if (type) Diagnose("type mismatch, tag: %d, type: %d", tag, Number(*type));
    return false;
}

bool KivInputStream::ReadByteElements(common::Bytes& bytes, uint8_t tag) {
    const std::optional<size_t> count = ReadCount(KivType::List, tag);
    if (!count) return false;
    bytes.assign(*count, 0);
    for (size_t i = 0; i < *count && !atEnd(); ++i) {
        int8_t element = 0;
        read(element, kElementTag);
        bytes[i] = static_cast<uint8_t>(element);
    }
    return true;
}

bool KivInputStream::ReadByteListBody(common::Bytes& bytes, uint8_t tag) {
    const std::optional<KivType> inner = PassHead();
    if (!inner) return false;
    const int outer = Number(KivType::ByteList);
    if (inner != KivType::Int8) Diagnose("type mismatch, tag: %d, type: %d, %d", tag, outer, Number(*inner));

    const std::optional<int32_t> length = ReadCountField();
    if (!length) return false;
    if (*length < 0) Diagnose("invalid size, tag: %d, type: %d, %d, size: %d", tag, outer, Number(*inner), *length);
    const std::optional<common::ByteView> body = Take(static_cast<size_t>(std::max(*length, 0)));
    if (body) bytes.assign(body->begin(), body->end());
    return body.has_value();
}

std::optional<size_t> KivInputStream::EnterContainer(KivType wanted, uint8_t tag, bool required) {
    const std::optional<KivType> type = EnterField(tag, required);
    if (type == wanted) return ReadCount(wanted, tag);
    if (type) Mismatch(wanted == KivType::Map ? "map" : "vector", tag, *type);
    return std::nullopt;
}

// The count is held against the input before anything is allocated: a field takes at least one byte.
// So is the sum of all counts, or many small containers could each claim the same bytes.
std::optional<size_t> KivInputStream::ReadCount(KivType container, uint8_t tag) {
    const std::optional<int32_t> stated = ReadCountField();
    if (!stated) return std::nullopt;
    if (*stated < 0) {
        if (container == KivType::Map) {
            Diagnose("invalid map, tag: %d, size: %d", tag, *stated);
        } else {
            Diagnose("invalid size, tag: %d, type: %d, size: %d", tag, Number(container), *stated);
        }
        return 0;
    }
    const auto count = static_cast<size_t>(*stated);
    const size_t fields = count * FieldsPerElement(container);
    m_fieldsCounted += fields;
    const bool fits = m_fieldsCounted <= length() ? Require(fields) : Overflow();
    return fits ? std::optional(count) : std::nullopt;
}

// Zero for a count that is absent, and nothing when the input ends before it does.
std::optional<int32_t> KivInputStream::ReadCountField() {
    int32_t count = 0;
    if (!read(count, kCountTag) && atEnd()) return std::nullopt;
    return count;
}

}  // namespace vodZEP
