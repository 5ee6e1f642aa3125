#include "hall/runtime/crypto/base64.h"

#include <openssl/evp.h>

#include <algorithm>
#include <string_view>
#include <utility>
#include <vector>

namespace {

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr int kBitsPerDigit = 6;
constexpr int kBitsPerByte = 8;

}  // namespace

void base64_encode(const unsigned char* in, unsigned inLen, unsigned char* out, unsigned& outLen) {
    const unsigned capacity = std::exchange(outLen, 0);
    if (!in || !out || capacity == 0) return;
    inLen = std::min(inLen, capacity);  // more could not fit
    std::vector<unsigned char> text(Base64Length(inLen) + 1);
    outLen = std::min<unsigned>(EVP_EncodeBlock(text.data(), in, static_cast<int>(inLen)), capacity - 1);
    *std::copy_n(text.begin(), outLen, out) = '\0';
}

// OpenSSL's decoder would refuse a text without padding, or with something else behind it.
void base64_decode(const unsigned char* in, unsigned inLen, unsigned char* out, unsigned& outLen) {
    const unsigned capacity = std::exchange(outLen, 0);
    if (!in || !out) return;
    unsigned bits = 0;
    int bitCount = 0;
    for (unsigned index = 0; index < inLen && outLen + 1 < capacity; ++index) {
        const size_t digit = kAlphabet.find(static_cast<char>(in[index]));
        if (digit == kAlphabet.npos) return;
        bits = bits << kBitsPerDigit | static_cast<unsigned>(digit);
        bitCount += kBitsPerDigit;
        if (bitCount < kBitsPerByte) continue;
        bitCount -= kBitsPerByte;
        out[outLen++] = static_cast<unsigned char>(bits >> bitCount);
    }
}
