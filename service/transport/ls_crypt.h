// The service stack's face of the chained TEA cipher and of MD5.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "common/bytes.h"
#include "common/md5.h"
#include "common/tea.h"

class LSCrypt {
public:
    static constexpr size_t kKeySize = common::tea::kKeySize;
    // The only scheme that is carried out. The idle one answers sizes and enciphers nothing.
    static constexpr uint8_t kChainedTea = 0;
    static constexpr uint8_t kIdle = 1;

    using tagMD5State = common::Md5;
    using Digest = common::Md5::Digest;
    using Block = std::span<uint8_t, common::tea::kBlockSize>;

    LSCrypt() = default;
    // Takes the first 16 bytes of the key; a shorter one is filled with zeros.
    LSCrypt(common::ByteView key, uint8_t encryptMode, uint8_t decryptMode);

    void SetArith(uint8_t encryptMode, uint8_t decryptMode);
    // A key of any length but 16 changes nothing.
    void SetKey(common::ByteView key);

    size_t FindEncryptSize(size_t plainLength) const;
    // Both answer the bytes written to `out`, or nothing on failure.
    std::optional<size_t> Encrypt(common::ByteView in, std::span<uint8_t> out) const;
    std::optional<size_t> Decrypt(common::ByteView in, std::span<uint8_t> out) const;

    // One byte string under one key, which is taken as the constructor takes it.
    static std::string Encipher(std::string_view plain, std::string_view key);
    static std::optional<std::string> Decipher(std::string_view cipher, std::string_view key);

    static void TeaEncryptECB(common::tea::Block in, common::tea::Key key, Block out);
    static void TeaDecryptECB(common::tea::Block in, common::tea::Key key, Block out);

    // The 16 bytes of the digest.
    static std::string Md5Hash(std::string_view data);
    static void MD5_Init(tagMD5State& state) { state = {}; }
    static void MD5_Update(tagMD5State& state, common::ByteView data) { state.Update(data); }
    static Digest MD5_Final(tagMD5State& state) { return state.Final(); }
    static void md5_block(tagMD5State& state, common::ByteView blocks) { state.MixBlocks(blocks); }

    // Big-endian.
    static void SetLong(std::span<uint8_t, 4> out, int32_t value);
    static void SetShort(std::span<uint8_t, 2> out, int16_t value);
    static int32_t GetLong(std::span<const uint8_t, 4> in);
    static int16_t GetShort(std::span<const uint8_t, 2> in);

private:
    std::array<uint8_t, kKeySize> m_key{};
    uint8_t m_encryptMode = kIdle;
    uint8_t m_decryptMode = kChainedTea;
};
