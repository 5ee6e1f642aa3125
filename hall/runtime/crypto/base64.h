// Base64 as in RFC 4648: "=" padding and no line breaks.
#pragma once

// In both, `outLen` is the capacity on entry and the length written on return. One byte of the capacity always stays
// free, and what does not fit is cut.

// The text is zero-terminated.
void base64_encode(const unsigned char* in, unsigned inLen, unsigned char* out, unsigned& outLen);
// Stops at the first "=" or character outside the alphabet.
void base64_decode(const unsigned char* in, unsigned inLen, unsigned char* out, unsigned& outLen);

constexpr unsigned Base64Length(unsigned byteCount) {
    return (byteCount + 2) / 3 * 4;
}
