// Server hosts, ports and built-in keys: the defaults, and the one file that overrides them.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace common {

inline constexpr const char* kLoopbackHost = "127.0.0.1";

// Each member has a row in the table of settings.cpp, which gives its name in the file.
struct Settings {
    // The hall's access proxy.
    std::string proxyHost = kLoopbackHost;
    uint16_t proxyPort = 443;

    // The room servers, whose hosts come from the proxy. The ports are tried in order.
    std::vector<uint16_t> roomPorts = {443, 80};

    // Statistics. Host and port apply when the game's XML file lists no server; the key has 16 characters.
    std::string statisticsHost = kLoopbackHost;
    uint16_t statisticsPort = 443;
    std::string statisticsFileKey = "Pv7Kr2Xm9Qa4Lz1T";

    // The port of a hall connection that is given none.
    uint16_t defaultHallPort = 443;

    // The hall's web services.
    std::string webHost = "http://127.0.0.1";  // a base URL; the game's XML file may replace it
    std::string refererHost = kLoopbackHost;
    std::string supportHost = kLoopbackHost;

    // The shop's order service. Like the support host, it may end in ":port".
    std::string orderHost = kLoopbackHost;

    // The service engine: its five default access servers, and the built-in body key as 32 hexadecimal digits.
    std::vector<std::string> accessHosts = std::vector<std::string>(5, kLoopbackHost);
    std::vector<uint16_t> accessPorts = {14000, 14000, 14000, 8080, 8080};
    std::string accessBodyKey = "5e8b13c7a2f0964d7b1ce3a85f209d64";
};

// The settings in force. They are changed only at start-up, before any thread reads them.
const Settings& GetSettings();
void SetSettings(Settings settings);

// A line that could not be used, and why: "unknown name", "not a number", "out of range" and the like.
struct RefusedSetting {
    int line = 0;
    std::string_view reason;

    bool operator==(const RefusedSetting&) const = default;
};

// Applies lines of the form "name = value"; "#" starts a comment line and lists are separated by commas. A byte order
// mark before the first line is passed over. Answers the lines that it could not use, which change nothing.
std::vector<RefusedSetting> ApplySettingsText(std::string_view text, Settings& settings);

}  // namespace common
