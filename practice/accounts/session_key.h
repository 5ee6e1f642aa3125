// What a login signature tells the servers. The host's account service issues it, and knows the same secret.
#pragma once

#include <array>

#include "common/bytes.h"

namespace practice {

using SessionKey = std::array<uint8_t, 16>;

// A signature begins with its account number; 0 when it is too short.
uint32_t AccountOf(common::ByteView signature);

// The first half of the SHA-256 of the secret and the signature.
SessionKey DeriveSessionKey(std::string_view secret, common::ByteView signature);

}  // namespace practice
