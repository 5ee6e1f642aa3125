/*
 * Computes MD5 digests, from a whole buffer at once or from pieces fed through Update. Input
 * gathers in a one-block buffer, and each time that fills, MixBlocks folds it into the running
 * state words. Final pads the message through the same Update, writes out the state and leaves the
 * object as newly constructed.
 */
#include "common/md5.h"

#include <algorithm>
#include <bit>

#include "common/bytes.h"

namespace common {
namespace {

constexpr size_t kStepsPerRound = 16;
constexpr size_t kLengthFieldSize = 8;

// The integer part of 2^32 * |sin(step + 1)|.
constexpr std::array<uint32_t, 64> kSines = {
    0xD76AA478, 0xE8C7B756, 0x242070DB, 0xC1BDCEEE, 0xF57C0FAF, 0x4787C62A, 0xA8304613, 0xFD469501,
    0x698098D8, 0x8B44F7AF, 0xFFFF5BB1, 0x895CD7BE, 0x6B901122, 0xFD987193, 0xA679438E, 0x49B40821,
    0xF61E2562, 0xC040B340, 0x265E5A51, 0xE9B6C7AA, 0xD62F105D, 0x02441453, 0xD8A1E681, 0xE7D3FBC8,
    0x21E1CDE6, 0xC33707D6, 0xF4D50D87, 0x455A14ED, 0xA9E3E905, 0xFCEFA3F8, 0x676F02D9, 0x8D2A4C8A,
    0xFFFA3942, 0x8771F681, 0x6D9D6122, 0xFDE5380C, 0xA4BEEA44, 0x4BDECFA9, 0xF6BB4B60, 0xBEBFBC70,
    0x289B7EC6, 0xEAA127FA, 0xD4EF3085, 0x04881D05, 0xD9D4D039, 0xE6DB99E5, 0x1FA27CF8, 0xC4AC5665,
    0xF4292244, 0x432AFF97, 0xAB9423A7, 0xFC93A039, 0x655B59C3, 0x8F0CCC92, 0xFFEFF47D, 0x85845DD1,
    0x6FA87E4F, 0xFE2CE6E0, 0xA3014314, 0x4E0811A1, 0xF7537E82, 0xBD3AF235, 0x2AD7D2BB, 0xEB86D391};

constexpr int kRotations[4][4] = {{7, 12, 17, 22}, {5, 9, 14, 20}, {4, 11, 16, 23}, {6, 10, 15, 21}};

uint32_t RoundFunction(size_t round, uint32_t b, uint32_t c, uint32_t d) {
    if (round == 0) return (b & c) | (~b & d);
    if (round == 1) return (d & b) | (~d & c);
    if (round == 2) return b ^ c ^ d;
    return c ^ (b | ~d);
}

// Each round walks the block's sixteen little-endian words in an order of its own.
uint32_t MessageWord(std::span<const uint8_t> block, size_t step) {
    // Word index is (first + stride * step) mod 16, with step counted over all 64 steps. Step 17
    // is in round 1: (1 + 5 * 17) mod 16 = 6, so it reads bytes 24 to 27.
    constexpr size_t kFirst[] = {0, 1, 5, 0};
    constexpr size_t kStride[] = {1, 5, 3, 7};
    const size_t round = step / kStepsPerRound;
    const auto bytes = block.subspan((kFirst[round] + kStride[round] * step) % 16 * 4, 4);
    // The top byte is widened before its shift, since a value from 0x80 up would not fit a signed
    // int.
    return bytes[0] | bytes[1] << 8 | bytes[2] << 16 | static_cast<uint32_t>(bytes[3]) << 24;
}

void StoreLittleEndian(std::span<uint8_t> out, uint64_t value) {
    for (uint8_t& byte : out) {
        byte = static_cast<uint8_t>(value);
        value >>= 8;
    }
}

}  // namespace

Md5::Digest Md5::Of(std::span<const uint8_t> data) {
    Md5 md5;
    md5.Update(data);
    return md5.Final();
}

Md5::Digest Md5::Of(std::string_view text) {
    return Of(AsBytes(text));
}

void Md5::Update(std::span<const uint8_t> data) {
    while (!data.empty()) {
        // The fill level of the buffer is derived from the total count, so m_byteCount must grow
        // by exactly what was copied.
        const size_t waiting = m_byteCount % kBlockSize;
        const size_t taken = std::min(data.size(), kBlockSize - waiting);
        std::copy_n(data.begin(), taken, m_waiting.begin() + waiting);
        m_byteCount += taken;
        data = data.subspan(taken);
        // A full block is mixed at once, so the next pass starts again at offset 0.
        if (waiting + taken == kBlockSize) MixBlocks(m_waiting);
    }
}

Md5::Digest Md5::Final() {
    static constexpr std::array<uint8_t, kBlockSize> kPadding = {0x80};
    std::array<uint8_t, kLengthFieldSize> bitCount;
    // Must come before the padding, because Update adds to m_byteCount and the field holds the
    // length of the message alone.
    StoreLittleEndian(bitCount, m_byteCount * 8);
    // Pads with 1 to 64 bytes so that the length field ends a block. A 3-byte message gets 53 (3 +
    // 53 + 8 = 64); one of 56 bytes has no room left and gets 64, ending at 128.
    Update(std::span(kPadding).first(kBlockSize - (m_byteCount + kLengthFieldSize) % kBlockSize));
    Update(bitCount);

    Digest digest;
    for (size_t i = 0; i < m_words.size(); ++i) {
        StoreLittleEndian(std::span(digest).subspan(i * 4, 4), m_words[i]);
    }
    *this = Md5();
    return digest;
}

void Md5::MixBlocks(std::span<const uint8_t> data) {
    for (; data.size() >= kBlockSize; data = data.subspan(kBlockSize)) {
        // Works on copies, since the state from before the block is added back after the last
        // step.
        auto [a, b, c, d] = m_words;
        for (size_t step = 0; step < kSines.size(); ++step) {
            const size_t round = step / kStepsPerRound;
            const uint32_t sum = a + RoundFunction(round, b, c, d) + kSines[step] + MessageWord(data, step);
            a = d;
            d = c;
            c = b;
            // Here b still has its old value, which c has just taken over; the rotated sum is
            // added to it.
            b += std::rotl(sum, kRotations[round][step % 4]);
        }
        m_words = {m_words[0] + a, m_words[1] + b, m_words[2] + c, m_words[3] + d};
    }
}

}  // namespace common
