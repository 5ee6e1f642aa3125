#include "hall/transport/packet/outer_packet.h"

#include "common/byte_reader.h"
#include "common/byte_writer.h"
#include "hall/transport/packet/base_protocol_handler.h"

namespace LxGame {
namespace {

constexpr size_t kHeadLength = 16;   // without the signature
constexpr size_t kFlagsOffset = 14;  // a receiver has no use for the fields before

}  // namespace

std::span<const uint8_t> EncodeOuterPacket(const OuterHead& head, std::span<const uint8_t> body, common::tea::Key key,
                                           std::span<uint8_t> out) {
    const bool enciphered = head.flags & kSendEnciphered;
    const size_t total =
        kHeadLength + head.signature.size() + (enciphered ? common::tea::CipherSize(body.size()) : body.size());
    if (total > out.size() || head.signature.size() > kMaxSignatureLength) return {};

    common::ByteWriter writer(out);
    writer.U16(total).U16(0).U32(head.sequence).I16(head.dialogId).U32(head.uin).U8(head.flags);
    writer.U8(head.signature.size()).Put(head.signature);
    if (enciphered) {
        common::tea::Encrypt(body, key, out.subspan(writer.Size()));
    } else {
        writer.Put(body);
    }
    return out.first(total);
}

std::optional<std::vector<uint8_t>> DecodeOuterPacket(std::span<const uint8_t> packet, common::tea::Key key) {
    common::ByteReader reader(packet);
    reader.Skip(kFlagsOffset);
    const uint8_t flags = reader.U8();
    reader.Skip(reader.U8());
    const common::ByteView body = reader.TakeRest();
    if (!reader.Ok()) return std::nullopt;
    if (flags & kSendEnciphered) return common::tea::Decrypt(body, key);
    return std::vector(body.begin(), body.end());
}

}  // namespace LxGame
