#include "hall/core/config/mix_data_manager_imp.h"

#include <arpa/inet.h>
#include <strings.h>

#include <cerrno>
#include <cstring>
#include <random>

#include "common/atomic_file.h"
#include "common/ipv4.h"
#include "common/settings.h"
#include "hall/api/hall_strings.h"
#include "hall/api/nox_hall.h"
#include "hall/api/nox_logger.h"
#include "hall/api/system_api.h"
#include "hall/core/config/config_files.h"
#include "hall/core/config/mission_config.h"
#include "hall/core/config/xml_reading.h"
#include "hall/core/hall_string_ids.h"
#include "hall/core/room/events/room_event_dispatcher.h"

namespace LxGame {
namespace {

constexpr int kAnyNetwork = 0;

// Holds unless a file has an address book of its own.
ProxyAddressBook BookFromSettings() {
    const common::Settings& settings = common::GetSettings();
    return {{kAnyNetwork, {{settings.proxyHost, std::to_string(settings.proxyPort)}}}};
}

// Versions are compared as texts, so "1.10" is below "1.9".
bool IsBelow(const std::string& version, const std::string& other) {
    return strcasecmp(version.c_str(), other.c_str()) < 0;
}

}  // namespace

CMixDataManagerImp::CMixDataManagerImp() : m_cgiHost(common::GetSettings().webHost) {}

bool CMixDataManagerImp::Initialize() {
    m_proxies.clear();
    auto* proxy = FindHallModule<IGameHallProtocolManager>();
    if (!proxy) return false;
    proxy->AddListener<IGameHallProtocolManagerEvent>(this);

    ReadMainServers();
    if (!ReadProxyAddresses(OpenSavedXml(GameXmlFileName(m_gameId)))) {
        m_proxies = BookFromSettings();
        ReadProxyAddresses(OpenAssetXml(kHallConfigAsset));
    }
    m_state.Load();
    return true;
}

void CMixDataManagerImp::Unitialize() {
    if (auto* proxy = FindHallModule<IGameHallProtocolManager>())
        proxy->RemoveListener<IGameHallProtocolManagerEvent>(this);
    m_state.Save();
    m_state.Close();
    m_proxies.clear();
}

void CMixDataManagerImp::ReadMainServers() {
    if (!HasSaveDirectory()) return;
    if (auto list = ReadMainServerList(SaveFilePath(kServerListFile))) m_mainServers = std::move(*list);
}

bool CMixDataManagerImp::ReadProxyAddresses(const XmlParserPtr& xml) {
    auto config = xml ? ReadVarroConfig(*xml) : std::nullopt;
    if (!config) return false;
    m_proxies = std::move(config->proxies);
    if (config->cgiHost) m_cgiHost = *config->cgiHost;
    return m_proxies.contains(kAnyNetwork);
}

void CMixDataManagerImp::SetRealRoomID(int16_t id) {
    auto* roomEvents = FindHallModule<IRoomEventDispatcher>();
    if (roomEvents && id != GetRealRoomID()) roomEvents->ResetRoomEventSequenceID();
    m_state.Set(LastGameState::kRealRoomId, id);
}

std::optional<ServerAddress> CMixDataManagerImp::QueryVarroInfo(std::size_t maxPorts, int networkType) const {
    auto group = m_proxies.find(networkType);
    if (group == m_proxies.end()) group = m_proxies.find(kAnyNetwork);
    if (group == m_proxies.end()) return std::nullopt;

    const std::vector<_tagIPPortInfo>& entries = group->second;
    std::minstd_rand random(SystemAPI().GetCurrentTime());
    const std::optional<uint32_t> ip = common::ResolveHost(entries[random() % entries.size()].ip);
    if (!ip) return std::nullopt;
    ServerAddress address;
    address.ip = *ip;
    for (std::size_t i = 0; i < std::min(maxPorts, entries.size()); ++i) {
        address.ports.push_back(static_cast<uint16_t>(LeadingInt(entries[i].port)));
    }
    return address;
}

// The old form of the server list is stored when it arrives but never loaded.
std::optional<_tagServerNode> CMixDataManagerImp::GetSvrDetailBySvrID(int16_t) const {
    return std::nullopt;
}

std::optional<ServerAddress> CMixDataManagerImp::QueryMainSvrInfoByNetwork(const _tagServerNode& server) const {
    if (server.addresses.empty()) return std::nullopt;
    return ServerAddress{htonl(server.addresses.front()), server.ports};
}

std::optional<_tagServerNode2> CMixDataManagerImp::GetSvrDetailBySvrID2(int16_t serverId) const {
    const auto found = m_mainServers.servers.find(serverId);
    if (found == m_mainServers.servers.end()) return std::nullopt;
    return found->second;
}

std::optional<ServerAddress> CMixDataManagerImp::QueryMainSvrInfoByNetwork2(const _tagServerNode2& server) const {
    if (server.levelCount <= 0 || server.entries.empty()) return std::nullopt;
    const auto usable = std::ranges::find(server.entries, false, &_tagServerNode2::Entry::skip);
    return (usable == server.entries.end() ? server.entries.front() : *usable).address;
}

std::optional<_tagSceneOnlineNode> CMixDataManagerImp::GetSceneNodeAt(int index) const {
    if (index < 0 || index >= GetSceneNodeNum()) return std::nullopt;
    return m_onlineCounts[index];
}

void CMixDataManagerImp::PrepareSceneTreeData() {
    const XmlParserPtr xml = OpenSavedXml(GameXmlFileName(m_gameId));
    if (!xml) return;
    RunVersionGate(*xml);
    const std::string treeFile = SaveFilePath(SceneTreeFileName(m_gameId));
    if (!common::WriteFileAtomically(treeFile, ReadSceneTree(*xml, m_onlineCounts).Serialize())) {
        GetNoxLoggerInstance()->OutputErrLog("Cannot write %s (%s)", treeFile.c_str(), std::strerror(errno));
    }
}

void CMixDataManagerImp::RunVersionGate(ITinyXMLParser& gameXml) {
    m_enterAllowed = true;
    const auto versions = ReadVersionConfig(gameXml, GetNoxHallInstance()->GetPlatformName());
    if (!versions) return;
    if (!versions->updateUrl.empty()) m_updateUrl = versions->updateUrl;

    const std::string installed = SystemText(&ISystemAPI::GetGameVersion);
    if (!IsBelow(installed, versions->current)) return;
    if (IsBelow(installed, versions->minimum)) {
        m_enterAllowed = false;
        CallGameUICmd(eumCALLGAMEUICMD::ForcedUpgrade, GetNoxHallString(kTextUpdateRequired));
    } else {
        CallGameUICmd(eumCALLGAMEUICMD::OptionalUpgrade, GetNoxHallString(kTextUpdateAvailable));
    }
}

void CMixDataManagerImp::SetSvrTime(uint32_t time) {
    m_serverTime = time;
    m_serverTimeTick = SystemAPI().GetCurrentTime();
}

uint32_t CMixDataManagerImp::GetSvrTime() const {
    return m_serverTime == 0 ? 0 : m_serverTime + (SystemAPI().GetCurrentTime() - m_serverTimeTick);
}

std::optional<_MissonInfo> CMixDataManagerImp::ParseMissionInfo() const {
    return ReadMissionConfig(GetNoxHallInstance()->GetChannelID());
}

void CMixDataManagerImp::OnResponseSceneOnlineInfo(std::span<const _tagSceneOnlineNode> scenes) {
    if (!scenes.empty()) m_onlineCounts.assign(scenes.begin(), scenes.end());
}

// The list is taken as it came: its local copy is for the next run, and may not have been written.
void CMixDataManagerImp::OnResponsepMainSvrListInfo(common::ByteView list) {
    if (list.empty()) return ReadMainServers();
    if (auto servers = ParseMainServerList(list)) m_mainServers = std::move(*servers);
}

}  // namespace LxGame
