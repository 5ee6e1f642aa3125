// Fills the numbered placeholders of a hall string.
//
// A placeholder is "$@", the argument's number (from 1), a type letter, printf flags and "$": for
// example "$@1s$" or "$@2d03$". The letters, in either case, are c, d, u, s, f and lf. Ending it
// with "#$" takes the argument and prints nothing.
#pragma once

#include <cstdarg>
#include <string_view>

namespace LxGame {

// `text` and the result are UTF-8, but text arguments are GBK, as the servers send them. Writes at
// most `len` - 2 bytes and a terminator, and answers the length written.
int FormatPlaceholders(std::string_view text, char* buf, int len, va_list arguments);

}  // namespace LxGame
