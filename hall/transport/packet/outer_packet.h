// The outer packet: total length, two zero bytes, sequence, dialog id, account number, flags, the login signature
// behind its length, and the body, which the flags may call enciphered.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "common/tea.h"

namespace LxGame {

inline constexpr size_t kMaxSignatureLength = 255;

struct OuterHead {
    uint32_t sequence = 0;
    int16_t dialogId = 0;
    uint32_t uin = 0;
    uint8_t flags = 0;
    std::span<const uint8_t> signature{};
};

// Builds the packet in `out` and answers it; empty when it does not fit.
std::span<const uint8_t> EncodeOuterPacket(const OuterHead& head, std::span<const uint8_t> body, common::tea::Key key,
                                           std::span<uint8_t> out);

// The plain body of one whole packet; nothing when the head is cut short or the body does not decipher.
std::optional<std::vector<uint8_t>> DecodeOuterPacket(std::span<const uint8_t> packet, common::tea::Key key);

}  // namespace LxGame
