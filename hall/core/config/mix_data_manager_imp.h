// Hall module 2. Reads the configuration files at start-up and again when the access proxy delivers new ones.
#pragma once

#include "hall/api/mix_data_manager.h"
#include "hall/core/config/game_xml.h"
#include "hall/core/config/last_state.h"
#include "hall/core/config/server_list.h"
#include "hall/core/proxy/game_hall_protocol_manager.h"

namespace LxGame {

class CMixDataManagerImp : public KOR::IEventProducerImpl<IMixDataManagerEvent, IMixDataManager>,
                           public IEventImpl<IGameHallProtocolManagerEvent> {
public:
    CMixDataManagerImp();

    bool Initialize() override;
    void Unitialize() override;

    int16_t GetGameID() const override { return m_gameId; }
    void SetGameID(int16_t gameId) override { m_gameId = gameId; }

    int16_t GetSceneID() const override { return m_state.Get(LastGameState::kSceneId); }
    int16_t GetServerID() const override { return m_state.Get(LastGameState::kServerId); }
    int16_t GetSceneRoomID() const override { return m_state.Get(LastGameState::kSceneRoomId); }
    int16_t GetRealRoomID() const override { return m_state.Get(LastGameState::kRealRoomId); }
    void SetSceneID(int16_t id) override { m_state.Set(LastGameState::kSceneId, id); }
    void SetServerID(int16_t id) override { m_state.Set(LastGameState::kServerId, id); }
    void SetSceneRoomID(int16_t id) override { m_state.Set(LastGameState::kSceneRoomId, id); }
    void SetRealRoomID(int16_t id) override;
    bool IsMyRoomID(int16_t id) const override { return id == GetSceneRoomID() || id == GetRealRoomID(); }
    void Save() override { m_state.Save(); }

    std::optional<ServerAddress> QueryVarroInfo(std::size_t maxPorts, int networkType) const override;
    std::optional<_tagServerNode> GetSvrDetailBySvrID(int16_t serverId) const override;
    std::optional<_tagServerNode2> GetSvrDetailBySvrID2(int16_t serverId) const override;
    std::optional<ServerAddress> QueryMainSvrInfoByNetwork(const _tagServerNode& server) const override;
    std::optional<ServerAddress> QueryMainSvrInfoByNetwork2(const _tagServerNode2& server) const override;
    int GetMaxRetryIPTimes() const override { return m_mainServers.maxRetryIp; }

    int GetSceneNodeNum() const override { return static_cast<int>(m_onlineCounts.size()); }
    std::optional<_tagSceneOnlineNode> GetSceneNodeAt(int index) const override;
    void PrepareSceneTreeData() override;
    bool CheckVersionCanEnterGame() const override { return m_enterAllowed; }
    std::string GetUpgradeUrl() const override { return m_updateUrl; }

    void SetSvrTime(uint32_t time) override;
    uint32_t GetSvrTime() const override;
    std::optional<_MissonInfo> ParseMissionInfo() const override;
    std::string GetCGIHost() const override { return m_cgiHost; }

    void OnResponseSceneOnlineInfo(std::span<const _tagSceneOnlineNode> scenes) override;
    void OnResponsepMainSvrListInfo(common::ByteView list) override;

private:
    void ReadMainServers();
    bool ReadProxyAddresses(const XmlParserPtr& xml);
    void RunVersionGate(ITinyXMLParser& gameXml);

    int16_t m_gameId = 0;
    LastGameState m_state;
    MainServerList m_mainServers;
    ProxyAddressBook m_proxies;
    std::vector<_tagSceneOnlineNode> m_onlineCounts;
    bool m_enterAllowed = true;
    uint32_t m_serverTime = 0;
    uint32_t m_serverTimeTick = 0;
    std::string m_cgiHost;
    std::string m_updateUrl;
};

}  // namespace LxGame
