#include "hall/transport/packet/encode_helper.h"

#include <algorithm>
#include <array>
#include <limits>

#include "common/byte_writer.h"

namespace LxGame {
namespace {

template <class T>
std::array<uint8_t, sizeof(T)> BigEndian(T value) {
    std::array<uint8_t, sizeof(T)> bytes{};
    common::ByteWriter(bytes).Write(value);
    return bytes;
}

}  // namespace

bool CEncodeHelper::SetBuffer(std::span<uint8_t> buffer) {
    m_buffer = buffer;
    m_cursor = 0;
    const void* start = buffer.data();
    m_log.ShowLog("SetBuffer 0x%p %zu\n", start, buffer.size());
    return IsValid() || m_log.ShowError("SetBuffer Param Error: %p %zu\n", start, buffer.size());
}

void CEncodeHelper::CancelBuffer() {
    m_buffer = {};
    m_cursor = 0;
    m_log.Enable(false);
}

bool CEncodeHelper::HasRoom(size_t length, size_t at) {
    if (!IsValid()) return m_log.ShowError("Inter Buffer Pointer is NULL\n");
    return length <= GetDistanceToEnd(at) || m_log.ShowError("Not Enough Space!\n");
}

bool CEncodeHelper::EncodeBufferAt(std::span<const uint8_t> data, size_t at) {
    if (data.empty()) return m_log.ShowError("Param Error!\n");
    if (!HasRoom(data.size(), at)) return false;
    m_log.ShowLog("EncodeBuffer 0x%p %zu 0x%p\n", static_cast<const void*>(data.data()), data.size(),
                  static_cast<const void*>(&m_buffer[at]));
    std::ranges::copy(data, &m_buffer[at]);
    return true;
}

bool CEncodeHelper::EncodeBuffer(std::span<const uint8_t> data) {
    if (!EncodeBufferAt(data, m_cursor)) return false;
    m_cursor += data.size();
    return true;
}

bool CEncodeHelper::EncodeChar(uint8_t value) {
    m_log.ShowLog("EncodeChar %d\n", value);
    return EncodeBuffer(BigEndian(value));
}

bool CEncodeHelper::EncodeInt16(uint16_t value) {
    m_log.ShowLog("EncodeInt16 %d\n", static_cast<int16_t>(value));
    return EncodeBuffer(BigEndian(value));
}

bool CEncodeHelper::EncodeInt32(uint32_t value) {
    m_log.ShowLog("EncodeInt32 %d\n", static_cast<int32_t>(value));
    return EncodeBuffer(BigEndian(value));
}

bool CEncodeHelper::EncodeCharAt(uint8_t value, size_t at) {
    return EncodeBufferAt(BigEndian(value), at);
}

bool CEncodeHelper::EncodeInt16At(uint16_t value, size_t at) {
    return EncodeBufferAt(BigEndian(value), at);
}

bool CEncodeHelper::EncodeInt32At(uint32_t value, size_t at) {
    return EncodeBufferAt(BigEndian(value), at);
}

template <class Length>
bool CEncodeHelper::EncodeCountedText(std::string_view text) {
    if (text.size() > std::numeric_limits<Length>::max()) return m_log.ShowError("Param Error!\n");
    if (!HasRoom(sizeof(Length) + text.size(), m_cursor)) return false;
    return Encode(static_cast<Length>(text.size()), common::AsBytes(text));
}

bool CEncodeHelper::EncodeString(std::string_view text) {
    return EncodeCountedText<uint16_t>(text);
}

bool CEncodeHelper::EncodeStringWithCharHead(std::string_view text) {
    return EncodeCountedText<uint8_t>(text);
}

}  // namespace LxGame
