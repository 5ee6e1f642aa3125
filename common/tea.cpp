#include "common/tea.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <bit>
#include <cstdlib>
#include <cstring>

namespace common::tea {
namespace {

constexpr uint32_t kDelta = 0x9E3779B9;
constexpr uint16_t kFrameDelta = 0x9E37;
constexpr int kFrameRounds = 32;

constexpr size_t kHeadSize = 1;
constexpr size_t kSaltSize = 2;
constexpr size_t kZeroCount = kOverhead - kHeadSize - kSaltSize;
constexpr uint8_t kPadCountMask = 0x07;
constexpr uint64_t kZeroBytesMask = (uint64_t{1} << (8 * kZeroCount)) - 1;

// Eight bytes as one big-endian number, read and written whole.
uint64_t LoadBig(const uint8_t* bytes) {
    uint64_t number = 0;
    std::memcpy(&number, bytes, sizeof number);
    if constexpr (std::endian::native == std::endian::little) number = __builtin_bswap64(number);
    return number;
}

void StoreBig(uint8_t* bytes, uint64_t number) {
    if constexpr (std::endian::native == std::endian::little) number = __builtin_bswap64(number);
    std::memcpy(bytes, &number, sizeof number);
}

using KeyWords = std::array<uint32_t, 4>;

KeyWords WordsOf(Key key) {
    const uint64_t front = LoadBig(key.data());
    const uint64_t back = LoadBig(key.data() + kBlockSize);
    return {static_cast<uint32_t>(front >> 32), static_cast<uint32_t>(front), static_cast<uint32_t>(back >> 32),
            static_cast<uint32_t>(back)};
}

// The round function. A signed word shifts right arithmetically, which the frame cipher relies on.
template <class Word>
Word Mix(Word half, Word sum, Word keyA, Word keyB) {
    return static_cast<Word>(((half << 4) + keyA) ^ (half + sum) ^ ((half >> 5) + keyB));
}

template <class Word>
void Encipher(Word& y, Word& z, std::span<const Word, 4> key, Word delta, int cycles) {
    Word sum = 0;
    for (int i = 0; i < cycles; ++i) {
        sum += delta;
        y += Mix(z, sum, key[0], key[1]);
        z += Mix(y, sum, key[2], key[3]);
    }
}

template <class Word>
void Decipher(Word& y, Word& z, std::span<const Word, 4> key, Word delta, int cycles) {
    auto sum = static_cast<Word>(delta * cycles);
    for (int i = 0; i < cycles; ++i) {
        z -= Mix(y, sum, key[2], key[3]);
        y -= Mix(z, sum, key[0], key[1]);
        sum -= delta;
    }
}

// A block as its two words: the chain keeps its state like this, in registers.
struct Words {
    uint32_t y = 0;
    uint32_t z = 0;

    static Words Load(const uint8_t* bytes) {
        const uint64_t number = LoadBig(bytes);
        return {static_cast<uint32_t>(number >> 32), static_cast<uint32_t>(number)};
    }
    uint64_t Number() const { return uint64_t{y} << 32 | z; }
    void Store(uint8_t* bytes) const { StoreBig(bytes, Number()); }
    Words operator^(Words other) const { return {y ^ other.y, z ^ other.z}; }
};

Words Enciphered(Words block, const KeyWords& key, int cycles = kCycles) {
    Encipher<uint32_t>(block.y, block.z, key, kDelta, cycles);
    return block;
}

Words Deciphered(Words block, const KeyWords& key, int cycles = kCycles) {
    Decipher<uint32_t>(block.y, block.z, key, kDelta, cycles);
    return block;
}

constexpr uint32_t NextFiller(uint32_t state) {
    constexpr uint32_t kMultiplier = 214013;
    constexpr uint32_t kIncrement = 2531011;
    return state * kMultiplier + kIncrement;
}

constexpr int FillerOf(uint32_t state) {
    return static_cast<int>(state >> 16 & 0x7FFF);
}

std::atomic<uint32_t>& FillerState() {
    static std::atomic<uint32_t> state = static_cast<uint32_t>(lrand48());
    return state;
}

// The low bytes of as many numbers as so many calls of FillerRand would draw, with one load and one store of the
// state.
void FillWithRand(std::span<uint8_t> bytes) {
    std::atomic<uint32_t>& state = FillerState();
    uint32_t next = state.load(std::memory_order_relaxed);
    for (uint8_t& byte : bytes) {
        next = NextFiller(next);
        byte = static_cast<uint8_t>(FillerOf(next));
    }
    state.store(next, std::memory_order_relaxed);
}

// The head, pad and salt bytes, the text and the closing zeros, in the `stream` of CipherSize(plain.size()).
void FramePlainText(std::span<const uint8_t> plain, std::span<uint8_t> stream) {
    const size_t padCount = stream.size() - plain.size() - kOverhead;
    const size_t textStart = kHeadSize + padCount + kSaltSize;
    FillWithRand(stream.first(textStart));
    stream[0] = static_cast<uint8_t>((stream[0] & ~kPadCountMask) | padCount);
    if (!plain.empty()) std::memcpy(&stream[textStart], plain.data(), plain.size());
    std::memset(&stream[textStart + plain.size()], 0, kZeroCount);
}

// Enciphers a framed text in place. Between the TEA of two blocks lies a single exclusive-or: the rest of what the
// next block is mixed with is ready before this block's TEA ends.
template <Chaining chaining>
void EncryptStream(std::span<uint8_t> stream, const KeyWords& key) {
    Words mixed = Words::Load(stream.data());
    Words lastMixed;
    for (size_t at = 0;;) {
        const Words enciphered = Enciphered(mixed, key);
        (enciphered ^ lastMixed).Store(&stream[at]);
        at += kBlockSize;
        if (at == stream.size()) return;
        // X(i+1) = P(i+1) ^ C(i) = TEA(X(i)) ^ (P(i+1) ^ X(i-1)); without the double chaining X(i-1) is nothing.
        const Words feed = Words::Load(&stream[at]) ^ lastMixed;
        if constexpr (chaining == Chaining::Double) lastMixed = mixed;
        mixed = enciphered ^ feed;
    }
}

// The text's bytes of the block that starts at `at`, into `out`, which holds the text from `textStart` to `textEnd`.
void CopyText(Words block, size_t at, size_t textStart, size_t textEnd, std::span<uint8_t> out) {
    const size_t from = std::max(at, textStart);
    const size_t to = std::min(at + kBlockSize, textEnd);
    if (from >= to) return;
    std::array<uint8_t, kBlockSize> bytes{};
    block.Store(bytes.data());
    std::memcpy(&out[from - textStart], &bytes[from - at], to - from);
}

template <Chaining chaining>
std::optional<size_t> DecryptStream(std::span<const uint8_t> cipher, const KeyWords& key, std::span<uint8_t> out) {
    Words lastCipher;
    Words lastMixed;
    const auto decrypt = [&](size_t at) {
        const Words enciphered = Words::Load(&cipher[at]);
        const Words mixed = Deciphered(enciphered ^ lastMixed, key);
        const Words plain = mixed ^ lastCipher;
        if constexpr (chaining == Chaining::Double) lastMixed = mixed;
        lastCipher = enciphered;
        return plain;
    };

    Words block = decrypt(0);
    const size_t padCount = (block.y >> 24) & kPadCountMask;
    if (cipher.size() < padCount + kOverhead) return std::nullopt;
    const size_t plainSize = cipher.size() - padCount - kOverhead;
    if (plainSize > out.size()) return std::nullopt;

    const size_t textStart = kHeadSize + padCount + kSaltSize;
    const size_t textEnd = textStart + plainSize;
    for (size_t at = 0;;) {
        if (at >= textStart && at + kBlockSize <= textEnd) {
            block.Store(&out[at - textStart]);
        } else {
            CopyText(block, at, textStart, textEnd, out);
        }
        at += kBlockSize;
        if (at == cipher.size()) break;
        block = decrypt(at);
    }
    if ((block.Number() & kZeroBytesMask) != 0) return std::nullopt;
    return plainSize;
}

}  // namespace

void EncryptBlock(Block in, Key key, std::span<uint8_t, kBlockSize> out, int cycles) {
    Enciphered(Words::Load(in.data()), WordsOf(key), cycles).Store(out.data());
}

void DecryptBlock(Block in, Key key, std::span<uint8_t, kBlockSize> out, int cycles) {
    Deciphered(Words::Load(in.data()), WordsOf(key), cycles).Store(out.data());
}

size_t Encrypt(std::span<const uint8_t> plain, Key key, std::span<uint8_t> out, Chaining chaining) {
    const size_t size = CipherSize(plain.size());
    if (out.size() < size) return 0;
    const std::span<uint8_t> stream = out.first(size);
    FramePlainText(plain, stream);
    if (chaining == Chaining::Double) {
        EncryptStream<Chaining::Double>(stream, WordsOf(key));
    } else {
        EncryptStream<Chaining::Plain>(stream, WordsOf(key));
    }
    return size;
}

std::vector<uint8_t> Encrypt(std::span<const uint8_t> plain, Key key) {
    std::vector<uint8_t> cipher(CipherSize(plain.size()));
    Encrypt(plain, key, cipher);
    return cipher;
}

std::optional<size_t> Decrypt(std::span<const uint8_t> cipher, Key key, std::span<uint8_t> out, Chaining chaining) {
    if (cipher.size() % kBlockSize != 0 || cipher.size() < CipherSize(0)) return std::nullopt;
    if (chaining == Chaining::Double) return DecryptStream<Chaining::Double>(cipher, WordsOf(key), out);
    return DecryptStream<Chaining::Plain>(cipher, WordsOf(key), out);
}

std::optional<std::vector<uint8_t>> Decrypt(std::span<const uint8_t> cipher, Key key) {
    std::vector<uint8_t> plain(cipher.size());
    const auto size = Decrypt(cipher, key, plain);
    if (!size) return std::nullopt;
    plain.resize(*size);
    return plain;
}

int FillerRand() {
    // Two threads may draw the same number, which does no harm and spares every packet several locked instructions.
    std::atomic<uint32_t>& state = FillerState();
    const uint32_t next = NextFiller(state.load(std::memory_order_relaxed));
    state.store(next, std::memory_order_relaxed);
    return FillerOf(next);
}

void EncryptFrame(std::span<int16_t, 2> frame, std::span<const int16_t, 4> key) {
    Encipher(frame[0], frame[1], key, static_cast<int16_t>(kFrameDelta), kFrameRounds);
}

void DecryptFrame(std::span<int16_t, 2> frame, std::span<const int16_t, 4> key) {
    Decipher(frame[0], frame[1], key, static_cast<int16_t>(kFrameDelta), kFrameRounds);
}

}  // namespace common::tea
