#include "hall/core/config/game_xml.h"

#include <algorithm>
#include <climits>

#include "hall/core/config/config_files.h"
#include "hall/core/config/xml_reading.h"

namespace LxGame {
namespace {

constexpr std::size_t kMaxIpLength = 32;
constexpr std::size_t kMaxPortLength = 8;
constexpr std::size_t kMaxVersionLength = 32;
constexpr std::size_t kMaxUrlLength = 1024;

using OnlineCounts = std::span<const _tagSceneOnlineNode>;

bool EnterSection(ITinyXMLParser& xml, const char* name) {
    xml.ResetPos();
    return EnterElem(xml, kGameXmlRoot) && EnterElem(xml, name);
}

void ReadProxyGroup(ITinyXMLParser& xml, ProxyAddressBook& book) {
    const int networkType = IntAttrib(xml, "svrtype");
    xml.IntoElem();
    while (xml.FindElem("SvrInfo")) {
        book[networkType].push_back({TextAttrib(xml, "ip", kMaxIpLength), TextAttrib(xml, "port", kMaxPortLength)});
    }
    xml.OutOfElem();
}

void ReadLimits(const ITinyXMLParser& xml, _tagSceneOnlineNodeEx& scene) {
    scene.lowLimit = IntAttrib(xml, "LowLimit", scene.lowLimit);
    scene.upLimit = IntAttrib(xml, "UpLimit", scene.upLimit);
    scene.recommendLow = IntAttrib(xml, "RecommendLow", scene.recommendLow);
    scene.recommendUp = IntAttrib(xml, "RecommendUp", scene.recommendUp);
}

int32_t OwnCount(uint32_t sceneId, OnlineCounts counts) {
    const auto found = std::ranges::find(counts, sceneId, &_tagSceneOnlineNode::sceneId);
    return found == counts.end() ? 0 : found->onlineCount;
}

// Reads the current element and everything below it. Only top-level scenes have limits.
SceneTree ReadScene(ITinyXMLParser& xml, OnlineCounts counts, bool topLevel) {
    _tagSceneOnlineNodeEx scene;
    scene.sceneId = static_cast<uint32_t>(IntAttrib(xml, "SceneID"));
    scene.SetName(TextAttrib(xml, "SceneName"));
    if (topLevel) ReadLimits(xml, scene);

    SceneTree node;
    int64_t total = OwnCount(scene.sceneId, counts);
    xml.IntoElem();
    while (xml.FindElem()) {
        SceneTree child = ReadScene(xml, counts, false);
        total += child.GetData()->onlineCount;
        node.AddChild(std::move(child));
    }
    xml.OutOfElem();
    scene.onlineCount = static_cast<int32_t>(std::clamp<int64_t>(total, INT_MIN, INT_MAX));
    node.SetData(&scene);
    return node;
}

}  // namespace

std::optional<VarroConfig> ReadVarroConfig(ITinyXMLParser& xml) {
    if (!EnterSection(xml, "Varro")) return std::nullopt;
    VarroConfig config;
    xml.FindElem("VarroURL");  // unused, but the groups are those that follow it
    while (xml.FindElem("SvrGroup")) ReadProxyGroup(xml, config.proxies);
    if (EnterElem(xml, "CgiSvr") && xml.FindElem("SvrInfo")) config.cgiHost = xml.Attrib("host");
    return config;
}

std::optional<VersionConfig> ReadVersionConfig(ITinyXMLParser& xml, const char* platformName) {
    if (!EnterSection(xml, platformName) || !xml.FindElem("Version")) return std::nullopt;
    VersionConfig config;
    config.minimum = TextAttrib(xml, "MiniVersion", kMaxVersionLength);
    config.current = TextAttrib(xml, "CurrVersion", kMaxVersionLength);
    if (xml.FindElem("UpdateURL")) config.updateUrl = ElemText(xml, kMaxUrlLength);
    return config;
}

SceneTree ReadSceneTree(ITinyXMLParser& xml, OnlineCounts onlineCounts) {
    _tagSceneOnlineNodeEx root;
    root.SetName("Root");
    SceneTree tree;
    tree.SetData(&root);
    if (!EnterSection(xml, "SceneNode")) return tree;
    while (xml.FindElem()) tree.AddChild(ReadScene(xml, onlineCounts, true));
    return tree;
}

}  // namespace LxGame
