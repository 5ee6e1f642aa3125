#include "service/transport/kiv/kiv_output_stream.h"

#include <array>
#include <utility>

#include "common/byte_writer.h"

namespace vodZEP {

void BufferWriter::writeBuf(common::ByteView bytes) {
    const size_t needed = m_bytes.size() + bytes.size();
    if (needed > m_bytes.capacity()) m_bytes.reserve(2 * needed);
    m_bytes.insert(m_bytes.end(), bytes.begin(), bytes.end());
}

template <std::integral T>
void KivOutputStream::WriteNumber(KivType type, uint8_t tag, T value) {
    WriteHead(type, tag);
    std::array<uint8_t, sizeof value> body;
    common::ByteWriter(body).Write(value);
    writeBuf(body);
}

void KivOutputStream::write(int64_t value, uint8_t tag) {
    if (value == 0) {
        WriteHead(KivType::Zero, tag);
    } else if (std::in_range<int8_t>(value)) {
        WriteNumber(KivType::Int8, tag, static_cast<int8_t>(value));
    } else if (std::in_range<int16_t>(value)) {
        WriteNumber(KivType::Int16, tag, static_cast<int16_t>(value));
    } else if (std::in_range<int32_t>(value)) {
        WriteNumber(KivType::Int32, tag, static_cast<int32_t>(value));
    } else {
        WriteNumber(KivType::Int64, tag, value);
    }
}

void KivOutputStream::write(std::string_view text, uint8_t tag) {
    if (text.size() > kMaxStringSize) Diagnose("invalid string size, tag: %d, size: %zu", tag, text.size());
    if (text.size() <= UINT8_MAX) {
        WriteNumber(KivType::ShortString, tag, static_cast<uint8_t>(text.size()));
    } else {
        WriteNumber(KivType::LongString, tag, static_cast<uint32_t>(text.size()));
    }
    writeBuf(common::AsBytes(text));
}

void KivOutputStream::write(const common::Bytes& bytes, uint8_t tag) {
    WriteHead(KivType::ByteList, tag);
    WriteCountedHead(KivType::Int8, kElementTag, bytes.size());
    writeBuf(bytes);
}

void KivOutputStream::WriteHead(KivType type, uint8_t tag) {
    const auto first = static_cast<uint8_t>(std::min(tag, kLongHeadTag) << 4 | static_cast<uint8_t>(type));
    const std::array<uint8_t, 2> head{first, tag};
    writeBuf(common::ByteView(head).first(tag < kLongHeadTag ? 1 : 2));
}

void KivOutputStream::WriteCountedHead(KivType type, uint8_t tag, size_t count) {
    WriteHead(type, tag);
    write(static_cast<int64_t>(count), kCountTag);
}

}  // namespace vodZEP
