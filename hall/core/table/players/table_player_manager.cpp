/*
 * Keeps the room's player records in a vector in order of arrival and finds them by linear search.
 * The account number is the key: AddPlayer updates the record that already has it, and the own
 * player is the one whose account is logged in. The free functions at the end reach the same
 * records through the registered hall module and compare other players with the own record.
 */
#include "hall/core/table/players/table_player_manager.h"

#include <algorithm>

#include "hall/api/lumo_login_info.h"

namespace LxGame {

IVistroPlayerInfo* CTablePlayerManagerImp::GetPlayerAt(int index) {
    return index >= 0 && index < GetPlayerNum() ? m_players[index].get() : nullptr;
}

IVistroPlayerInfo* CTablePlayerManagerImp::GetPlayer(int16_t playerId) {
    const auto found = std::ranges::find(m_players, playerId, &IVistroPlayerInfo::GetPlayerID);
    return found != m_players.end() ? found->get() : nullptr;
}

IVistroPlayerInfo* CTablePlayerManagerImp::GetPlayerByUIN(uint32_t uin) {
    const auto found = std::ranges::find(m_players, uin, &IVistroPlayerInfo::GetUIN);
    return found != m_players.end() ? found->get() : nullptr;
}

// No record has account 0, so nobody is the own player while nobody is logged in.
IVistroPlayerInfo* CTablePlayerManagerImp::GetSelfInfo() {
    return GetPlayerByUIN(LoggedInUin());
}

IVistroPlayerInfo* CTablePlayerManagerImp::AddPlayer(const tagPlayerDetail& detail) {
    if (detail.uin == 0) return nullptr;
    IVistroPlayerInfo* player = GetPlayerByUIN(detail.uin);
    if (!player) {
        // Checked only for a new account, so a known player can still be updated while all 8
        // places are taken.
        if (m_players.size() >= kMaxPlayers) return nullptr;
        // The vector may move its pointers when it grows, but the records stay where they are, so
        // those already handed out remain valid.
        player = m_players.emplace_back(std::make_unique<CVistroPlayerInfoImp>()).get();
    }
    player->SetPlayerDetail(detail);
    return player;
}

void CTablePlayerManagerImp::RemovePlayer(int16_t playerId) {
    const auto found = std::ranges::find(m_players, playerId, &IVistroPlayerInfo::GetPlayerID);
    if (found != m_players.end()) m_players.erase(found);
}

void CTablePlayerManagerImp::ClearAllPlayer(bool all) {
    m_tableId = kNoTable;
    const IVistroPlayerInfo* kept = all ? nullptr : GetSelfInfo();
    // Without an own record `kept` is null, which equals no stored pointer, so everybody is erased
    // just as with `all`.
    std::erase_if(m_players, [kept](const auto& player) { return player.get() != kept; });
}

ITablePlayerManager* GetTablePlayerManager() {
    return FindHallModule<ITablePlayerManager>();
}

IVistroPlayerInfo* GetSelfVistroInfo() {
    ITablePlayerManager* players = GetTablePlayerManager();
    return players ? players->GetSelfInfo() : nullptr;
}

bool IsLocalPlayer(const IVistroPlayerInfo& player) {
    const IVistroPlayerInfo* self = GetSelfVistroInfo();
    return self && self->GetUIN() == player.GetUIN();
}

bool IsOnLocalTable(const IVistroPlayerInfo& player) {
    const IVistroPlayerInfo* self = GetSelfVistroInfo();
    // Without the test for kNoTable, two players who both sit nowhere would count as sharing a
    // table, since -1 equals -1. The table comes from the own record, not from the manager's
    // m_tableId.
    return self && self->GetTableID() != kNoTable && self->GetTableID() == player.GetTableID();
}

}  // namespace LxGame
