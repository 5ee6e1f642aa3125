// The hall's MD5 and CRC-32. Every digest is 16 bytes.
#pragma once

#include "common/md5.h"

namespace LxGame {

using MD5state_st = common::Md5;

void MD5_Init(MD5state_st* state);
void MD5_Update(MD5state_st* state, const unsigned char* data, unsigned long length);
void MD5_Final(unsigned char* out16, MD5state_st* state);

void Md5HashBuffer(unsigned char* out16, const void* data, unsigned long length);

// False, with a digest of zeros, when the file cannot be read.
bool GetFileHash(const char* path, unsigned char* out16);

// IEEE 802.3, reflected. Pass 0 to start and the previous result to continue.
unsigned long CRC32(unsigned long crc, const unsigned char* data, int length);

class CMd5Hash {
public:
    void MD5HashBuffer(unsigned char* out16, const unsigned char* data, unsigned long length) const {
        Md5HashBuffer(out16, data, length);
    }

    bool MD5HashFile(unsigned char* out16, const char* path) const { return GetFileHash(path, out16); }
};

}  // namespace LxGame
