#include "hall/runtime/crypto/hashes.h"

#include <fcntl.h>
#include <zlib.h>

#include <algorithm>
#include <cstdio>

#include "common/atomic_file.h"

namespace LxGame {

void MD5_Init(MD5state_st* state) {
    *state = {};
}

void MD5_Update(MD5state_st* state, const unsigned char* data, unsigned long length) {
    state->Update({data, length});
}

void MD5_Final(unsigned char* out16, MD5state_st* state) {
    std::ranges::copy(state->Final(), out16);
}

void Md5HashBuffer(unsigned char* out16, const void* data, unsigned long length) {
    std::ranges::copy(common::Md5::Of({static_cast<const uint8_t*>(data), length}), out16);
}

bool GetFileHash(const char* path, unsigned char* out16) {
    std::fill_n(out16, common::Md5::kDigestSize, 0);
    // Only a regular file, which is opened without waiting as for a FIFO's other end.
    common::UniqueFd descriptor = path ? common::OpenRegularFile(path, O_RDONLY) : common::UniqueFd();
    std::FILE* file = descriptor ? fdopen(descriptor.Get(), "rb") : nullptr;
    if (!file) return false;
    descriptor.Release();

    common::Md5 md5;
    uint8_t chunk[4096];
    while (const size_t count = std::fread(chunk, 1, sizeof chunk, file)) md5.Update({chunk, count});
    const bool readWhole = !std::ferror(file);
    std::fclose(file);
    if (readWhole) MD5_Final(out16, &md5);
    return readWhole;
}

unsigned long CRC32(unsigned long crc, const unsigned char* data, int length) {
    if (!data || length <= 0) return crc;
    return crc32(crc, data, static_cast<uInt>(length));
}

}  // namespace LxGame
