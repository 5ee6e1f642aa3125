/*
 * Reads funnel through Take, so its one bounds check and sticky failure flag cover skips, copies
 * and integers alike.
 */
#include "common/byte_reader.h"

namespace common {

ByteView ByteReader::Take(size_t count) {
    if (count > Remaining()) m_failed = true;
    if (m_failed) return {};
    const ByteView taken = m_bytes.subspan(m_position, count);
    m_position += count;
    return taken;
}

bool ByteReader::Skip(size_t count) {
    Take(count);
    return Ok();
}

bool ByteReader::CopyTo(std::span<uint8_t> out) {
    std::ranges::copy(Take(out.size()), out.begin());
    return Ok();
}

uint64_t ByteReader::ReadUnsigned(size_t width) {
    const ByteView bytes = Take(width);
    uint64_t value = 0;
    // Goes from the most significant byte down: bytes 12 34 give 0x1234 as Big and 0x3412 as
    // Little. After a failed Take the loop has nothing to run over.
    for (size_t i = 0; i < bytes.size(); ++i) {
        value = value << 8 | bytes[m_order == ByteOrder::Big ? i : width - 1 - i];
    }
    return value;
}

}  // namespace common
