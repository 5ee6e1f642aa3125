/*
 * Turns a byte stream into messages and messages into frames. On the way in, FrameSize finds where
 * a frame ends, ReadEnvelope splits off the clear head, and Open deciphers the rest once the
 * caller has found the key. Seal goes the other way in one step, building the inner message first
 * because the outer length depends on the cipher's size.
 */
#include "practice/net/packet.h"

#include "common/gbk.h"
#include "common/tea.h"

namespace practice {
namespace {

using common::ByteReader;
using common::ByteWriter;

constexpr uint8_t kEnciphered = 1;
constexpr size_t kLengthSize = 2;  // A length counts itself.
// 10 bytes before the account, 4 for its number, 1 for the flags and 1 for the signature's length,
// with no signature following.
constexpr size_t kOuterHeadSize = 16;
constexpr size_t kBytesBeforeAccount = 10;  // Length, two spare bytes, sequence and dialog id.
constexpr size_t kRoutingBytes = 4;         // Two service codes and the sender's player id.

}  // namespace

std::optional<size_t> FrameSize(common::ByteView stream) {
    ByteReader in(stream);
    // A length below 2 counts as 2, so a complete frame has a size above zero and the stream can
    // move on.
    const size_t size = std::max<size_t>(in.U16(), kLengthSize);
    if (!in.Ok() || size > stream.size()) return std::nullopt;
    return size;
}

std::optional<Envelope> ReadEnvelope(common::ByteView frame) {
    ByteReader in(frame);
    in.Skip(kBytesBeforeAccount);
    Envelope envelope;
    envelope.uin = in.U32();
    const uint8_t flags = in.U8();
    envelope.signature = in.Take(in.U8());
    envelope.cipher = in.TakeRest();
    if (!in.Ok() || !(flags & kEnciphered)) return std::nullopt;
    return envelope;
}

std::optional<Message> Open(const Envelope& envelope, const SessionKey& key) {
    const std::optional<common::Bytes> plain = common::tea::Decrypt(envelope.cipher, key);
    if (!plain) return std::nullopt;

    ByteReader in(*plain);
    Message message;
    message.command = Command{in.U16()};
    message.type = MessageType{in.U16()};
    message.sequence = in.U32();
    in.Skip(kRoutingBytes);
    message.target = in.I16();
    const size_t length = in.U16();
    const common::ByteView body = in.TakeRest();
    // The length must fit exactly: a body of 10 bytes needs a length of 12, and surplus bytes are
    // refused like missing ones.
    if (!in.Ok() || length != kLengthSize + body.size()) return std::nullopt;
    message.body.assign(body.begin(), body.end());
    return message;
}

common::Bytes Seal(const Message& message, uint32_t uin, const SessionKey& key) {
    ByteWriter inner;
    inner.U16(static_cast<uint16_t>(message.command)).U16(static_cast<uint16_t>(message.type)).U32(message.sequence);
    inner.Zeros(kRoutingBytes).I16(message.target);
    inner.U16(static_cast<uint16_t>(kLengthSize + message.body.size())).Put(message.body);
    const common::Bytes cipher = common::tea::Encrypt(inner.View(), key);

    constexpr uint8_t kNoSignature = 0;
    ByteWriter outer;
    outer.U16(static_cast<uint16_t>(kOuterHeadSize + cipher.size())).Zeros(kBytesBeforeAccount - kLengthSize);
    return outer.U32(uin).U8(kEnciphered).U8(kNoSignature).Put(cipher).ToBytes();
}

Body& Body::String(std::string_view utf8) {
    // The length is taken after conversion and, unlike a packet's, does not count itself: two
    // Chinese characters of 2 bytes each in GBK give 4.
    const std::string text = common::gbk::FromUtf8(utf8);
    U16(static_cast<uint16_t>(text.size())).Text(text);
    return *this;
}

}  // namespace practice
