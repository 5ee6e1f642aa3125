#include "hall/core/config/server_list.h"

#include <arpa/inet.h>

#include <algorithm>

#include "common/settings.h"
#include "hall/runtime/text/config_parser.h"

namespace LxGame {
namespace {

constexpr std::size_t kMaxAddresses = 16;
constexpr char kAppInfoSection[] = "AppInfo";

int ReadInt(const IConfigParser& ini, const std::string& section, const char* key, int fallback = -1) {
    int value = fallback;
    ini.GetInteger(section, key, value, fallback);
    return value;
}

// Only an address that is closed by a ";" counts.
void AppendAddresses(const std::string& level, _tagServerNode2& server) {
    std::size_t start = 0;
    for (std::size_t end; (end = level.find(';', start)) != std::string::npos; start = end + 1) {
        if (server.entries.size() == kMaxAddresses) return;
        const uint32_t ip = inet_addr(level.substr(start, end - start).c_str());
        server.entries.push_back({.address = {ip, common::GetSettings().roomPorts}});
    }
}

_tagServerNode2 ReadServer(const IConfigParser& ini, const std::string& section) {
    _tagServerNode2 server;
    server.serverId = static_cast<int16_t>(ReadInt(ini, section, "ServerID"));
    server.levelCount = static_cast<int16_t>(ReadInt(ini, section, "LevelNum"));
    for (int level = 0; level < server.levelCount; ++level) {
        std::string addresses;
        ini.GetString(section, "IPLevel" + std::to_string(level), addresses, "");
        AppendAddresses(addresses, server);
    }
    return server;
}

// From the file that the parser holds.
MainServerList ReadOpenList(IConfigParser& ini) {
    MainServerList list;
    list.maxRetryIp = ReadInt(ini, kAppInfoSection, "MaxRetryIP", list.maxRetryIp);
    // The count comes from the server; a file cannot hold more servers than sections.
    const int count = std::min(ReadInt(ini, kAppInfoSection, "ServerNum"), ini.SizeSection());
    for (int i = 0; i < count; ++i) {
        _tagServerNode2 server = ReadServer(ini, "Server" + std::to_string(i));
        list.servers.emplace(server.serverId, std::move(server));
    }
    ini.Close();
    return list;
}

}  // namespace

std::optional<MainServerList> ReadMainServerList(const std::string& path) {
    IConfigParser& ini = *GetConfigParserInstance();
    if (!ini.Open(path.c_str())) return std::nullopt;
    return ReadOpenList(ini);
}

std::optional<MainServerList> ParseMainServerList(common::ByteView text) {
    IConfigParser& ini = *GetConfigParserInstance();
    if (!ini.Open(text.data(), static_cast<int>(text.size()))) return std::nullopt;
    return ReadOpenList(ini);
}

}  // namespace LxGame
