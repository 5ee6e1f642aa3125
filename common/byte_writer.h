// Builds outgoing bytes, in a buffer of its own or within one that it is lent.
#pragma once

#include <concepts>
#include <optional>

#include "common/bytes.h"

namespace common {

// A write that does not fit a lent buffer writes nothing, and neither does any write after it.
class ByteWriter {
public:
    explicit ByteWriter(ByteOrder order = ByteOrder::Big) : m_order(order) {}
    explicit ByteWriter(std::span<uint8_t> buffer, ByteOrder order = ByteOrder::Big) : m_lent(buffer), m_order(order) {}

    template <std::integral T>
    ByteWriter& Write(T value) {
        Store<sizeof value>(Append(sizeof value), static_cast<uint64_t>(value));
        return *this;
    }
    ByteWriter& U8(uint8_t value) { return Write(value); }
    ByteWriter& U16(uint16_t value) { return Write(value); }
    ByteWriter& U32(uint32_t value) { return Write(value); }
    ByteWriter& U64(uint64_t value) { return Write(value); }
    ByteWriter& I8(int8_t value) { return Write(value); }
    ByteWriter& I16(int16_t value) { return Write(value); }
    ByteWriter& I32(int32_t value) { return Write(value); }
    ByteWriter& I64(int64_t value) { return Write(value); }

    ByteWriter& Put(ByteView bytes);
    ByteWriter& Text(std::string_view text) { return Put(AsBytes(text)); }
    ByteWriter& Zeros(size_t count);
    template <Record T>
    ByteWriter& WriteRecord(const T& record) {
        return Put(BytesOf(record));
    }

    // Overwrites an integer written earlier, such as a length that is known only now.
    template <std::integral T>
    void Patch(size_t position, T value) {
        Store<sizeof value>(Written(position, sizeof value), static_cast<uint64_t>(value));
    }

    bool Ok() const { return !m_failed; }
    size_t Size() const { return m_size; }
    ByteView View() const { return {m_lent ? m_lent->data() : m_owned.data(), m_size}; }
    Bytes ToBytes() const { return {View().begin(), View().end()}; }

private:
    // Inline, since every packet's head is a run of small writes.
    std::span<uint8_t> Append(size_t count) {
        if (m_lent && count > m_lent->size() - m_size) m_failed = true;
        if (m_failed) return {};
        const size_t position = m_size;
        m_size += count;
        if (m_lent) return m_lent->subspan(position, count);
        m_owned.resize(m_size);
        return std::span(m_owned).subspan(position, count);
    }
    std::span<uint8_t> Written(size_t position, size_t count);
    // Writes nothing into the empty span of a failed write.
    template <size_t width>
    void Store(std::span<uint8_t> out, uint64_t value) const {
        if (out.size() != width) return;
        for (size_t i = 0; i < width; ++i, value >>= 8) {
            out[m_order == ByteOrder::Little ? i : width - 1 - i] = static_cast<uint8_t>(value);
        }
    }

    Bytes m_owned;
    std::optional<std::span<uint8_t>> m_lent;
    ByteOrder m_order;
    size_t m_size = 0;
    bool m_failed = false;
};

}  // namespace common
