// Hall module 2: the hall's configuration and placement data, and the files that carry them.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "hall/api/nox_object.h"
#include "hall/api/scene_tree.h"

namespace LxGame {

// One address and the ports to try on it, in order.
struct ServerAddress {
    uint32_t ip = 0;  // network byte order
    std::vector<uint16_t> ports;
};

// A main server as the old form of the server list describes it.
struct _tagServerNode {
    int16_t serverId = 0;
    int32_t flags = 0;
    std::vector<uint16_t> ports;      // at most 8
    std::vector<uint32_t> addresses;  // at most 16, in host byte order
};

// A main server as "newsvrlist.ini" describes it.
struct _tagServerNode2 {
    struct Entry {
        ServerAddress address;
        bool skip = false;
    };

    int16_t serverId = 0;
    int16_t levelCount = 0;
    std::vector<Entry> entries;  // at most 16
};

struct MissionProgress {
    std::string content;
    int maxRounds = 0;
    int condition = 0;
    int buttonNotFinish = 0;
    int buttonFinishEnable = 0;
    int buttonFinishDisable = 0;
};

struct MissionReward {
    bool imeiNoLimit = true;
    bool uinNoLimit = true;
    std::string receiveUrl;
    int buttonGet = 0;
    int buttonReceived = 0;
};

struct MissionPicture {
    std::string file;    // in the save directory
    std::string remote;  // where its "_1x" form is downloaded from
    std::string local;   // where that form is kept
    bool present = false;
};

struct _MissonInfo {
    int id = 0;
    int buttonImgSpriteId = 0;
    std::string content;
    std::string type;
    std::string url;
    MissionPicture photo;
    MissionPicture button;
    std::variant<std::monostate, MissionProgress, MissionReward> detail;  // by `type`
};

class IMixDataManagerEvent : public KOR::IEvent {};

class IMixDataManager : public INoxObject {
public:
    static constexpr HallModule kModuleId = HallModule::MixDataManager;

    virtual int16_t GetGameID() const = 0;
    virtual void SetGameID(int16_t gameId) = 0;

    // Where the player is, or was last. These four outlive the run: see `Save`.
    virtual int16_t GetSceneID() const = 0;
    virtual int16_t GetServerID() const = 0;
    virtual int16_t GetSceneRoomID() const = 0;
    virtual int16_t GetRealRoomID() const = 0;
    virtual void SetSceneID(int16_t id) = 0;
    virtual void SetServerID(int16_t id) = 0;
    virtual void SetSceneRoomID(int16_t id) = 0;
    virtual void SetRealRoomID(int16_t id) = 0;
    virtual bool IsMyRoomID(int16_t id) const = 0;
    virtual void Save() = 0;

    // The address of a random access proxy of that network type, with the ports of the first ones.
    virtual std::optional<ServerAddress> QueryVarroInfo(std::size_t maxPorts, int networkType) const = 0;

    virtual std::optional<_tagServerNode> GetSvrDetailBySvrID(int16_t serverId) const = 0;
    virtual std::optional<_tagServerNode2> GetSvrDetailBySvrID2(int16_t serverId) const = 0;
    virtual std::optional<ServerAddress> QueryMainSvrInfoByNetwork(const _tagServerNode& server) const = 0;
    // The first entry that is not skipped, else the very first.
    virtual std::optional<ServerAddress> QueryMainSvrInfoByNetwork2(const _tagServerNode2& server) const = 0;
    virtual int GetMaxRetryIPTimes() const = 0;

    virtual int GetSceneNodeNum() const = 0;
    virtual std::optional<_tagSceneOnlineNode> GetSceneNodeAt(int index) const = 0;
    // Runs the version gate and writes the scene tree file.
    virtual void PrepareSceneTreeData() = 0;
    virtual bool CheckVersionCanEnterGame() const = 0;
    virtual std::string GetUpgradeUrl() const = 0;

    virtual void SetSvrTime(uint32_t time) = 0;
    virtual uint32_t GetSvrTime() const = 0;  // 0 until set; runs on in milliseconds

    // The mission of this channel, else the general one.
    virtual std::optional<_MissonInfo> ParseMissionInfo() const = 0;
    virtual std::string GetCGIHost() const = 0;
};

// The game whose files the hall keeps, or 0.
inline int16_t ConfiguredGameID() {
    const auto* data = FindHallModule<IMixDataManager>();
    return data ? data->GetGameID() : 0;
}

}  // namespace LxGame
