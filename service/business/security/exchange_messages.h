// The records of the account exchanges. The account itself and its number travel in the headers.
#pragma once

#include <string>

#include "common/bytes.h"
#include "service/transport/kiv/kiv_format.h"

namespace Security {

struct RequestNameExchangeUin {
    static constexpr const char* kTypeName = "Security.RequestNameExchangeUin";
    int32_t fixed0 = 1;
    int32_t fixed1 = 1;
    common::Bytes reserved2;

    static void Fields(auto& self, auto field) {
        field(0, self.fixed0);
        field(1, self.fixed1);
        field(2, self.reserved2);
    }
};

struct ResponseNameExchangeUin {
    static constexpr const char* kTypeName = "Security.ResponseNameExchangeUin";
    common::Bytes picture;
    std::string firstText;
    std::string pictureId;
    common::Bytes reserved3;
    common::Bytes exchangeData;

    static void Fields(auto& self, auto field) {
        field(0, self.picture);
        field(1, self.firstText);
        field(2, self.pictureId);
        field(3, self.reserved3);
        field(4, self.exchangeData, vodZEP::kOptional);
    }
};

struct QlExchangeUinPara {
    static constexpr const char* kTypeName = "Security.QlExchangeUinPara";
    int32_t reserved0 = 0;

    static void Fields(auto& self, auto field) { field(0, self.reserved0); }
};

struct RequestZepAccountExchangeUin {
    static constexpr const char* kTypeName = "Security.RequestZepAccountExchangeUin";
    int32_t fixed0 = 1;
    int32_t fixed1 = 1;
    common::Bytes reserved2;

    static void Fields(auto& self, auto field) {
        field(0, self.fixed0);
        field(1, self.fixed1);
        field(2, self.reserved2);
    }
};

struct ResponseZepAccountExchangeUin {
    static constexpr const char* kTypeName = "Security.ResponseZepAccountExchangeUin";
    common::Bytes reserved0;
    std::string reserved1;
    std::string reserved2;
    common::Bytes reserved3;
    common::Bytes exchangeData;
    common::Bytes reserved5;

    static void Fields(auto& self, auto field) {
        field(0, self.reserved0);
        field(1, self.reserved1);
        field(2, self.reserved2);
        field(3, self.reserved3);
        field(4, self.exchangeData);
        field(5, self.reserved5);
    }
};

}  // namespace Security
