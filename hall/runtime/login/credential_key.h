// The key of this installation, which protects the credentials of the remembered accounts on disk.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "hall/api/login/remembered_accounts.h"

namespace LxGame {

// The cipher is AES-256-XTS with the account number as its tweak: it keeps a record's size and needs no stored nonce.
class CredentialKey {
public:
    static std::optional<CredentialKey> Load(const std::string& path);
    // Draws a new key, readable by its owner only, when the file is missing or holds no key.
    static std::optional<CredentialKey> LoadOrCreate(const std::string& path);

    // Tells one key from another without giving either away.
    uint32_t Fingerprint() const;

    // Enciphers or deciphers the record's signature and session id in place.
    [[nodiscard]] bool Seal(_tagAuthRemeberInfo& record) const { return Transform(record, true); }
    [[nodiscard]] bool Unseal(_tagAuthRemeberInfo& record) const { return Transform(record, false); }

private:
    bool Transform(_tagAuthRemeberInfo& record, bool encipher) const;

    std::array<uint8_t, 64> m_bytes{};
};

}  // namespace LxGame
