// The records that the engine, its businesses and the host pass among themselves. Every text is a byte string.
#pragma once

#include <cstdint>
#include <string>

// Travels as the account-type byte of the SSO head.
enum class AccountKind : int32_t {
    Number = 0,  // an account number, or a name that stands for one
    Framework = 2,
};

struct _tagLumoUin {
    AccountKind kind = AccountKind::Number;
    std::string text;

    bool operator==(const _tagLumoUin&) const = default;
};

// What the SSO packets of a logged-in account carry and are enciphered with.
struct _tagKeyInfo {
    std::string innerTicket;
    std::string outerTicket;
    std::string bodyKey;
    std::string cookie;

    bool operator==(const _tagKeyInfo&) const = default;
};

struct _tagSYSTEM_INFO {
    int32_t appId = 0;
    int32_t secondId = 0;
    std::string deviceId;
};

// What a password login yields. The members are stored in this order.
struct _tagAUTH_DATA {
    std::string account;  // as the security server returns it
    std::string reserved;
    std::string innerTicket;
    std::string ticketBlock;  // enciphered, as received
    std::string keyBlock;     // enciphered, as received
    std::string outerTicket;
    std::string s2;  // the digest of password hash and account number
    std::string bodyKey;
    std::string cookie;
    std::string accountTicket;  // 24 bytes, kept by the account list

    _tagKeyInfo KeyInfo() const { return {innerTicket, outerTicket, bodyKey, cookie}; }
    bool operator==(const _tagAUTH_DATA&) const = default;
};

// The data of a report that asks for a picture code.
struct _tagVerifyCode {
    std::string firstText;
    std::string pictureId;  // sent back with the typed code
    std::string picture;
    int32_t seq = 0;  // of the business that waits for the code
    int32_t verifyValue = 0;
    int32_t requestId = 0;  // of the security header
};
