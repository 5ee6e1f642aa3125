#include "hall/runtime/login/credential_key.h"

#include <openssl/evp.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

#include <cstddef>
#include <memory>

#include "common/atomic_file.h"
#include "common/byte_reader.h"
#include "common/byte_writer.h"
#include "platform/log/log.h"

namespace LxGame {
namespace {

// The signature and the session id close the record.
constexpr size_t kCredentialsOffset = offsetof(_tagAuthRemeberInfo, signature);
constexpr int kCredentialsSize = sizeof(_tagAuthRemeberInfo) - kCredentialsOffset;

}  // namespace

std::optional<CredentialKey> CredentialKey::Load(const std::string& path) {
    std::string unread;
    const auto contents = common::ReadStoredFile(path, unread);
    if (!unread.empty()) platform::LogError("CredentialKey", unread);
    CredentialKey key;
    if (!contents || !common::ByteReader(*contents).CopyTo(key.m_bytes)) return std::nullopt;
    return key;
}

std::optional<CredentialKey> CredentialKey::LoadOrCreate(const std::string& path) {
    if (const auto stored = Load(path)) return stored;
    // A file that merely cannot be read now may still hold a good key.
    if (common::IsKeptUnread(path)) return std::nullopt;

    CredentialKey key;
    if (RAND_bytes(key.m_bytes.data(), static_cast<int>(key.m_bytes.size())) != 1) return std::nullopt;
    if (!common::WriteFileAtomically(path, key.m_bytes, common::FileAccess::OwnerOnly)) return std::nullopt;
    return key;
}

uint32_t CredentialKey::Fingerprint() const {
    std::array<uint8_t, SHA256_DIGEST_LENGTH> digest{};
    SHA256(m_bytes.data(), m_bytes.size(), digest.data());
    return common::ByteReader(digest).U32();
}

bool CredentialKey::Transform(_tagAuthRemeberInfo& record, bool encipher) const {
    std::array<uint8_t, EVP_MAX_IV_LENGTH> tweak{};
    common::ByteWriter(tweak, common::ByteOrder::Little).U32(record.uin);
    uint8_t* credentials = reinterpret_cast<uint8_t*>(&record) + kCredentialsOffset;

    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                  EVP_CIPHER_CTX_free);
    int written = 0;
    return context &&
           EVP_CipherInit_ex(context.get(), EVP_aes_256_xts(), nullptr, m_bytes.data(), tweak.data(), encipher) == 1 &&
           EVP_CipherUpdate(context.get(), credentials, &written, credentials, kCredentialsSize) == 1 &&
           written == kCredentialsSize;
}

}  // namespace LxGame
