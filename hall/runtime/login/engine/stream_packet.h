// The login driver's big-endian writer and reader over a borrowed buffer. A string has a 16-bit length in front.
#pragma once

#include <string>

#include "common/byte_reader.h"
#include "common/byte_writer.h"

namespace fund {

// A value that does not fit whole is left out, and a smaller one may still follow it.
class COStreamPacket {
public:
    explicit COStreamPacket(std::span<uint8_t> buffer) : m_writer(buffer), m_capacity(buffer.size()) {}

    template <std::unsigned_integral T>
    COStreamPacket& operator<<(T value) {
        if (Admit(sizeof value)) m_writer.Write(value);
        return *this;
    }
    COStreamPacket& operator<<(std::string_view text);

    common::ByteView Written() const { return m_writer.View(); }
    // False once a value has been left out.
    bool IsComplete() const { return m_complete; }

private:
    bool Admit(size_t count);

    common::ByteWriter m_writer;
    size_t m_capacity;
    bool m_complete = true;
};

// From the first read that would pass the end, every read gives 0 or an empty string.
class CIStreamPacket {
public:
    explicit CIStreamPacket(common::ByteView bytes) : m_reader(bytes) {}

    CIStreamPacket& operator>>(int32_t& value);
    CIStreamPacket& operator>>(std::string& text);
    // So many bytes, with no length in front.
    std::string ReadFixed(size_t count) { return m_reader.Text(count); }

private:
    common::ByteReader m_reader;
};

}  // namespace fund
