#include "common/byte_writer.h"

namespace common {

ByteWriter& ByteWriter::Put(ByteView bytes) {
    const std::span<uint8_t> out = Append(bytes.size());
    std::copy_n(bytes.begin(), out.size(), out.begin());
    return *this;
}

ByteWriter& ByteWriter::Zeros(size_t count) {
    std::ranges::fill(Append(count), 0);
    return *this;
}

std::span<uint8_t> ByteWriter::Append(size_t count) {
    if (m_lent && count > m_lent->size() - m_size) m_failed = true;
    if (m_failed) return {};
    m_size += count;
    if (!m_lent) m_owned.resize(m_size);
    return Written(m_size - count, count);
}

std::span<uint8_t> ByteWriter::Written(size_t position, size_t count) {
    if (position > m_size || count > m_size - position) m_failed = true;
    if (m_failed) return {};
    return m_lent.value_or(std::span(m_owned)).subspan(position, count);
}

void ByteWriter::Store(std::span<uint8_t> out, uint64_t value) const {
    for (size_t i = 0; i < out.size(); ++i, value >>= 8) {
        out[m_order == ByteOrder::Little ? i : out.size() - 1 - i] = static_cast<uint8_t>(value);
    }
}

}  // namespace common
