// The message inside a packet: a 14-byte head, a 16-bit body length that counts itself, and the command's fields.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

#include "hall/transport/packet/decode_helper.h"
#include "hall/transport/packet/encode_helper.h"

struct _tagMsgHead {
    int16_t command = 0;
    int16_t type = 0;
    uint32_t sequence = 0;
    uint8_t firstByte = 0;
    uint8_t secondByte = 0;  // the service or the kind of target
    int16_t firstWord = 0;   // the sender's player id, or -1
    int16_t secondWord = 0;  // the target's id, or -1
};

namespace LxGame {

inline constexpr size_t kMessageHeadLength = 14;

// Both answer the number of bytes they moved. A field that cannot be read keeps its value.
size_t EncodeMessageHeader(IEncodeHelper& encoder, const _tagMsgHead& head);
size_t DecodeMessageHeader(IDecodeHelper& decoder, _tagMsgHead& head);

// Fills in the body length of the message that `encoder` holds.
void EncodeBodyLength(IEncodeHelper& encoder);
// Reads the body length behind the head and answers the body, held to the bytes left; the decoder stays at its first
// byte. Nothing, with an error in the log, for a length greater than the whole message.
std::optional<std::span<const uint8_t>> DecodeBodyLength(IDecodeHelper& decoder);

}  // namespace LxGame
