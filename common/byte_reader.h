// The one door for outside bytes: a cursor that never leaves its buffer and remembers its first failure.
#pragma once

#include <concepts>
#include <optional>
#include <string>

#include "common/bytes.h"

namespace common {

// A read that does not fit consumes nothing and gives zero or empty, and so does every read after it. A decoder
// therefore reads all its fields and asks Ok() once.
class ByteReader {
public:
    explicit ByteReader(ByteView bytes, ByteOrder order = ByteOrder::Big) : m_bytes(bytes), m_order(order) {}

    template <std::integral T>
    T Read() {
        return static_cast<T>(ReadUnsigned(sizeof(T)));
    }
    uint8_t U8() { return Read<uint8_t>(); }
    uint16_t U16() { return Read<uint16_t>(); }
    uint32_t U32() { return Read<uint32_t>(); }
    uint64_t U64() { return Read<uint64_t>(); }
    int8_t I8() { return Read<int8_t>(); }
    int16_t I16() { return Read<int16_t>(); }
    int32_t I32() { return Read<int32_t>(); }
    int64_t I64() { return Read<int64_t>(); }

    // The next bytes, borrowed from the buffer.
    ByteView Take(size_t count);
    ByteView TakeRest() { return Take(Remaining()); }
    std::string Text(size_t count) { return std::string(AsText(Take(count))); }
    bool Skip(size_t count);

    // Both leave their destination untouched on failure.
    bool CopyTo(std::span<uint8_t> out);
    template <Record T>
    bool ReadRecord(T& record) {
        return CopyTo({reinterpret_cast<uint8_t*>(&record), sizeof record});
    }

    // For a decoder that finds a value it cannot accept.
    void Fail() { m_failed = true; }
    bool Ok() const { return !m_failed; }
    size_t Position() const { return m_position; }
    size_t Remaining() const { return m_bytes.size() - m_position; }

private:
    uint64_t ReadUnsigned(size_t width);

    ByteView m_bytes;
    ByteOrder m_order;
    size_t m_position = 0;
    bool m_failed = false;
};

// The record at the start of `bytes`; nothing when they are too few.
template <Record T>
std::optional<T> ReadRecord(ByteView bytes) {
    T record;
    if (!ByteReader(bytes).ReadRecord(record)) return std::nullopt;
    return record;
}

}  // namespace common
