// The records that all requests to the security server and its replies share.
#pragma once

#include <string>
#include <vector>

#include "common/bytes.h"
#include "service/transport/kiv/kiv_format.h"

namespace Security {

enum class Command {
    SendVerifyCode = 1,
    RefreshVerifyPic = 2,
    QuilletExchange = 8,
    ExchangeToken = 9,
    NameExchange = 13,
    Login = 14,
    ZepExchange = 19,
};

struct RequestHeader {
    static constexpr const char* kTypeName = "Security.RequestHeader";
    int32_t version = 1;
    int32_t command = 0;
    int32_t requestId = 0;
    int32_t verifyValue = 0;
    std::string account;
    int32_t appId = 0;
    std::string reserved6;
    std::string reserved7;
    int32_t reserved8 = 0;

    static void Fields(auto& self, auto field) {
        field(0, self.version);
        field(1, self.command);
        field(2, self.requestId);
        field(3, self.verifyValue);
        field(4, self.account);
        field(5, self.appId);
        field(6, self.reserved6);
        field(7, self.reserved7);
        field(8, self.reserved8);
    }
};

struct RespondHeader {
    static constexpr const char* kTypeName = "Security.RespondHeader";
    int32_t version = 0;
    int32_t command = 0;
    int32_t requestId = 0;
    std::string account;
    int32_t verifyValue = 0;
    int32_t result = 0;
    common::Bytes ticketBlock;  // of a login, enciphered
    common::Bytes keyBlock;     // of a login, enciphered
    int32_t reserved8 = 0;
    int32_t reserved9 = 0;

    static void Fields(auto& self, auto field) {
        field(0, self.version);
        field(1, self.command);
        field(2, self.requestId);
        field(3, self.account);
        field(4, self.verifyValue);
        field(5, self.result);
        field(6, self.ticketBlock);
        field(7, self.keyBlock);
        field(8, self.reserved8);
        field(9, self.reserved9, vodZEP::kOptional);
    }
};

struct RequestCustomSig {
    static constexpr const char* kTypeName = "Security.RequestCustomSig";
    uint32_t firstNumber = 0;
    uint32_t secondNumber = 0;
    common::Bytes request;

    static void Fields(auto& self, auto field) {
        field(0, self.firstNumber);
        field(1, self.secondNumber);
        field(2, self.request);
    }
};

// The applications whose tickets a token exchange asks for.
struct AppidList {
    static constexpr const char* kTypeName = "Security.AppidList";
    int32_t reserved0 = 0;
    std::vector<uint32_t> appIds;

    static void Fields(auto& self, auto field) {
        field(0, self.reserved0);
        field(1, self.appIds);
    }
};

struct CustomSigContent {
    uint32_t type = 0;
    int16_t reserved1 = 0;
    uint32_t reserved2 = 0;
    common::Bytes signature;

    static void Fields(auto& self, auto field) {
        field(0, self.type);
        field(1, self.reserved1);
        field(2, self.reserved2);
        field(3, self.signature);
    }
};

struct RespondCustomSig {
    static constexpr const char* kTypeName = "Security.RespondCustomSig";
    uint32_t value1 = 0;
    uint32_t value2 = 0;
    std::vector<CustomSigContent> signatures;
    common::Bytes data;

    static void Fields(auto& self, auto field) {
        field(0, self.value1);
        field(1, self.value2);
        field(2, self.signatures);
        field(3, self.data);
    }
};

}  // namespace Security
