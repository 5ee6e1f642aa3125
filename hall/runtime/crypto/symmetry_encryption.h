// The TEA cipher of symmetry_crypt.h for callers that hold plain chars, and a wrapper that picks the cipher by number.
#pragma once

void TeaEncryptECB(const char* in8, const char* key16, char* out8);
void TeaDecryptECB(const char* in8, const char* key16, char* out8);
// With 13 cycles in place of 16.
void TeaEncryptECB3(const char* in8, const char* key16, char* out8);
void TeaDecryptECB3(const char* in8, const char* key16, char* out8);

void ek_symmetry_encrypt(const char* in, int length, const char* key16, char* out, int* outLength);
bool ek_symmetry_decrypt(const char* in, int length, const char* key16, char* out, int* outLength);
int ek_symmetry_encrypt2_len_ex(int plainLength);
void ek_symmetry_encrypt2(const char* in, int length, const char* key16, char* out, int* outLength);
bool ek_symmetry_decrypt2(const char* in, int length, const char* key16, char* out, int* outLength);

class CSymmetryEncryption {
public:
    // The types.
    static constexpr short kNoCipher = 0;
    static constexpr short kChainedTea = 1;

    // The results besides 0.
    static constexpr int kBadArgument = -1;  // without a cipher also: too little room
    static constexpr int kNoRoom = -2;
    static constexpr int kUnknownEncryptType = -3;
    static constexpr int kCannotDecipher = -3;
    static constexpr int kUnknownDecryptType = -4;

    // `outLen` is the capacity on entry and the length of the result on success.
    static int EncryptData(short type, const char* key, const char* in, short inLen, char* out, short* outLen);
    static int DecryptData(short type, const char* key, const char* in, short inLen, char* out, short* outLen);
};
