// Readers of the game XML, the per-game configuration that the directory service delivers. Each starts at the top
// of the document.
#pragma once

#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "hall/api/scene_tree.h"

namespace LxGame {

class ITinyXMLParser;

struct _tagIPPortInfo {
    std::string ip;
    std::string port;
};

// The access proxies by network type. Type 0 serves every network.
using ProxyAddressBook = std::map<int, std::vector<_tagIPPortInfo>>;

struct VarroConfig {
    ProxyAddressBook proxies;
    std::optional<std::string> cgiHost;
};

struct VersionConfig {
    std::string minimum;
    std::string current;
    std::string updateUrl;
};

std::optional<VarroConfig> ReadVarroConfig(ITinyXMLParser& xml);
std::optional<VersionConfig> ReadVersionConfig(ITinyXMLParser& xml, const char* platformName);

// The scenes under a root named "Root". A scene's count is its own plus those of all the scenes below it.
SceneTree ReadSceneTree(ITinyXMLParser& xml, std::span<const _tagSceneOnlineNode> onlineCounts);

}  // namespace LxGame
