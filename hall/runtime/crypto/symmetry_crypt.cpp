#include "hall/runtime/crypto/symmetry_crypt.h"

#include <algorithm>

#include "common/tea.h"

namespace LxGame {
namespace {

namespace tea = common::tea;

tea::Key KeyAt(const unsigned char* key16) {
    return tea::Key(key16, tea::kKeySize);
}

template <class Byte>
std::span<Byte, tea::kBlockSize> BlockAt(Byte* bytes) {
    return std::span<Byte, tea::kBlockSize>(bytes, tea::kBlockSize);
}

size_t SizeOf(int length) {
    return static_cast<size_t>(std::max(length, 0));
}

void Encrypt(tea::Chaining chaining, const unsigned char* in, int length, const unsigned char* key16,
             unsigned char* out, int* outLength) {
    const size_t size = SizeOf(length);
    *outLength = static_cast<int>(tea::Encrypt({in, size}, KeyAt(key16), {out, tea::CipherSize(size)}, chaining));
}

bool Decrypt(tea::Chaining chaining, const unsigned char* in, int length, const unsigned char* key16,
             unsigned char* out, int* outLength) {
    const auto size = tea::Decrypt({in, SizeOf(length)}, KeyAt(key16), {out, SizeOf(*outLength)}, chaining);
    if (size) *outLength = static_cast<int>(*size);
    return size.has_value();
}

}  // namespace

void TeaEncryptECB(const unsigned char* in8, const unsigned char* key16, unsigned char* out8) {
    tea::EncryptBlock(BlockAt(in8), KeyAt(key16), BlockAt(out8));
}

void TeaDecryptECB(const unsigned char* in8, const unsigned char* key16, unsigned char* out8) {
    tea::DecryptBlock(BlockAt(in8), KeyAt(key16), BlockAt(out8));
}

int SymmetryRand() {
    return tea::FillerRand();
}

int ek_symmetry_encrypt2_len(int plainLength) {
    return static_cast<int>(tea::CipherSize(SizeOf(plainLength)));
}

int lumo_symmetry_encrypt3_len(int plainLength) {
    return ek_symmetry_encrypt2_len(plainLength);
}

void ek_symmetry_encrypt2(const unsigned char* in, int length, const unsigned char* key16, unsigned char* out,
                          int* outLength) {
    Encrypt(tea::Chaining::Double, in, length, key16, out, outLength);
}

bool ek_symmetry_decrypt2(const unsigned char* in, int length, const unsigned char* key16, unsigned char* out,
                          int* outLength) {
    return Decrypt(tea::Chaining::Double, in, length, key16, out, outLength);
}

void ek_symmetry_encrypt(const unsigned char* in, int length, const unsigned char* key16, unsigned char* out,
                         int* outLength) {
    Encrypt(tea::Chaining::Plain, in, length, key16, out, outLength);
}

bool ek_symmetry_decrypt(const unsigned char* in, int length, const unsigned char* key16, unsigned char* out,
                         int* outLength) {
    return Decrypt(tea::Chaining::Plain, in, length, key16, out, outLength);
}

void _4bytesEncryptAFrame(short* frame, const short* key) {
    tea::EncryptFrame(std::span<short, 2>(frame, 2), std::span<const short, 4>(key, 4));
}

void _4bytesDecryptAFrame(short* frame, const short* key) {
    tea::DecryptFrame(std::span<short, 2>(frame, 2), std::span<const short, 4>(key, 4));
}

int CSymmetryCrypt::GetEnCryptLength(int plainLength) const {
    return ek_symmetry_encrypt2_len(plainLength);
}

void CSymmetryCrypt::SymEnCrypt(const unsigned char* in, int length, const unsigned char* key, unsigned char* out,
                                int& outLength) const {
    if (in && key && out) ek_symmetry_encrypt2(in, length, key, out, &outLength);
}

bool CSymmetryCrypt::SymDeCrypt(const unsigned char* in, int length, const unsigned char* key, unsigned char* out,
                                int& outLength) const {
    return in && key && out && ek_symmetry_decrypt2(in, length, key, out, &outLength);
}

}  // namespace LxGame
