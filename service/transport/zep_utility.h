// Byte order and text helpers of the service stack.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "common/bytes.h"

namespace ZepUtility {

int32_t HtoNl(int32_t value);
int16_t HtoNs(int16_t value);
int32_t NtoHl(int32_t value);
int16_t NtoHs(int16_t value);

inline std::string TItoA(int64_t value) {
    return std::to_string(value);
}

// The pieces between separators that are not empty.
std::vector<std::string> SplitFilled(std::string_view text, char separator);

// Between a byte string and a byte list.
inline common::Bytes ToBytes(std::string_view text) {
    return {text.begin(), text.end()};
}
inline std::string ToText(common::ByteView bytes) {
    return std::string(common::AsText(bytes));
}

}  // namespace ZepUtility

// Lower-cases the ASCII letters in place.
std::string& ZEPCommonLower(std::string& text);
