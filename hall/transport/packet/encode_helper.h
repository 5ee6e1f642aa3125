// The big-endian cursor with which every field of the hall protocol is written into a borrowed buffer.
// An operation that does not fit writes nothing, leaves the cursor alone and answers false.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <type_traits>

#include "hall/transport/packet/codec_log.h"

namespace LxGame {

class IEncodeHelper {
public:
    virtual ~IEncodeHelper() = default;

    virtual bool SetBuffer(std::span<uint8_t> buffer) = 0;
    virtual void CancelBuffer() = 0;
    virtual void EnableLog(bool on) = 0;

    virtual bool EncodeChar(uint8_t value) = 0;
    virtual bool EncodeInt16(uint16_t value) = 0;
    virtual bool EncodeInt32(uint32_t value) = 0;
    virtual bool EncodeBuffer(std::span<const uint8_t> data) = 0;      // an empty run is refused
    virtual bool EncodeString(std::string_view text) = 0;              // a 16-bit length, then the bytes
    virtual bool EncodeStringWithCharHead(std::string_view text) = 0;  // an 8-bit length, then the bytes

    // These fill in a field afterwards, at a position kept from GetCurrentPosition; the cursor does not move.
    virtual bool EncodeCharAt(uint8_t value, size_t at) = 0;
    virtual bool EncodeInt16At(uint16_t value, size_t at) = 0;
    virtual bool EncodeInt32At(uint32_t value, size_t at) = 0;
    virtual bool EncodeBufferAt(std::span<const uint8_t> data, size_t at) = 0;

    virtual size_t GetCurrentPosition() const = 0;
    size_t GetTotalEncodedLen() const { return GetCurrentPosition(); }

    // Writes the fields in order, each as wide as its type: `Encode(uin, int16_t{0}, name)`. Integers and enumerations
    // go big-endian, texts through EncodeString, byte runs as they are. True when every field was written.
    template <class... Fields>
    bool Encode(const Fields&... fields) {
        bool complete = true;
        ((complete &= EncodeField(fields)), ...);
        return complete;
    }

private:
    bool EncodeField(std::string_view text) { return EncodeString(text); }
    bool EncodeField(std::span<const uint8_t> data) { return data.empty() || EncodeBuffer(data); }

    template <class T>
    requires std::is_integral_v<T> || std::is_enum_v<T>
    bool EncodeField(T value) {
        static_assert(sizeof(T) <= sizeof(uint32_t), "say how wide this field is on the wire");
        if constexpr (sizeof(T) == sizeof(uint8_t)) return EncodeChar(static_cast<uint8_t>(value));
        if constexpr (sizeof(T) == sizeof(uint16_t)) return EncodeInt16(static_cast<uint16_t>(value));
        return EncodeInt32(static_cast<uint32_t>(value));
    }
};

class CEncodeHelper final : public IEncodeHelper {
public:
    CEncodeHelper() = default;
    explicit CEncodeHelper(std::span<uint8_t> buffer) : m_buffer(buffer) {}

    bool SetBuffer(std::span<uint8_t> buffer) override;
    void CancelBuffer() override;
    void EnableLog(bool on) override { m_log.Enable(on); }

    bool EncodeChar(uint8_t value) override;
    bool EncodeInt16(uint16_t value) override;
    bool EncodeInt32(uint32_t value) override;
    bool EncodeBuffer(std::span<const uint8_t> data) override;
    bool EncodeString(std::string_view text) override;
    bool EncodeStringWithCharHead(std::string_view text) override;

    bool EncodeCharAt(uint8_t value, size_t at) override;
    bool EncodeInt16At(uint16_t value, size_t at) override;
    bool EncodeInt32At(uint32_t value, size_t at) override;
    bool EncodeBufferAt(std::span<const uint8_t> data, size_t at) override;

    size_t GetCurrentPosition() const override { return m_cursor; }
    std::span<const uint8_t> GetEncoded() const { return m_buffer.first(m_cursor); }
    bool IsValid() const { return !m_buffer.empty(); }
    size_t GetDistanceToEnd(size_t at) const { return at < m_buffer.size() ? m_buffer.size() - at : 0; }

    static const CodecLogTexts& GetLogTexts() { return s_logTexts; }
    static bool Test() { return true; }

private:
    bool HasRoom(size_t length, size_t at);
    template <class Length>
    bool EncodeCountedText(std::string_view text);

    static inline CodecLogTexts s_logTexts{.owner = "EncodeHelper"};

    std::span<uint8_t> m_buffer;
    size_t m_cursor = 0;
    CCodecLog m_log{s_logTexts};
};

}  // namespace LxGame
