// The login driver's cipher, digests and byte-order helpers. The algorithms are those of the service stack.
#pragma once

#include <algorithm>

#include "service/transport/ls_crypt.h"

namespace ornith {

// Big-endian.
void WORD_hton(std::span<uint8_t, 2> out, uint16_t value);
void DWORD_hton(std::span<uint8_t, 4> out, uint32_t value);
uint16_t WORD_ntoh(std::span<const uint8_t, 2> in);
uint32_t DWORD_ntoh(std::span<const uint8_t, 4> in);

using tagMD5State = LSCrypt::tagMD5State;
inline constexpr auto& TeaEncryptECB = LSCrypt::TeaEncryptECB;
inline constexpr auto& TeaDecryptECB = LSCrypt::TeaDecryptECB;

// Unlike its base, it enciphers from the start.
class CCrypt : public LSCrypt {
public:
    using LSCrypt::LSCrypt;
    CCrypt() { SetArith(kChainedTea, kChainedTea); }

    // CRC-32/BZIP2, which takes the most significant bit first and is not the CRC of ZIP files.
    static uint32_t CRC32Hash(common::ByteView data);

    static constexpr auto& _4UINT8sEncryptAFrame = common::tea::EncryptFrame;
    static constexpr auto& _4UINT8sDecryptAFrame = common::tea::DecryptFrame;
};

class ZepCMD5 {
public:
    static void Init(tagMD5State& context) { LSCrypt::MD5_Init(context); }
    static void Update(tagMD5State& context, common::ByteView data) { context.Update(data); }
    static LSCrypt::Digest Final(tagMD5State& context) { return context.Final(); }
    // The digest of `data` repeated so many times.
    static LSCrypt::Digest MessageDigest(common::ByteView data, int times);

    static void memcpy(uint8_t* to, const uint8_t* from, size_t count) { std::copy_n(from, count, to); }
    static void memset(uint8_t* to, uint8_t value, size_t count) { std::fill_n(to, count, value); }
};

}  // namespace ornith
