#include "service/business/hex_text.h"

#include "common/strings.h"

namespace Business {

uint8_t CharToVal(char character) {
    if (character >= '0' && character <= '9') return character - '0';
    if (character >= 'a' && character <= 'z') return character - 'a' + 10;
    if (character >= 'A' && character <= 'Z') return character - 'A' + 10;
    return character;
}

bool StrToBuf2(std::string_view text, common::Bytes& bytes) {
    if (text.size() % 2 != 0) return false;
    for (size_t i = 0; i < text.size(); i += 2) bytes.push_back(CharToVal(text[i]) * 16 + CharToVal(text[i + 1]));
    return true;
}

std::string BufToHexStr(common::ByteView bytes) {
    std::string text;
    for (const uint8_t byte : bytes) text += common::Format("%02x", byte);
    return text;
}

}  // namespace Business
