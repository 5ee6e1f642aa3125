// One access server, and the text in which a list of them is stored.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace MNetwork {

inline constexpr const char* kSocketProtocol = "socket";
inline constexpr const char* kHttpProtocol = "http";

// The config key of the stored list, whose endpoint texts are separated by ";".
inline constexpr const char* kSsoListKey = "__loginSdk_ssolist";
inline constexpr char kEndpointSeparator = ';';

struct EndpointKey {
    std::string protocol = kSocketProtocol;
    std::string host;
    int port = 0;
    std::string carrierCodes;
    uint8_t firstFlag = 1;  // 1: tried once more when no endpoint connects
    uint8_t secondFlag = 0;

    // The six fields, separated by single blanks. Those that a text lacks keep their defaults.
    static EndpointKey fromString(std::string_view text);
    std::string toString() const;

    bool operator==(const EndpointKey& other) const { return host == other.host && port == other.port; }
};

using EndpointList = std::vector<EndpointKey>;

}  // namespace MNetwork
