// The records of the configuration service.
#pragma once

#include <string>
#include <vector>

#include "common/bytes.h"
#include "service/transport/kiv/kiv_format.h"

namespace KLumoConfig {

struct GetServerListReq {
    static constexpr const char* kTypeName = "KLumoConfig.GetServerListReq";
    std::vector<std::string> accounts;
    int32_t listTime = 0;  // of the list already held
    int8_t fixed3 = 1;
    std::string imsi;
    int32_t networkKind = 0;

    static void Fields(auto& self, auto field) {
        field(1, self.accounts);
        field(2, self.listTime);
        field(3, self.fixed3);
        field(4, self.imsi);
        field(5, self.networkKind);
    }
};

struct ServerListInfo {
    std::string host;
    int32_t port = 0;
    int8_t protocol = 0;
    int8_t flag = 0;

    static void Fields(auto& self, auto field) {
        field(1, self.host);
        field(2, self.port);
        field(3, self.protocol);
        field(4, self.flag);
    }
};

struct GetServerListResV2 {
    static constexpr const char* kTypeName = "KLumoConfig.GetServerListResV2";
    int32_t result = 0;
    std::vector<ServerListInfo> mobileServers;
    std::vector<ServerListInfo> wifiServers;
    int32_t listTime = 0;
    int32_t lifetime = 86400;

    static void Fields(auto& self, auto field) {
        field(1, self.result);
        field(2, self.mobileServers);
        field(3, self.wifiServers);
        field(4, self.listTime);
        field(5, self.lifetime, vodZEP::kOptional);
    }
};

struct GrayUinCheckReq {
    static constexpr const char* kTypeName = "KLumoConfig.GrayUinCheckReq";
    int32_t appId = 0;
    std::string account;

    static void Fields(auto& self, auto field) {
        field(1, self.appId);
        field(2, self.account);
    }
};

struct GrayUinCheckResp {
    static constexpr const char* kTypeName = "KLumoConfig.GrayUinCheckResp";
    int32_t result = 0;

    static void Fields(auto& self, auto field) { field(1, self.result); }
};

}  // namespace KLumoConfig
