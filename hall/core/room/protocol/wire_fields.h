// The compound fields of the main server's messages. Whatever exceeds a cap is read and discarded, so that the fields
// behind it stay in place.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "hall/core/room/protocol/main_svr_protocol.h"
#include "hall/transport/packet/decode_helper.h"
#include "hall/transport/packet/encode_helper.h"

namespace LxGame {

inline bool HasMore(const IDecodeHelper& body) {
    return !body.GetRest().empty();
}

// The result that opens an answer. An answer without one is a failure, not a success.
inline int16_t ReadResult(IDecodeHelper& body) {
    int16_t result = kMainSvrNoAnswer;
    body.Decode(result);
    return result;
}

// A signed 16-bit count or length; a negative one counts as 0.
inline size_t ReadWireCount(IDecodeHelper& body) {
    return body.ReadCount<int16_t>(INT16_MAX);
}

// The next `length` bytes. When fewer remain the answer is empty and the body is used up.
inline std::span<const uint8_t> TakeBytes(IDecodeHelper& body, size_t length) {
    const std::span<const uint8_t> rest = body.GetRest();
    body.Skip(std::min(length, rest.size()));
    return length <= rest.size() ? rest.first(length) : std::span<const uint8_t>{};
}

inline std::span<const uint8_t> AtMost(std::span<const uint8_t> bytes, size_t cap) {
    return bytes.first(std::min(bytes.size(), cap));
}

// A 16-bit length and that many bytes.
inline std::vector<uint8_t> ReadCountedBytes(IDecodeHelper& body, size_t cap) {
    const std::span<const uint8_t> kept = AtMost(TakeBytes(body, ReadWireCount(body)), cap);
    return {kept.begin(), kept.end()};
}

inline void WriteCountedBytes(IEncodeHelper& request, std::span<const uint8_t> bytes, size_t cap) {
    const std::span<const uint8_t> sent = AtMost(bytes, cap);
    request.Encode(static_cast<int16_t>(sent.size()), sent);
}

template <class Number>
Number ReadNumber(IDecodeHelper& body) {
    return body.Read<Number>();
}

template <class Number, size_t Count>
std::array<Number, Count> ReadNumbers(IDecodeHelper& body) {
    std::array<Number, Count> numbers{};
    for (Number& number : numbers) body.Decode(number);
    return numbers;
}

// Reads `count` items with `readItem(body)` and keeps the first `cap`. Items beyond a short body are empty.
template <class ReadItem>
auto ReadItems(IDecodeHelper& body, size_t count, size_t cap, ReadItem readItem) {
    std::vector<decltype(readItem(body))> items;
    while (items.size() < std::min(count, cap)) items.push_back(readItem(body));
    for (size_t read = items.size(); read < count && HasMore(body); ++read) readItem(body);
    return items;
}

// The same behind a 16-bit count.
template <class ReadItem>
auto ReadList(IDecodeHelper& body, size_t cap, ReadItem readItem) {
    return ReadItems(body, ReadWireCount(body), cap, readItem);
}

}  // namespace LxGame
