// The TEA block cipher and the chained mode that every enciphered packet and file uses.
// All functions may be called from any thread.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace common::tea {

constexpr size_t kBlockSize = 8;
constexpr size_t kKeySize = 16;
constexpr int kCycles = 16;

// Both are read as big-endian 32-bit words.
using Key = std::span<const uint8_t, kKeySize>;
using Block = std::span<const uint8_t, kBlockSize>;

// One block; `out` may be the same bytes as `in`.
void EncryptBlock(Block in, Key key, std::span<uint8_t, kBlockSize> out, int cycles = kCycles);
void DecryptBlock(Block in, Key key, std::span<uint8_t, kBlockSize> out, int cycles = kCycles);

// The two are not compatible with each other; only Double travels.
enum class Chaining {
    Double,  // C(i) = TEA(X(i)) ^ X(i-1), where X(i) = P(i) ^ C(i-1)
    Plain,   // C(i) = TEA(P(i) ^ C(i-1))
};

// A text is enciphered as: a head byte that holds the pad count, 0 to 7 pad bytes, two salt bytes,
// the text, seven zero bytes.
constexpr size_t kOverhead = 10;

constexpr size_t CipherSize(size_t plainSize) {
    return (plainSize + kOverhead + kBlockSize - 1) / kBlockSize * kBlockSize;
}

// Answers the bytes written: CipherSize(plain.size()), or 0 when `out` is smaller than that.
// `out` must not overlap `plain`.
size_t Encrypt(std::span<const uint8_t> plain, Key key, std::span<uint8_t> out, Chaining chaining = Chaining::Double);
std::vector<uint8_t> Encrypt(std::span<const uint8_t> plain, Key key);

// Answers the plain size; nothing for a bad length, a wrong key, damage, or too small an `out`.
std::optional<size_t> Decrypt(std::span<const uint8_t> cipher, Key key, std::span<uint8_t> out,
                              Chaining chaining = Chaining::Double);
std::optional<std::vector<uint8_t>> Decrypt(std::span<const uint8_t> cipher, Key key);

// The source of head, pad and salt bytes: 0 to 32767. It hides repeats; it is not fit for keys.
int FillerRand();

// A 16-bit form of the round function on one frame of two words, in place and in host order.
void EncryptFrame(std::span<int16_t, 2> frame, std::span<const int16_t, 4> key);
void DecryptFrame(std::span<int16_t, 2> frame, std::span<const int16_t, 4> key);

}  // namespace common::tea
