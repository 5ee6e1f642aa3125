// Finds fields by their tag, in ascending order. No input makes it leave its buffer or run on: after a length that
// does not fit, or nesting that is too deep, the input counts as used up.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "common/byte_reader.h"
#include "service/transport/kiv/kiv_format.h"

namespace vodZEP {

// The input is borrowed. Asking for more than there is moves the cursor to the end.
class BufferReader {
public:
    explicit BufferReader(common::ByteView input) : m_cursor(input) {}

    bool peekBuf(std::span<uint8_t> out, size_t offset = 0);
    bool readBuf(std::span<uint8_t> out);
    bool skip(size_t count) { return Take(count).has_value(); }
    size_t position() const { return m_cursor.Position(); }
    size_t length() const { return m_cursor.Position() + m_cursor.Remaining(); }
    bool atEnd() const { return m_cursor.Remaining() == 0; }

protected:
    std::optional<common::ByteView> Take(size_t count);
    bool Require(size_t count);
    bool Overflow();
    void UseUp() { m_cursor.TakeRest(); }

    template <std::integral T>
    std::optional<T> TakeNumber() {
        return Require(sizeof(T)) ? std::optional(m_cursor.Read<T>()) : std::nullopt;
    }

private:
    common::ByteReader m_cursor;
};

struct KivHead {
    KivType type;
    uint8_t tag;
    size_t length;
};

// Every read answers whether the field was there with a type that the target accepts. If not, the target keeps its
// value; only a record is read all the same from behind a head of another type.
class KivInputStream : public BufferReader {
public:
    static constexpr int kMaxDepth = 64;

    using BufferReader::BufferReader;

    bool read(int8_t& value, uint8_t tag, bool required = kRequired);
    bool read(int16_t& value, uint8_t tag, bool required = kRequired);
    bool read(int32_t& value, uint8_t tag, bool required = kRequired);
    bool read(int64_t& value, uint8_t tag, bool required = kRequired);
    // The low half of a 64-bit integer.
    bool read(uint32_t& value, uint8_t tag, bool required = kRequired);
    bool read(std::string& text, uint8_t tag, bool required = kRequired);
    bool read(common::Bytes& bytes, uint8_t tag, bool required = kRequired);

    template <class T>
    bool read(std::vector<T>& list, uint8_t tag, bool required = kRequired) {
        const std::optional<size_t> count = EnterContainer(KivType::List, tag, required);
        if (!count) return false;
        list.assign(*count, T{});
        for (size_t i = 0; i < *count && !atEnd(); ++i) read(list[i], kElementTag);
        return true;
    }

    template <class Key, class Value>
    bool read(std::map<Key, Value>& map, uint8_t tag, bool required = kRequired) {
        const std::optional<size_t> count = EnterContainer(KivType::Map, tag, required);
        if (!count) return false;
        map.clear();
        for (size_t i = 0; i < *count && !atEnd(); ++i) {
            std::pair<Key, Value> entry{};
            read(entry.first, kKeyTag);
            read(entry.second, kValueTag);
            map.insert(std::move(entry));
        }
        return true;
    }

    template <KivRecord T>
    bool read(T& record, uint8_t tag, bool required = kRequired) {
        const std::optional<KivType> type = EnterField(tag, required);
        if (!type) return false;
        const bool isStruct = *type == KivType::StructBegin || Mismatch("struct", tag, *type);
        record = T{};
        readFields(record);
        skipToStructEnd();
        return isStruct;
    }

    // The fields alone, with nothing around them; those that are absent keep their values.
    template <KivRecord T>
    void readFields(T& record) {
        T::Fields(record,
                  [this](uint8_t tag, auto& value, bool required = kRequired) { this->read(value, tag, required); });
    }

    // The head at the cursor, which does not move.
    std::optional<KivHead> readHead();
    // Stops on the first head whose tag is not below `tag`, or on the end of the current struct.
    bool skipToTag(uint8_t tag);
    // Passes the body of a field whose head has been passed.
    void skipField(KivType type);
    void skipToStructEnd();

private:
    std::optional<KivType> PassHead();
    std::optional<KivType> EnterField(uint8_t tag, bool required);
    std::optional<size_t> EnterContainer(KivType wanted, uint8_t tag, bool required);
    std::optional<size_t> ReadCount(KivType container, uint8_t tag);
    std::optional<int32_t> ReadCountField();
    std::optional<int64_t> ReadIntegerBody(KivType type);
    std::optional<common::ByteView> ReadStringBody(KivType type, uint8_t tag);
    bool ReadByteElements(common::Bytes& bytes, uint8_t tag);
    bool ReadByteListBody(common::Bytes& bytes, uint8_t tag);
    template <class T>
    bool ReadInteger(T& value, std::optional<KivType> type, uint8_t tag, KivType widest, const char* name);
    void SkipNested(KivType type);
    void SkipByteList();
    static bool Mismatch(const char* name, uint8_t tag, KivType type);

    int m_depth = 0;
    size_t m_fieldsCounted = 0;  // by all containers so far
};

}  // namespace vodZEP
