// The MD5 digest of RFC 1321, in one call or fed piece by piece.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace common {

class Md5 {
public:
    static constexpr size_t kDigestSize = 16;
    static constexpr size_t kBlockSize = 64;
    using Digest = std::array<uint8_t, kDigestSize>;

    static Digest Of(std::span<const uint8_t> data);
    static Digest Of(std::string_view text);

    void Update(std::span<const uint8_t> data);
    // Answers the digest of everything fed so far and starts afresh.
    Digest Final();

    // The bare block step: mixes the whole blocks of `data` into the chaining words, without counting
    // them in the message length. A rest shorter than a block is ignored.
    void MixBlocks(std::span<const uint8_t> data);

private:
    std::array<uint32_t, 4> m_words{0x67452301, 0xEFCDAB89, 0x98BADCFE, 0x10325476};
    uint64_t m_byteCount = 0;
    std::array<uint8_t, kBlockSize> m_waiting{};
};

}  // namespace common
