// The hall's player-facing texts by number, in UTF-8. Empty for an unknown id or while module 12 is missing.
#pragma once

#include <string>

namespace LxGame {

std::string GetNoxHallString(unsigned id);

// The arguments fill the text's numbered placeholders, printf-style; text arguments are `const char*` in GBK.
std::string GetNoxHallStringByFormat(unsigned id, ...);

}  // namespace LxGame
