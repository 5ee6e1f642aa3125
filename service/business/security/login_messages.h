// The records of the password login and of its picture codes.
#pragma once

#include <string>

#include "common/bytes.h"
#include "service/transport/kiv/kiv_format.h"

namespace Security {

struct RequestAuthZylogin {
    static constexpr const char* kTypeName = "Security.RequestAuthZylogin";
    common::Bytes a1;  // the enciphered credential block
    int32_t fixed1 = 1;
    int32_t fixed2 = 1;
    common::Bytes reserved3;
    int32_t reserved4 = 0;
    common::Bytes exchangeData;

    static void Fields(auto& self, auto field) {
        field(0, self.a1);
        field(1, self.fixed1);
        field(2, self.fixed2);
        field(3, self.reserved3);
        field(4, self.reserved4);
        field(5, self.exchangeData);
    }
};

struct ResponseAuthZylogin {
    static constexpr const char* kTypeName = "Security.ResponseAuthZylogin";
    common::Bytes picture;
    std::string firstText;
    std::string pictureId;
    common::Bytes reserved3;

    static void Fields(auto& self, auto field) {
        field(0, self.picture);
        field(1, self.firstText);
        field(2, self.pictureId);
        field(3, self.reserved3);
    }
};

struct RequestGetServerTime {
    static constexpr const char* kTypeName = "Security.RequestGetServerTime";
    int32_t clientTime = 0;

    static void Fields(auto& self, auto field) { field(0, self.clientTime); }
};

struct RespondGetServerTime {
    static constexpr const char* kTypeName = "Security.RespondGetServerTime";
    int32_t reserved0 = 0;
    int32_t serverTime = 0;

    static void Fields(auto& self, auto field) {
        field(0, self.reserved0);
        field(1, self.serverTime, vodZEP::kOptional);
    }
};

struct UserMainAccount {
    static constexpr const char* kTypeName = "Security.UserMainAccount";
    uint32_t value = 0;
    int32_t reserved1 = 0;
    common::Bytes text;

    static void Fields(auto& self, auto field) {
        field(0, self.value);
        field(1, self.reserved1);
        field(2, self.text);
    }
};

struct UserSimpleInfo {
    static constexpr const char* kTypeName = "Security.UserSimpleInfo";
    int32_t faceId = 0;
    int32_t gender = 0;
    int32_t age = 0;
    common::Bytes nickname;

    static void Fields(auto& self, auto field) {
        field(0, self.faceId);
        field(1, self.gender);
        field(2, self.age);
        field(3, self.nickname);
    }
};

struct RespondAuth {
    static constexpr const char* kTypeName = "Security.RespondAuth";
    common::Bytes reserved1;
    std::string errorText;
    std::string reserved3;

    static void Fields(auto& self, auto field) {
        field(1, self.reserved1);
        field(2, self.errorText);
        field(3, self.reserved3);
    }
};

struct RequestRefreshVPic {
    static constexpr const char* kTypeName = "Security.RequestRefreshVPic";
    int32_t fixed0 = 1;
    int32_t fixed1 = 1;

    static void Fields(auto& self, auto field) {
        field(0, self.fixed0);
        field(1, self.fixed1);
    }
};

struct RespondRefreshVPic {
    static constexpr const char* kTypeName = "Security.RespondRefreshVPic";
    common::Bytes picture;
    std::string firstText;
    std::string pictureId;

    static void Fields(auto& self, auto field) {
        field(0, self.picture);
        field(1, self.firstText);
        field(2, self.pictureId);
    }
};

struct RequestVerifyPic {
    static constexpr const char* kTypeName = "Security.RequestVerifyPic";
    std::string pictureId;
    std::string typedCode;

    static void Fields(auto& self, auto field) {
        field(0, self.pictureId);
        field(1, self.typedCode);
    }
};

struct RespondVerifyPic {
    static constexpr const char* kTypeName = "Security.RespondVerifyPic";
    common::Bytes picture;
    std::string pictureId;

    static void Fields(auto& self, auto field) {
        field(0, self.picture);
        field(1, self.pictureId);
    }
};

}  // namespace Security
