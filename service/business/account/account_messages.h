// The records of the account server.
#pragma once

#include <string>
#include <vector>

#include "common/bytes.h"
#include "service/transport/kiv/kiv_format.h"

namespace SecurityAccountServer {

enum class Command { Register = 3, Search = 8 };

struct RequestHeader {
    static constexpr const char* kTypeName = "SecurityAccountServer.RequestHeader";
    int32_t version = 1;
    int32_t command = 0;
    int32_t businessId = 0;
    int32_t reserved3 = 0;
    std::string account;
    int32_t appId = 0;
    std::string reserved6;
    std::string fixed7 = "1";
    std::string reserved8;

    static void Fields(auto& self, auto field) {
        field(0, self.version);
        field(1, self.command);
        field(2, self.businessId);
        field(3, self.reserved3);
        field(4, self.account);
        field(5, self.appId);
        field(6, self.reserved6);
        field(7, self.fixed7);
        field(8, self.reserved8);
    }
};

struct RespondHeader {
    static constexpr const char* kTypeName = "SecurityAccountServer.RespondHeader";
    int32_t reserved0 = 0;
    int32_t reserved1 = 0;
    int32_t reserved2 = 0;
    std::string reserved3;
    int32_t reserved4 = 0;
    int32_t result = 0;
    std::string reserved6;

    static void Fields(auto& self, auto field) {
        field(0, self.reserved0);
        field(1, self.reserved1);
        field(2, self.reserved2);
        field(3, self.reserved3);
        field(4, self.reserved4);
        field(5, self.result);
        field(6, self.reserved6);
    }
};

struct AccountInfo {
    std::string firstText;
    std::string secondText;
    common::Bytes thirdText;
    uint32_t number = 0;

    static void Fields(auto& self, auto field) {
        field(0, self.firstText);
        field(1, self.secondText);
        field(2, self.thirdText);
        field(3, self.number);
    }
};

struct RequestRegAccount {
    static constexpr const char* kTypeName = "SecurityAccountServer.RequestRegAccount";
    int32_t fixed0 = 1;
    int32_t fixed1 = 1;
    int32_t reserved2 = 0;
    common::Bytes password;  // enciphered
    common::Bytes passwordAgain;
    common::Bytes fixed5 = {'0'};

    static void Fields(auto& self, auto field) {
        field(0, self.fixed0);
        field(1, self.fixed1);
        field(2, self.reserved2);
        field(3, self.password);
        field(4, self.passwordAgain);
        field(5, self.fixed5);
    }
};

struct RespondRegAccount {
    static constexpr const char* kTypeName = "SecurityAccountServer.RespondRegAccount";
    common::Bytes reserved0;
    std::string reserved1;
    std::string reserved2;
    common::Bytes lastText;
    AccountInfo account;

    static void Fields(auto& self, auto field) {
        field(0, self.reserved0);
        field(1, self.reserved1);
        field(2, self.reserved2);
        field(3, self.lastText);
        field(4, self.account);
    }
};

struct RequestSearchAccount {
    static constexpr const char* kTypeName = "SecurityAccountServer.RequestSearchAccount";
    uint32_t firstNumber = 0;
    uint32_t secondNumber = 0;
    std::string text;

    static void Fields(auto& self, auto field) {
        field(0, self.firstNumber);
        field(1, self.secondNumber);
        field(2, self.text);
    }
};

struct RespondSearchAccount {
    static constexpr const char* kTypeName = "SecurityAccountServer.RespondSearchAccount";
    uint32_t firstNumber = 0;
    uint32_t secondNumber = 0;
    std::vector<AccountInfo> accounts;

    static void Fields(auto& self, auto field) {
        field(0, self.firstNumber);
        field(1, self.secondNumber);
        field(2, self.accounts);
    }
};

}  // namespace SecurityAccountServer
