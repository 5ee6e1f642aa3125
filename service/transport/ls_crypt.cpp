#include "service/transport/ls_crypt.h"

#include "common/byte_reader.h"
#include "common/byte_writer.h"
#include "service/transport/zep_utility.h"

LSCrypt::LSCrypt(common::ByteView key, uint8_t encryptMode, uint8_t decryptMode)
    : m_encryptMode(encryptMode), m_decryptMode(decryptMode) {
    std::copy_n(key.begin(), std::min(key.size(), kKeySize), m_key.begin());
}

void LSCrypt::SetArith(uint8_t encryptMode, uint8_t decryptMode) {
    m_encryptMode = encryptMode;
    m_decryptMode = decryptMode;
}

void LSCrypt::SetKey(common::ByteView key) {
    if (key.size() == kKeySize) std::ranges::copy(key, m_key.begin());
}

size_t LSCrypt::FindEncryptSize(size_t plainLength) const {
    return m_encryptMode == kChainedTea || m_encryptMode == kIdle ? common::tea::CipherSize(plainLength) : 0;
}

std::optional<size_t> LSCrypt::Encrypt(common::ByteView in, std::span<uint8_t> out) const {
    if (m_encryptMode != kChainedTea || out.size() < FindEncryptSize(in.size())) return std::nullopt;
    return common::tea::Encrypt(in, m_key, out);
}

std::optional<size_t> LSCrypt::Decrypt(common::ByteView in, std::span<uint8_t> out) const {
    if (m_decryptMode != kChainedTea) return std::nullopt;
    return common::tea::Decrypt(in, m_key, out);
}

std::string LSCrypt::Encipher(std::string_view plain, std::string_view key) {
    const LSCrypt crypt(common::AsBytes(key), kChainedTea, kChainedTea);
    return ZepUtility::ToText(common::tea::Encrypt(common::AsBytes(plain), crypt.m_key));
}

std::optional<std::string> LSCrypt::Decipher(std::string_view cipher, std::string_view key) {
    const LSCrypt crypt(common::AsBytes(key), kChainedTea, kChainedTea);
    const std::optional<common::Bytes> plain = common::tea::Decrypt(common::AsBytes(cipher), crypt.m_key);
    if (!plain) return std::nullopt;
    return ZepUtility::ToText(*plain);
}

void LSCrypt::TeaEncryptECB(common::tea::Block in, common::tea::Key key, Block out) {
    common::tea::EncryptBlock(in, key, out);
}

void LSCrypt::TeaDecryptECB(common::tea::Block in, common::tea::Key key, Block out) {
    common::tea::DecryptBlock(in, key, out);
}

std::string LSCrypt::Md5Hash(std::string_view data) {
    return ZepUtility::ToText(common::Md5::Of(data));
}

void LSCrypt::SetLong(std::span<uint8_t, 4> out, int32_t value) {
    common::ByteWriter(out).I32(value);
}

void LSCrypt::SetShort(std::span<uint8_t, 2> out, int16_t value) {
    common::ByteWriter(out).I16(value);
}

int32_t LSCrypt::GetLong(std::span<const uint8_t, 4> in) {
    return common::ByteReader(in).I32();
}

int16_t LSCrypt::GetShort(std::span<const uint8_t, 2> in) {
    return common::ByteReader(in).I16();
}
