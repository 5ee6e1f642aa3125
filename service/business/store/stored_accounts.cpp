#include "service/business/store/stored_accounts.h"

#include <tuple>

#include "common/byte_reader.h"
#include "common/byte_writer.h"

namespace StoredAccounts {
namespace {

constexpr const char* kNameSeparator = ", ";
constexpr size_t kNameSeparatorSize = 2;

// The stored order of each record's fields, for both directions.
auto AuthFields(auto& r) {
    return std::tie(r.account, r.reserved, r.innerTicket, r.ticketBlock, r.keyBlock, r.outerTicket, r.s2, r.bodyKey,
                    r.cookie, r.accountTicket);
}

auto AccountFields(auto& r) {
    return std::tie(r.account, r.ticket, r.secondTicket, r.mayLogIn, r.lastLoginTime, r.faceId, r.gender, r.age,
                    r.nickname, r.mainAccountValue, r.mainAccountText);
}

void Write(common::ByteWriter& out, const std::string& text) {
    out.U32(text.size()).Text(text);
}

void Write(common::ByteWriter& out, std::integral auto number) {
    out.Write(number);
}

void Read(common::ByteReader& in, std::string& text) {
    const uint32_t length = in.U32();
    if (length > 0 && length <= in.Remaining()) text = in.Text(length);
}

template <std::integral T>
void Read(common::ByteReader& in, T& number) {
    const T value = in.Read<T>();
    if (in.Ok()) number = value;
}

std::string EncodeFields(const auto& fields) {
    common::ByteWriter out;
    std::apply([&](const auto&... field) { (Write(out, field), ...); }, fields);
    return std::string(common::AsText(out.View()));
}

void DecodeFields(std::string_view value, const auto& fields) {
    common::ByteReader in(common::AsBytes(value));
    std::apply([&](auto&... field) { (Read(in, field), ...); }, fields);
}

}  // namespace

std::string Encode(const _tagAUTH_DATA& record) {
    return EncodeFields(AuthFields(record));
}

std::string Encode(const _tagSimpleAccount& record) {
    return EncodeFields(AccountFields(record));
}

std::string Encode(const NamePair& pair) {
    return pair.account + kNameSeparator + pair.name;
}

void Decode(std::string_view value, _tagAUTH_DATA& record) {
    DecodeFields(value, AuthFields(record));
}

void Decode(std::string_view value, _tagSimpleAccount& record) {
    DecodeFields(value, AccountFields(record));
}

// Cut at the first comma or blank: an account holds neither, a name may hold both.
std::optional<NamePair> DecodeNamePair(std::string_view value) {
    const size_t cut = value.find_first_of(kNameSeparator);
    if (cut == 0 || cut == std::string_view::npos || cut + kNameSeparatorSize > value.size()) return std::nullopt;
    return NamePair{std::string(value.substr(0, cut)), std::string(value.substr(cut + kNameSeparatorSize))};
}

}  // namespace StoredAccounts
