// Small text helpers that every layer needs.
#pragma once

#include <cstdarg>
#include <string>
#include <string_view>
#include <vector>

namespace common {

// printf into a string of whatever length it takes.
[[gnu::format(printf, 1, 2)]] std::string Format(const char* format, ...);
[[gnu::format(printf, 1, 0)]] std::string FormatV(const char* format, va_list arguments);

// Without the blanks, tabs and line ends around it.
std::string_view Trim(std::string_view text);

// The pieces between separators, empty ones too; there is always at least one.
std::vector<std::string_view> Split(std::string_view text, char separator);

}  // namespace common
