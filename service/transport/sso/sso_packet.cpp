#include "service/transport/sso/sso_packet.h"

#include "common/byte_reader.h"
#include "common/byte_writer.h"
#include "common/numbers.h"
#include "common/settings.h"
#include "service/transport/ls_crypt.h"
#include "service/transport/zep_utility.h"

namespace {

constexpr int32_t kRequestHeadVersion = 2;
constexpr size_t kReservedSize = 12;
constexpr size_t kInnerHeadFixedSize = 44;

// A text behind a length that counts itself.
void WriteSized(common::ByteWriter& writer, std::string_view text) {
    writer.U32(static_cast<uint32_t>(kSsoLengthSize + text.size())).Text(text);
}

std::string Sized(std::string_view text) {
    common::ByteWriter writer;
    WriteSized(writer, text);
    return ZepUtility::ToText(writer.View());
}

std::string ReadSized(common::ByteReader& reader) {
    const uint32_t length = reader.U32();
    return length > kSsoLengthSize ? reader.Text(length - kSsoLengthSize) : std::string();
}

std::string BuiltInKey() {
    const std::string_view digits = common::GetSettings().accessBodyKey;
    common::Bytes key(digits.size() / 2);
    for (size_t i = 0; i < key.size(); ++i) {
        key[i] = common::ParseNumber<uint8_t>(digits.substr(2 * i, 2), 16).value_or(0);
    }
    return ZepUtility::ToText(key);
}

std::optional<std::string> OpenReplyBody(std::string_view body, SsoEncType type, std::string_view bodyKey) {
    switch (type) {
        case SsoEncType::Plain:
        case SsoEncType::PlainReply: return std::string(body);
        case SsoEncType::AccountKey: return bodyKey.empty() ? std::nullopt : LSCrypt::Decipher(body, bodyKey);
        case SsoEncType::BuiltInKey: return LSCrypt::Decipher(body, BuiltInKey());
    }
    return std::nullopt;
}

}  // namespace

void CSSOHead::init(const _tagLumoUin& account, const std::string& ticket, SsoEncType encType) {
    this->account = account;
    this->ticket = ticket;
    this->encType = encType;
}

std::string CSSOHead::serialize() const {
    common::ByteWriter writer;
    writer.I32(kRequestHeadVersion).U8(static_cast<uint8_t>(encType));
    WriteSized(writer, ticket);
    writer.U8(static_cast<uint8_t>(account.kind));
    WriteSized(writer, account.text);
    return ZepUtility::ToText(writer.View());
}

std::optional<size_t> CSSOHead::deSerialize(std::string_view bytes) {
    common::ByteReader reader(common::AsBytes(bytes));
    version = reader.I32();
    encType = static_cast<SsoEncType>(reader.U8());
    account.kind = static_cast<AccountKind>(reader.U8());
    account.text = ReadSized(reader);
    return reader.Ok() ? std::optional(reader.Position()) : std::nullopt;
}

void CSSOReqHead::init(int32_t seq, int32_t appId, int32_t secondId, const std::string& innerTicket,
                       const std::string& serviceCmd, const std::string& cookie, const std::string& deviceId) {
    this->seq = seq;
    this->appId = appId;
    this->secondId = secondId;
    this->innerTicket = innerTicket;
    this->serviceCmd = serviceCmd;
    this->cookie = cookie;
    this->deviceId = deviceId;
}

size_t CSSOReqHead::Length() const {
    return kInnerHeadFixedSize + innerTicket.size() + serviceCmd.size() + cookie.size() + deviceId.size();
}

std::string CSSOReqHead::serialize() const {
    common::ByteWriter writer;
    writer.U32(static_cast<uint32_t>(Length())).I32(seq).I32(appId).I32(secondId).Zeros(kReservedSize);
    for (const std::string* text : {&innerTicket, &serviceCmd, &cookie, &deviceId}) WriteSized(writer, *text);
    return ZepUtility::ToText(writer.View());
}

// The payload follows the cookie, whatever the head's own length says.
std::optional<size_t> CSSOReqHead::deSerialize(std::string_view bytes) {
    common::ByteReader reader(common::AsBytes(bytes));
    if (reader.U32() > bytes.size()) reader.Fail();
    seq = reader.I32();
    result = reader.I32();
    errorText = ReadSized(reader);
    serviceCmd = ReadSized(reader);
    cookie = ReadSized(reader);
    return reader.Ok() ? std::optional(reader.Position()) : std::nullopt;
}

void CSSOData::init(const _tagSsoInfo& info) {
    outer.init(info.account, info.keyInfo.outerTicket, info.encType);
    inner.init(info.seq, info.systemInfo.appId, info.systemInfo.secondId, info.keyInfo.innerTicket, info.serviceCmd,
               info.keyInfo.cookie, info.systemInfo.deviceId);
    payload = info.body;
}

std::string CSSOData::serialize(std::string_view bodyKey) {
    std::string body = inner.serialize() + (payload.empty() ? Sized("") : payload);
    if (outer.encType != SsoEncType::Plain) {
        if (bodyKey.empty()) outer.encType = SsoEncType::BuiltInKey;
        body = LSCrypt::Encipher(body, outer.encType == SsoEncType::BuiltInKey ? BuiltInKey() : std::string(bodyKey));
    }
    return Sized(outer.serialize() + body);
}

bool CSSOData::deSerialize(std::string_view frame, size_t headLength, std::string_view bodyKey) {
    common::ByteReader reader(common::AsBytes(frame));
    if (reader.U32() < frame.size() || !reader.Skip(headLength)) return false;

    const std::optional<std::string> body = OpenReplyBody(common::AsText(reader.TakeRest()), outer.encType, bodyKey);
    if (!body) return false;
    const std::optional<size_t> innerLength = inner.deSerialize(*body);
    if (!innerLength) return false;
    payload = body->substr(*innerLength);
    return true;
}
