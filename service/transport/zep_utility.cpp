#include "service/transport/zep_utility.h"

#include <endian.h>

#include "common/strings.h"

namespace ZepUtility {

int32_t HtoNl(int32_t value) {
    return static_cast<int32_t>(htobe32(static_cast<uint32_t>(value)));
}

int16_t HtoNs(int16_t value) {
    return static_cast<int16_t>(htobe16(static_cast<uint16_t>(value)));
}

int32_t NtoHl(int32_t value) {
    return HtoNl(value);
}

int16_t NtoHs(int16_t value) {
    return HtoNs(value);
}

std::vector<std::string> SplitFilled(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    for (const std::string_view piece : common::Split(text, separator)) {
        if (!piece.empty()) pieces.emplace_back(piece);
    }
    return pieces;
}

}  // namespace ZepUtility

std::string& ZEPCommonLower(std::string& text) {
    for (char& c : text) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return text;
}
