// The records of the account store, and the forms in which the config store keeps them.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "service/transport/records.h"

// An entry of the local account list.
struct _tagSimpleAccount {
    std::string account;
    std::string ticket;
    std::string secondTicket;
    bool mayLogIn = false;      // with its stored tickets
    int64_t lastLoginTime = 0;  // seconds
    int16_t faceId = 0;
    int16_t gender = 0;
    int16_t age = 0;
    std::string nickname;  // UTF-8
    int32_t mainAccountValue = 0;
    std::string mainAccountText;

    bool operator==(const _tagSimpleAccount&) const = default;
};

namespace StoredAccounts {

// An account and the name from which it was resolved.
struct NamePair {
    std::string account;
    std::string name;
};

std::string Encode(const _tagAUTH_DATA& record);
std::string Encode(const _tagSimpleAccount& record);
std::string Encode(const NamePair& pair);

// A field that is empty in the value, or that the value does not hold whole, keeps what the record had.
void Decode(std::string_view value, _tagAUTH_DATA& record);
void Decode(std::string_view value, _tagSimpleAccount& record);
std::optional<NamePair> DecodeNamePair(std::string_view value);

}  // namespace StoredAccounts
