// The vocabulary for raw bytes, and conversions between bytes, texts and fixed-layout records.
#pragma once

#include <algorithm>
#include <cstdint>
#include <span>
#include <string_view>
#include <type_traits>
#include <vector>

namespace common {

using Bytes = std::vector<uint8_t>;
using ByteView = std::span<const uint8_t>;

enum class ByteOrder { Big, Little };

// A type whose bytes are its whole value, so that it may travel or be stored as it lies in memory.
template <class T>
concept Record = std::is_trivially_copyable_v<T> && !std::is_pointer_v<T>;

inline ByteView AsBytes(std::string_view text) {
    return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

inline std::string_view AsText(ByteView bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

template <Record T>
ByteView BytesOf(const T& record) {
    return {reinterpret_cast<const uint8_t*>(&record), sizeof record};
}

// The text of a fixed field: up to its first zero, or all of it when it is full.
inline std::string_view FieldText(std::span<const char> field) {
    return {field.begin(), std::find(field.begin(), field.end(), '\0')};
}

// Stores as much of the text as fits before a closing zero, and zeroes the rest of the field.
inline void SetFieldText(std::span<char> field, std::string_view text) {
    if (field.empty()) return;
    const auto end = std::copy_n(text.begin(), std::min(text.size(), field.size() - 1), field.begin());
    std::fill(end, field.end(), '\0');
}

}  // namespace common
