#include "common/tea.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdlib>

namespace common::tea {
namespace {

constexpr uint32_t kDelta = 0x9E3779B9;
constexpr uint16_t kFrameDelta = 0x9E37;
constexpr int kFrameRounds = 32;

constexpr size_t kHeadSize = 1;
constexpr size_t kSaltSize = 2;
constexpr size_t kZeroCount = kOverhead - kHeadSize - kSaltSize;
constexpr uint8_t kPadCountMask = 0x07;

uint32_t LoadWord(std::span<const uint8_t> bytes, size_t index) {
    uint32_t word = 0;
    for (uint8_t byte : bytes.subspan(index * 4, 4)) word = word << 8 | byte;
    return word;
}

void StoreWord(std::span<uint8_t> bytes, size_t index, uint32_t word) {
    for (size_t i = 0; i < 4; ++i) bytes[index * 4 + i] = static_cast<uint8_t>(word >> (24 - 8 * i));
}

std::array<uint32_t, 4> KeyWords(Key key) {
    return {LoadWord(key, 0), LoadWord(key, 1), LoadWord(key, 2), LoadWord(key, 3)};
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

using BlockBytes = std::array<uint8_t, kBlockSize>;

// A block as two words. The chain keeps its state like this, so that only TEA itself lies between two blocks.
struct Words {
    uint32_t y = 0;
    uint32_t z = 0;

    static Words Load(Block bytes) { return {LoadWord(bytes, 0), LoadWord(bytes, 1)}; }
    BlockBytes Bytes() const {
        BlockBytes bytes;
        StoreWord(bytes, 0, y);
        StoreWord(bytes, 1, z);
        return bytes;
    }
    Words operator^(Words other) const { return {y ^ other.y, z ^ other.z}; }
};

// The feedback that ties each block of one text to the block before it.
class Chain {
public:
    Chain(Key key, Chaining chaining) : m_key(KeyWords(key)), m_chaining(chaining) {}

    BlockBytes Encrypt(Block plain) {
        const Words mixed = Words::Load(plain) ^ m_lastCipher;
        Words enciphered = mixed;
        Encipher<uint32_t>(enciphered.y, enciphered.z, m_key, kDelta, kCycles);
        Advance(mixed, enciphered ^ m_lastMixed);
        return m_lastCipher.Bytes();
    }

    BlockBytes Decrypt(Block bytes) {
        const Words cipher = Words::Load(bytes);
        Words mixed = cipher ^ m_lastMixed;
        Decipher<uint32_t>(mixed.y, mixed.z, m_key, kDelta, kCycles);
        const Words plain = mixed ^ m_lastCipher;
        Advance(mixed, cipher);
        return plain.Bytes();
    }

private:
    void Advance(Words mixed, Words cipher) {
        if (m_chaining == Chaining::Double) m_lastMixed = mixed;
        m_lastCipher = cipher;
    }

    std::array<uint32_t, 4> m_key;
    Chaining m_chaining;
    Words m_lastMixed;
    Words m_lastCipher;
};

void FramePlainText(std::span<const uint8_t> plain, std::span<uint8_t> stream) {
    const size_t padCount = stream.size() - plain.size() - kOverhead;
    auto next = std::generate_n(stream.begin(), kHeadSize + padCount + kSaltSize,
                                [] { return static_cast<uint8_t>(FillerRand()); });
    stream[0] = static_cast<uint8_t>((stream[0] & ~kPadCountMask) | padCount);
    next = std::ranges::copy(plain, next).out;
    std::fill(next, stream.end(), 0);
}

}  // namespace

void EncryptBlock(Block in, Key key, std::span<uint8_t, kBlockSize> out, int cycles) {
    uint32_t y = LoadWord(in, 0);
    uint32_t z = LoadWord(in, 1);
    Encipher<uint32_t>(y, z, KeyWords(key), kDelta, cycles);
    StoreWord(out, 0, y);
    StoreWord(out, 1, z);
}

void DecryptBlock(Block in, Key key, std::span<uint8_t, kBlockSize> out, int cycles) {
    uint32_t y = LoadWord(in, 0);
    uint32_t z = LoadWord(in, 1);
    Decipher<uint32_t>(y, z, KeyWords(key), kDelta, cycles);
    StoreWord(out, 0, y);
    StoreWord(out, 1, z);
}

size_t Encrypt(std::span<const uint8_t> plain, Key key, std::span<uint8_t> out, Chaining chaining) {
    const size_t size = CipherSize(plain.size());
    if (out.size() < size) return 0;
    FramePlainText(plain, out.first(size));

    Chain chain(key, chaining);
    for (size_t at = 0; at < size; at += kBlockSize) {
        const auto block = out.subspan(at).first<kBlockSize>();
        std::ranges::copy(chain.Encrypt(block), block.begin());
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

    Chain chain(key, chaining);
    BlockBytes block = chain.Decrypt(cipher.first<kBlockSize>());
    const size_t padCount = block[0] & kPadCountMask;
    if (cipher.size() < padCount + kOverhead) return std::nullopt;
    const size_t plainSize = cipher.size() - padCount - kOverhead;
    if (plainSize > out.size()) return std::nullopt;

    const size_t textStart = kHeadSize + padCount + kSaltSize;
    const size_t textEnd = textStart + plainSize;
    for (size_t at = 0; at < cipher.size(); at += kBlockSize) {
        if (at > 0) block = chain.Decrypt(cipher.subspan(at).first<kBlockSize>());
        if (at >= textStart && at + kBlockSize <= textEnd) {
            std::ranges::copy(block, &out[at - textStart]);
            continue;
        }
        for (size_t i = std::max(at, textStart); i < std::min(at + kBlockSize, textEnd); ++i) {
            out[i - textStart] = block[i - at];
        }
    }
    if (std::ranges::any_of(std::span(block).last(kZeroCount), [](uint8_t byte) { return byte != 0; })) {
        return std::nullopt;
    }
    return plainSize;
}

std::optional<std::vector<uint8_t>> Decrypt(std::span<const uint8_t> cipher, Key key) {
    std::vector<uint8_t> plain(cipher.size());
    const auto size = Decrypt(cipher, key, plain);
    if (!size) return std::nullopt;
    plain.resize(*size);
    return plain;
}

int FillerRand() {
    constexpr uint32_t kMultiplier = 214013;
    constexpr uint32_t kIncrement = 2531011;
    static std::atomic<uint32_t> state = static_cast<uint32_t>(lrand48());

    // Two threads may draw the same number, which does no harm and spares every packet several locked instructions.
    const uint32_t next = state.load(std::memory_order_relaxed) * kMultiplier + kIncrement;
    state.store(next, std::memory_order_relaxed);
    return static_cast<int>(next >> 16 & 0x7FFF);
}

void EncryptFrame(std::span<int16_t, 2> frame, std::span<const int16_t, 4> key) {
    Encipher(frame[0], frame[1], key, static_cast<int16_t>(kFrameDelta), kFrameRounds);
}

void DecryptFrame(std::span<int16_t, 2> frame, std::span<const int16_t, 4> key) {
    Decipher(frame[0], frame[1], key, static_cast<int16_t>(kFrameDelta), kFrameRounds);
}

}  // namespace common::tea
