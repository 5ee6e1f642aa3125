#include "hall/runtime/crypto/symmetry_encryption.h"

#include <cstring>

#include "common/tea.h"
#include "hall/runtime/crypto/symmetry_crypt.h"

namespace {

namespace tea = common::tea;

constexpr int kShortCycles = 13;

const uint8_t* Raw(const char* bytes) {
    return reinterpret_cast<const uint8_t*>(bytes);
}

uint8_t* Raw(char* bytes) {
    return reinterpret_cast<uint8_t*>(bytes);
}

void RunShortBlock(decltype(tea::EncryptBlock)& step, const char* in8, const char* key16, char* out8) {
    step(tea::Block(Raw(in8), tea::kBlockSize), tea::Key(Raw(key16), tea::kKeySize),
         std::span<uint8_t, tea::kBlockSize>(Raw(out8), tea::kBlockSize), kShortCycles);
}

bool AreUsable(const char* key, const char* in, short inLen, const char* out, const short* outLen) {
    return key && in && out && outLen && inLen > 0 && *outLen > 0;
}

int CopyPlain(const char* in, short inLen, char* out, short* outLen) {
    if (*outLen < inLen) return CSymmetryEncryption::kBadArgument;
    std::memmove(out, in, inLen);
    *outLen = inLen;
    return 0;
}

}  // namespace

void TeaEncryptECB(const char* in8, const char* key16, char* out8) {
    LxGame::TeaEncryptECB(Raw(in8), Raw(key16), Raw(out8));
}

void TeaDecryptECB(const char* in8, const char* key16, char* out8) {
    LxGame::TeaDecryptECB(Raw(in8), Raw(key16), Raw(out8));
}

void TeaEncryptECB3(const char* in8, const char* key16, char* out8) {
    RunShortBlock(tea::EncryptBlock, in8, key16, out8);
}

void TeaDecryptECB3(const char* in8, const char* key16, char* out8) {
    RunShortBlock(tea::DecryptBlock, in8, key16, out8);
}

void ek_symmetry_encrypt(const char* in, int length, const char* key16, char* out, int* outLength) {
    LxGame::ek_symmetry_encrypt(Raw(in), length, Raw(key16), Raw(out), outLength);
}

bool ek_symmetry_decrypt(const char* in, int length, const char* key16, char* out, int* outLength) {
    return LxGame::ek_symmetry_decrypt(Raw(in), length, Raw(key16), Raw(out), outLength);
}

int ek_symmetry_encrypt2_len_ex(int plainLength) {
    return LxGame::ek_symmetry_encrypt2_len(plainLength);
}

void ek_symmetry_encrypt2(const char* in, int length, const char* key16, char* out, int* outLength) {
    LxGame::ek_symmetry_encrypt2(Raw(in), length, Raw(key16), Raw(out), outLength);
}

bool ek_symmetry_decrypt2(const char* in, int length, const char* key16, char* out, int* outLength) {
    return LxGame::ek_symmetry_decrypt2(Raw(in), length, Raw(key16), Raw(out), outLength);
}

int CSymmetryEncryption::EncryptData(short type, const char* key, const char* in, short inLen, char* out,
                                     short* outLen) {
    if (!AreUsable(key, in, inLen, out, outLen)) return kBadArgument;
    if (type == kNoCipher) return CopyPlain(in, inLen, out, outLen);
    if (type != kChainedTea) return kUnknownEncryptType;
    if (*outLen < ek_symmetry_encrypt2_len_ex(inLen)) return kNoRoom;

    int length = 0;
    ek_symmetry_encrypt2(in, inLen, key, out, &length);
    *outLen = static_cast<short>(length);
    return 0;
}

int CSymmetryEncryption::DecryptData(short type, const char* key, const char* in, short inLen, char* out,
                                     short* outLen) {
    if (!AreUsable(key, in, inLen, out, outLen)) return kBadArgument;
    if (type == kNoCipher) return CopyPlain(in, inLen, out, outLen);
    if (type != kChainedTea) return kUnknownDecryptType;
    if (*outLen < inLen) return kNoRoom;

    int length = *outLen;
    const bool deciphered = ek_symmetry_decrypt2(in, inLen, key, out, &length);
    *outLen = static_cast<short>(deciphered ? length : 0);
    return deciphered ? 0 : kCannotDecipher;
}
