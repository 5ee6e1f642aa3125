#include "tests/support/access/access_frames.h"

#include <gtest/gtest.h>

#include "common/byte_reader.h"
#include "common/byte_writer.h"
#include "common/tea.h"

namespace test {
namespace {

using common::AsBytes;
using common::AsText;
using V = WireValue;

constexpr std::string_view kBuiltInKey = "\x5e\x8b\x13\xc7\xa2\xf0\x96\x4d\x7b\x1c\xe3\xa8\x5f\x20\x9d\x64";
constexpr size_t kLengthSize = 4;
constexpr size_t kReservedSize = 12;
constexpr int kVersion = 2;

// Behind a length that counts itself.
std::string Counted(std::string_view bytes) {
    return std::string(AsText(common::ByteWriter().U32(kLengthSize + bytes.size()).Text(bytes).View()));
}

std::string ReadCounted(common::ByteReader& in) {
    return in.Text(in.U32() - kLengthSize);
}

bool ReadInnerHead(std::string_view body, AccessRequest& request) {
    common::ByteReader in(AsBytes(body));
    const uint32_t headLength = in.U32();
    request.seq = in.I32();
    request.appId = in.I32();
    request.secondId = in.I32();
    if (in.Text(kReservedSize) != std::string(kReservedSize, '\0')) return false;
    request.innerTicket = ReadCounted(in);
    request.command = ReadCounted(in);
    request.cookie = ReadCounted(in);
    request.deviceId = ReadCounted(in);
    if (in.Position() != headLength) return false;
    request.payload = in.Text(in.Remaining());
    return in.Ok();
}

std::string EncodePacket(const AccessAttributes& attributes) {
    std::vector<V> byName;
    for (const auto& [name, attribute] : attributes) {
        byName.push_back(V::Text(name));
        byName.push_back(V::Map({V::Text(attribute.type), V::Blob(EncodeFields({{0, attribute.value}}))}));
    }
    return Counted(EncodeFields({{1, V::Number(kVersion)},
                                 {2, V::Number(0)},
                                 {3, V::Number(0)},
                                 {4, V::Number(0)},
                                 {5, V::Text("")},
                                 {6, V::Text("")},
                                 {7, V::Blob(EncodeFields({{0, V::Map(byName)}}))},
                                 {8, V::Number(0)},
                                 {9, V::Map({})},
                                 {10, V::Map({})}}));
}

}  // namespace

const WireValue& AccessRequest::operator[](const std::string& name) const {
    static const WireValue kAbsent;
    const auto found = attributes.find(name);
    return found == attributes.end() ? kAbsent : found->second.value;
}

void AccessReply::Put(const std::string& module, const std::string& name, WireValue::Fields fields) {
    attributes[name] = {.type = module + "." + name, .value = V::Struct(std::move(fields))};
}

std::string Encipher(std::string_view plain, std::string_view key) {
    return std::string(AsText(common::tea::Encrypt(AsBytes(plain), common::tea::Key(AsBytes(key)))));
}

std::optional<std::string> Decipher(std::string_view cipher, std::string_view key) {
    const auto plain = common::tea::Decrypt(AsBytes(cipher), common::tea::Key(AsBytes(key)));
    if (!plain) return std::nullopt;
    return std::string(AsText(*plain));
}

std::optional<AccessRequest> DecodeRequestFrame(std::string_view frame, std::string_view accountKey) {
    common::ByteReader in(AsBytes(frame));
    if (in.U32() != frame.size() || in.I32() != kVersion) return std::nullopt;
    AccessRequest request;
    request.cipher = in.U8();
    request.outerTicket = ReadCounted(in);
    request.accountKind = in.U8();
    request.account = ReadCounted(in);
    std::optional<std::string> body = in.Text(in.Remaining());
    if (request.cipher != kPlainBody) {
        body = Decipher(*body, request.cipher == kBuiltInKeyBody ? kBuiltInKey : accountKey);
    }
    if (!in.Ok() || !body || !ReadInnerHead(*body, request)) return std::nullopt;
    return request;
}

void DecodeRequestPacket(AccessRequest& request) {
    common::ByteReader in(AsBytes(request.payload));
    const V packet = V::Struct(DecodeFields(ReadCounted(in)));
    EXPECT_TRUE(in.Ok() && in.Remaining() == 0) << "the packet's length is wrong";
    EXPECT_EQ(packet[1].number, kVersion);
    request.servant = packet[5].bytes;
    request.function = packet[6].bytes;
    const std::vector<V> byName = DecodeFields(packet[7].bytes)[0].items;
    for (size_t i = 0; i + 1 < byName.size(); i += 2) {
        const std::vector<V>& byType = byName[i + 1].items;
        ASSERT_EQ(byType.size(), 2u) << byName[i].bytes << " is not of exactly one type";
        request.attributes[byName[i].bytes] = {byType[0].bytes, DecodeFields(byType[1].bytes)[0], byType[1].bytes};
    }
}

std::string EncodeReplyFrame(const AccessReply& reply, std::string_view accountKey) {
    const std::string errorText = reply.ssoResult == 0 ? "" : "refused";
    common::ByteWriter head;
    head.I32(reply.seq).I32(reply.ssoResult).Text(Counted(errorText)).Text(Counted(reply.command)).Text(Counted(""));
    std::string body = Counted(AsText(head.View())) + reply.payload.value_or(EncodePacket(reply.attributes));
    if (reply.cipher != kPlainBody) body = Encipher(body, reply.cipher == kBuiltInKeyBody ? kBuiltInKey : accountKey);

    common::ByteWriter frame;
    frame.I32(kVersion).U8(reply.cipher).U8(0).Text(Counted(reply.account)).Text(body);
    return Counted(AsText(frame.View()));
}

}  // namespace test
