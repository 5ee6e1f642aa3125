/*
 * Reads the account number from a login signature and derives the session key from the secret and
 * the whole signature.
 */
#include "practice/accounts/session_key.h"

#include <openssl/sha.h>

#include "common/byte_reader.h"
#include "common/byte_writer.h"

namespace practice {

uint32_t AccountOf(common::ByteView signature) {
    return common::ByteReader(signature).U32();
}

SessionKey DeriveSessionKey(std::string_view secret, common::ByteView signature) {
    // The order counts: with the signature before the secret, the hash would give a different key.
    const common::Bytes material = common::ByteWriter().Text(secret).Put(signature).ToBytes();
    uint8_t digest[SHA256_DIGEST_LENGTH];
    SHA256(material.data(), material.size(), digest);

    SessionKey key;
    std::copy_n(digest, key.size(), key.begin());
    return key;
}

}  // namespace practice
