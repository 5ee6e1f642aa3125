// Percent-encoding, for the values of a query or a form.
#pragma once

#include <string>
#include <string_view>

namespace common {

// The upper-case digit of a value below 16.
char toHex(unsigned value);
// The value of a digit of either case; 0 for any other character.
unsigned fromHex(char digit);

// Only ASCII letters and digits stand for themselves.
std::string URLEncode(std::string_view text);
// "+" is a space. A "%" that is not followed by two hexadecimal digits is kept.
std::string URLDecode(std::string_view text);

}  // namespace common
