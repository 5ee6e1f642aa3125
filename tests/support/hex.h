// Expected bytes, written as hexadecimal digits.
#pragma once

#include <string>
#include <string_view>

namespace test {

// "12 34ab" gives three bytes.
inline std::string Hex(std::string_view digits) {
    std::string packed(digits);
    std::erase(packed, ' ');
    std::string bytes;
    for (size_t at = 0; at < packed.size(); at += 2) {
        bytes += static_cast<char>(std::stoi(packed.substr(at, 2), nullptr, 16));
    }
    return bytes;
}

}  // namespace test
