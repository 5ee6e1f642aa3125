// The hall's face of the TEA cipher in common/tea.h. Every key is 16 bytes.
#pragma once

namespace LxGame {

void TeaEncryptECB(const unsigned char* in8, const unsigned char* key16, unsigned char* out8);
void TeaDecryptECB(const unsigned char* in8, const unsigned char* key16, unsigned char* out8);

// The source of the pad bytes: 0 to 32767.
int SymmetryRand();

// The cipher length of a plain text, in both modes.
int ek_symmetry_encrypt2_len(int plainLength);
int lumo_symmetry_encrypt3_len(int plainLength);

// The chained mode of packets and files. Enciphering needs the cipher length in `out`; deciphering
// takes the capacity of `out` in `outLength`. Both leave the length of the result there.
void ek_symmetry_encrypt2(const unsigned char* in, int length, const unsigned char* key16, unsigned char* out,
                          int* outLength);
bool ek_symmetry_decrypt2(const unsigned char* in, int length, const unsigned char* key16, unsigned char* out,
                          int* outLength);

// The same with ordinary block chaining, which the chained mode cannot read.
void ek_symmetry_encrypt(const unsigned char* in, int length, const unsigned char* key16, unsigned char* out,
                         int* outLength);
bool ek_symmetry_decrypt(const unsigned char* in, int length, const unsigned char* key16, unsigned char* out,
                         int* outLength);

// Two words in place, under a key of four.
void _4bytesEncryptAFrame(short* frame, const short* key);
void _4bytesDecryptAFrame(short* frame, const short* key);

// The chained mode for the packet layer; refuses null pointers.
class CSymmetryCrypt {
public:
    int GetEnCryptLength(int plainLength) const;
    void SymEnCrypt(const unsigned char* in, int length, const unsigned char* key, unsigned char* out,
                    int& outLength) const;
    bool SymDeCrypt(const unsigned char* in, int length, const unsigned char* key, unsigned char* out,
                    int& outLength) const;
};

}  // namespace LxGame
