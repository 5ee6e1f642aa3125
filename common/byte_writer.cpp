/*
 * Appends and overwrites share one failure flag and yield an empty span once it is set, so the
 * copy and the fill then do nothing.
 */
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

std::span<uint8_t> ByteWriter::Written(size_t position, size_t count) {
    // Position is tested first, since the subtraction would wrap for one past the end.
    if (position > m_size || count > m_size - position) m_failed = true;
    if (m_failed) return {};
    return m_lent.value_or(std::span(m_owned)).subspan(position, count);
}

}  // namespace common
