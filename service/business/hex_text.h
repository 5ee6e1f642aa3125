// Between bytes and hexadecimal text.
#pragma once

#include <string>

#include "common/bytes.h"

namespace Business {

// Digits give 0 to 9 and letters of either case 10 to 35; any other character is answered unchanged.
uint8_t CharToVal(char character);
// Appends one byte for each pair of characters. False, and nothing appended, for a text of odd length.
bool StrToBuf2(std::string_view text, common::Bytes& bytes);
// Lower case, without separators.
std::string BufToHexStr(common::ByteView bytes);

}  // namespace Business
