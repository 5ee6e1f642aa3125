// Integers read from text, strictly or leniently.
#pragma once

#include <charconv>
#include <concepts>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

namespace common {

// Nothing unless the whole text is a number that fits.
template <std::integral T>
std::optional<T> ParseNumber(std::string_view text, int base = 10) {
    T number = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number, base);
    return error == std::errc() && end == text.end() ? std::optional(number) : std::nullopt;
}

// The decimal number that the text starts with, after any blanks; 0 when there is none. One that does not fit wraps.
template <std::integral T>
T LeadingNumber(std::string_view text) {
    return static_cast<T>(std::strtoll(std::string(text).c_str(), nullptr, 10));
}

}  // namespace common
