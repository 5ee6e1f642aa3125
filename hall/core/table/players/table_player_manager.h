// Hall module 6: owns the records of the players known in the room, the own one among them, and the local table's id.
// A record that it hands out is borrowed, and does not outlive a call that can reach the game or the hall's owner.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "hall/api/nox_object.h"
#include "hall/core/table/players/vistro_player_info.h"

namespace LxGame {

class ITablePlayerManagerEvent : public KOR::IEvent {};

// Every lookup answers null when it finds nobody.
class ITablePlayerManager : public INoxObject {
public:
    static constexpr HallModule kModuleId = HallModule::TablePlayerManager;
    static constexpr size_t kMaxPlayers = 8;

    virtual int GetPlayerNum() const = 0;
    virtual IVistroPlayerInfo* GetPlayerAt(int index) = 0;  // in the order of arrival
    virtual IVistroPlayerInfo* GetPlayer(int16_t playerId) = 0;
    virtual IVistroPlayerInfo* GetPlayerByUIN(uint32_t uin) = 0;
    virtual IVistroPlayerInfo* GetSelfInfo() = 0;

    // Overwrites the record of a known account. Null for account 0, and for a new player when the list is full.
    virtual IVistroPlayerInfo* AddPlayer(const tagPlayerDetail& detail) = 0;
    virtual void RemovePlayer(int16_t playerId) = 0;
    // Forgets the table and the other players; with `all`, the own record too.
    virtual void ClearAllPlayer(bool all) = 0;

    virtual int16_t GetTableID() const = 0;
    virtual void SetTableID(int16_t tableId) = 0;
};

class CTablePlayerManagerImp final : public KOR::IEventProducerImpl<ITablePlayerManagerEvent, ITablePlayerManager> {
public:
    bool Initialize() override { return true; }
    void Unitialize() override {}

    int GetPlayerNum() const override { return static_cast<int>(m_players.size()); }
    IVistroPlayerInfo* GetPlayerAt(int index) override;
    IVistroPlayerInfo* GetPlayer(int16_t playerId) override;
    IVistroPlayerInfo* GetPlayerByUIN(uint32_t uin) override;
    IVistroPlayerInfo* GetSelfInfo() override;
    IVistroPlayerInfo* AddPlayer(const tagPlayerDetail& detail) override;
    void RemovePlayer(int16_t playerId) override;
    void ClearAllPlayer(bool all) override;
    int16_t GetTableID() const override { return m_tableId; }
    void SetTableID(int16_t tableId) override { m_tableId = tableId; }

private:
    int16_t m_tableId = kNoTable;
    std::vector<std::unique_ptr<IVistroPlayerInfo>> m_players;
};

// These answer null or false when the module is missing.
ITablePlayerManager* GetTablePlayerManager();
IVistroPlayerInfo* GetSelfVistroInfo();
bool IsLocalPlayer(const IVistroPlayerInfo& player);
bool IsOnLocalTable(const IVistroPlayerInfo& player);

}  // namespace LxGame
