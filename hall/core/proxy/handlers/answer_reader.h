// Reads the fields of an answer until one is missing. From then on every field keeps its default, so that a narrow
// field is never made from the stump of a wider one.
#pragma once

#include <array>
#include <span>
#include <vector>

#include "hall/transport/packet/decode_helper.h"

namespace LxGame {

class AnswerReader {
public:
    static constexpr size_t kKeepAll = SIZE_MAX;

    explicit AnswerReader(std::span<const uint8_t> body) : m_decoder(body) {}

    // Numbers and arrays of numbers, each as wide as its type. Answers `Ok()`.
    template <class... Fields>
    bool Read(Fields&... fields) {
        (ReadField(fields), ...);
        return m_ok;
    }

    template <WireNumber T>
    T Next() {
        T value{};
        ReadField(value);
        return value;
    }

    // Passes over fields of these types.
    template <WireNumber... Fields>
    void Skip() {
        Bytes((sizeof(Fields) + ...));
    }

    // In place; empty when fewer are left.
    std::span<const uint8_t> Bytes(size_t count) {
        m_ok = m_ok && count <= Left();
        return m_ok ? m_decoder.ReadBytes(count) : std::span<const uint8_t>();
    }

    // A text behind a 16-bit length, cut to `size` - 1 bytes. A text that the body ends inside, even inside its
    // length, is no failure, but it is the body's last field: nothing behind it can be read.
    std::string Text(size_t size) {
        if (!m_ok) return {};
        if (Left() < sizeof(uint16_t)) {
            m_decoder.ReadBytes(Left());
            return {};
        }
        return m_decoder.DecodeString(size);
    }

    // Reads all `count` entries, so that the fields behind them stay in place, and keeps the first `capacity`. An
    // entry that the body ends inside is not kept: the list holds whole entries only.
    template <class ReadEntry>
    auto List(int count, size_t capacity, ReadEntry readEntry) {
        std::vector<decltype(readEntry())> entries;
        for (int i = 0; i < count && m_ok; ++i) {
            auto entry = readEntry();
            if (m_ok && entries.size() < capacity) entries.push_back(std::move(entry));
        }
        return entries;
    }

    bool Ok() const { return m_ok; }
    size_t Left() const { return m_decoder.GetRest().size(); }

private:
    template <WireNumber T>
    void ReadField(T& field) {
        m_ok = m_ok && m_decoder.Decode(field);
    }

    template <WireNumber T, size_t N>
    void ReadField(std::array<T, N>& fields) {
        for (T& field : fields) ReadField(field);
    }

    CDecodeHelper m_decoder;
    bool m_ok = true;
};

}  // namespace LxGame
