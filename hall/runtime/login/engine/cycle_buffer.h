// A ring of a fixed number of slots. It has no lock of its own.
#pragma once

#include <array>
#include <optional>
#include <utility>

namespace fund {

template <class T, size_t kSlots>
class CycleBuffer {
public:
    // A full ring drops the value.
    bool Write(T value) {
        if (m_slots[m_writeIndex]) return false;
        m_slots[Advance(m_writeIndex)] = std::move(value);
        return true;
    }

    std::optional<T> Read() {
        if (!m_slots[m_readIndex]) return std::nullopt;
        return std::exchange(m_slots[Advance(m_readIndex)], std::nullopt);
    }

private:
    static size_t Advance(size_t& index) { return std::exchange(index, (index + 1) % kSlots); }

    std::array<std::optional<T>, kSlots> m_slots;
    size_t m_writeIndex = 0;
    size_t m_readIndex = 0;
};

}  // namespace fund
