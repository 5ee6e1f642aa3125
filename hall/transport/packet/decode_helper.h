// The big-endian cursor with which every field of the hall protocol is read from a borrowed buffer.
// A read past the end answers false and leaves its output and the cursor alone, so short messages keep their defaults.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <type_traits>

#include "hall/transport/packet/codec_log.h"

namespace LxGame {

template <class T>
concept WireNumber = std::is_integral_v<T> || std::is_enum_v<T>;

template <class T, size_t Bytes>
concept WireNumberOfWidth = WireNumber<T> && sizeof(T) == Bytes;

class IDecodeHelper {
public:
    static constexpr size_t kAnySize = std::numeric_limits<size_t>::max();

    virtual ~IDecodeHelper() = default;

    virtual bool SetBuffer(std::span<const uint8_t> buffer) = 0;
    virtual void CancelBuffer() = 0;
    virtual void EnableLog(bool on) = 0;

    // Reads the fields in order, each as wide as its type: `Decode(answer.result, answer.uin)`. True when all were
    // read.
    template <WireNumber... Fields>
    bool Decode(Fields&... fields) {
        bool complete = true;
        ((complete &= DecodeField(fields)), ...);
        return complete;
    }

    // One field by value, 0 when it is missing: `const auto result = decoder.Read<int16_t>()`.
    template <WireNumber T>
    T Read() {
        T value{};
        Decode(value);
        return value;
    }

    // A count of type T, held to 0..capacity.
    template <std::integral T>
    size_t ReadCount(size_t capacity) {
        return std::min(static_cast<size_t>(std::max(Read<T>(), T{0})), capacity);
    }

    bool DecodeChar(WireNumberOfWidth<1> auto& out) { return Decode(out); }
    bool DecodeInt16(WireNumberOfWidth<2> auto& out) { return Decode(out); }
    bool DecodeInt32(WireNumberOfWidth<4> auto& out) { return Decode(out); }
    bool DecodeInt64(WireNumberOfWidth<8> auto& out) { return Decode(out); }

    virtual bool DecodeBuffer(std::span<uint8_t> out) = 0;
    // The next bytes in place; empty, with the cursor unmoved, when fewer remain.
    virtual std::span<const uint8_t> ReadBytes(size_t length) = 0;
    virtual bool Skip(size_t count) = 0;

    // A GBK text behind a 16-bit or an 8-bit length. `size` counts a terminator, so at most size - 1 bytes are kept;
    // the cursor passes the whole field. A short or missing field gives a shorter or empty text.
    virtual std::string DecodeString(size_t size = kAnySize) = 0;
    virtual std::string DecodeStringWithCharHead(size_t size = kAnySize) = 0;

    // Stores `data` up to its first NUL, unless it has `size` bytes or more.
    static void DecodeNetBufferToString(std::string& out, size_t size, std::span<const uint8_t> data);

    virtual size_t GetCurrentPosition() const = 0;
    size_t GetTotalDecodeLen() const { return GetCurrentPosition(); }
    virtual std::span<const uint8_t> GetRest() const = 0;

private:
    virtual std::optional<uint64_t> DecodeNumber(size_t width) = 0;

    template <class T>
    bool DecodeField(T& out) {
        const std::optional<uint64_t> value = DecodeNumber(sizeof(T));
        if (value) out = static_cast<T>(*value);
        return value.has_value();
    }
};

class CDecodeHelper final : public IDecodeHelper {
public:
    CDecodeHelper() = default;
    explicit CDecodeHelper(std::span<const uint8_t> buffer) : m_buffer(buffer) {}

    bool SetBuffer(std::span<const uint8_t> buffer) override;
    void CancelBuffer() override;
    void EnableLog(bool on) override { m_log.Enable(on); }

    bool DecodeBuffer(std::span<uint8_t> out) override;
    std::span<const uint8_t> ReadBytes(size_t length) override;
    bool Skip(size_t count) override;
    std::string DecodeString(size_t size = kAnySize) override;
    std::string DecodeStringWithCharHead(size_t size = kAnySize) override;

    size_t GetCurrentPosition() const override { return m_cursor; }
    std::span<const uint8_t> GetRest() const override { return m_buffer.subspan(m_cursor); }
    bool IsValid() const { return !m_buffer.empty(); }
    size_t GetDistanceToEnd(size_t at) const { return at < m_buffer.size() ? m_buffer.size() - at : 0; }

    static const CodecLogTexts& GetLogTexts() { return s_logTexts; }
    static bool Test() { return true; }

private:
    std::optional<uint64_t> DecodeNumber(size_t width) override;
    std::optional<std::span<const uint8_t>> Take(size_t length);
    std::string DecodeText(size_t length, size_t size);

    static inline CodecLogTexts s_logTexts{.owner = "DecodeHelper"};

    std::span<const uint8_t> m_buffer;
    size_t m_cursor = 0;
    CCodecLog m_log{s_logTexts};
};

}  // namespace LxGame
