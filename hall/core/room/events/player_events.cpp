/*
 * Applies single room events to the player records and passes on to the game what concerns the
 * local player's table. Most handlers look the player up by the event's player id and stop, after
 * a trace line, when he is unknown. Sitting, standing up and getting ready are skipped for the
 * local player. The order of steps inside a handler matters: the table check must see the record
 * in the right state, and nothing may be read from a record after it is removed.
 */
#include "hall/core/room/events/player_events.h"

#include "hall/api/nox_logger.h"
#include "hall/core/table/game/game_proxy.h"
#include "hall/core/table/game/player_notices.h"
#include "hall/core/table/players/player_detail_decoder.h"

namespace LxGame {
namespace {

// A reserve of exactly 64 is still decoded; a longer one is logged and left undecoded.
constexpr size_t kMaxScoreReserve = 64;
constexpr uint16_t kNetSpeedMask = 0xFF;

// The acting player, unless he is the local one, whose seat and status follow the server's answers instead.
IVistroPlayerInfo* FindOtherPlayer(ITablePlayerManager& players, const tagRoomEvent& event) {
    // Null stands for two cases, an unknown player and the local one, and callers stop on both
    // alike.
    IVistroPlayerInfo* player = FindActingPlayer(players, event);
    return player && !IsLocalPlayer(*player) ? player : nullptr;
}

void ProcessReentry(IVistroPlayerInfo& player, const tagPlayerDetail& detail) {
    GetNoxLoggerInstance()->OutputTraceLog("Offline user reentering");
    // The fresh detail goes in first, so the table check below judges the player by his new data
    // and not by what was held before he dropped out.
    player.SetPlayerDetail(detail);
    if (!IsOnLocalTable(player)) return;
    GetNoxLoggerInstance()->OutputTraceLog("Offline user is on the same table with me");
    TellGame(GameCommand::PlayerReplay, detail.uin);
}

// Failure is only logged, and the caller still gets a reserve to merge. The administrator flag is
// handed on to the converter, so it must be that of the player whose score changed.
PlayerDetailReserve ConvertReserve(const ScoreChange& change, bool administrator) {
    PlayerDetailReserve reserve;
    if (change.reserveLength > kMaxScoreReserve) {
        GetNoxLoggerInstance()->OutputErrLog("ProcessUserScoreChangeEvent : ReserveLength too long!");
    } else if (!CNetBufferNewPlayerDetailReserveConvertor::ConvertNetBufferToNewPlayerDetailReserve(
                   change.rawReserve, change.reserveVersion, reserve, administrator)) {
        GetNoxLoggerInstance()->OutputErrLog("ConvertNetBufferToNewPlayerDetailReserve Error, byReserveVersion = %d",
                                             change.reserveVersion);
    }
    return reserve;
}

// Merges just the parts that a score change may carry and leaves the rest of the held reserve
// alone. Copying the whole reserve would wipe fields that the event did not fill.
void UpdateReserve(PlayerDetailReserve& held, const PlayerDetailReserve& changed) {
    if (RoomNeedsDanInfo()) {
        // The reference names the held copy after the assignment, so the trace shows what is now
        // stored.
        const PlayerDanInfo& dan = held.dan = changed.dan;
        GetNoxLoggerInstance()->OutputTraceLog(
            "<ProcessUserScoreChangeEvent>\t\t\t\t\t\t\t\t   <1=%d, 2=%d, 3=%d, 4=%d, 5=%d, 6=%d, 7=%d, 8=%d>>",
            dan.level, dan.levelWins, dan.levelLosses, dan.levelDraws, dan.totalWins, dan.totalLosses, dan.totalDraws,
            dan.changeTrend);
    }
    // The flag tells whether beans were sent at all. With flag 0, a held amount of 500 stays 500
    // whatever the changed record contains.
    if (changed.beanFlag != 0) held.beans = changed.beans;
    if (changed.block == ReserveBlock::Extra) {
        // One counter is taken over; the others in the block keep their held values.
        constexpr size_t kCounter = PlayerExtraBlock::kScoredCounter;
        held.extra.counters[kCounter] = changed.extra.counters[kCounter];
    }
}

}  // namespace

IVistroPlayerInfo* FindActingPlayer(ITablePlayerManager& players, const tagRoomEvent& event) {
    IVistroPlayerInfo* player = players.GetPlayer(event.playerId);
    if (!player) {
        GetNoxLoggerInstance()->OutputTraceLog("Player[PlayerID = %d] is not found in PlayerCollection!",
                                               event.playerId);
    }
    return player;
}

void Unseat(IVistroPlayerInfo& player) {
    // Read before Place, which overwrites the status.
    const bool offline = player.GetStatus() == enmUserStatus::Offline;
    player.Place(kNoTable, kNoSeat, offline ? enmUserStatus::Offline : enmUserStatus::Standing);
}

// The order of the tests decides the outcome: the player's own entry is dropped first, then a
// known UIN is treated as a return, and only an unknown player without a table is added. An
// unknown player reported at table 5, say, leaves just a trace line.
void ProcessUserEnterEvent(ITablePlayerManager& players, const tagRoomEvent& event) {
    const auto detail = event.DataAs<tagPlayerDetail>();
    INoxLogger& log = *GetNoxLoggerInstance();
    log.OutputTraceLog("ProcessUserEnterEvent : User[UIN = %u, playerId = %u] entered", detail.uin, detail.playerId);
    const IVistroPlayerInfo* self = players.GetSelfInfo();
    if (!self) {
        log.OutputTraceLog("CRoomEventDispatcherImp::ProcessUserEnterEvent(...),pSelf == NULL");
    } else if (self->GetUIN() == detail.uin) {
        // The local record already exists at this point, so adding it again would give the same
        // user two records.
        log.OutputTraceLog("Self entering. Ignored");
    } else if (IVistroPlayerInfo* known = players.GetPlayerByUIN(detail.uin)) {
        ProcessReentry(*known, detail);
    } else if (event.tableId == kNoTable) {
        players.AddPlayer(detail);
    } else {
        log.OutputTraceLog("Offline user reentering, but Can't found in playercollection");
    }
}

void ProcessUserLeaveEvent(ITablePlayerManager& players, const tagRoomEvent& event) {
    GetNoxLoggerInstance()->OutputTraceLog("ProcessUserLeaveEvent : Player[PlayerID=%u] leaves", event.playerId);
    const IVistroPlayerInfo* player = FindActingPlayer(players, event);
    if (!player) return;
    // Table and UIN are taken while the record still exists; RemovePlayer ends the use of the
    // pointer, and the game is told afterwards.
    const bool wasOnLocalTable = IsOnLocalTable(*player);
    const uint32_t uin = player->GetUIN();
    players.RemovePlayer(event.playerId);
    if (wasOnLocalTable) TellGame(GameCommand::PlayerExit, uin);
}

void ProcessUserSitDownEvent(ITablePlayerManager& players, const tagRoomEvent& event) {
    GetNoxLoggerInstance()->OutputTraceLog(
        "ProcessUserSitDownEvent : Player[PlayerID=%d] will sits on Table[%d] Seat[%d]", event.playerId, event.tableId,
        event.seat);
    IVistroPlayerInfo* player = FindOtherPlayer(players, event);
    if (!player) return;
    // Must come before the table check, which would otherwise judge the player by the place he had
    // before sitting down.
    player->Place(event.tableId, event.seat, enmUserStatus::Seated);
    if (IsOnLocalTable(*player)) NotifyGameUserEnter(*player);
}

void ProcessUserStandUpEvent(ITablePlayerManager& players, const tagRoomEvent& event) {
    GetNoxLoggerInstance()->OutputTraceLog("ProcessUserStandUpEvent : Player[PlayerID=%d] stand up from Table[%d]",
                                           event.playerId, event.tableId);
    IVistroPlayerInfo* player = FindOtherPlayer(players, event);
    if (!player) return;
    // At another table he stays known and merely loses his seat. At the local table his record is
    // removed, so the game is told first, while his UIN can still be read.
    if (!IsOnLocalTable(*player)) return Unseat(*player);
    TellGame(GameCommand::PlayerExit, player->GetUIN());
    players.RemovePlayer(event.playerId);
}

void ProcessUserReadyEvent(ITablePlayerManager& players, const tagRoomEvent& event) {
    GetNoxLoggerInstance()->OutputTraceLog("ProcessUserReadyEvent : Player[PlayerID=%d] ready on Table[%d] Seat[%d]",
                                           event.playerId, event.tableId, event.seat);
    IVistroPlayerInfo* player = FindOtherPlayer(players, event);
    // A ready notice for somebody without a table is dropped; table 0 counts as a real table.
    if (!player || player->GetTableID() < 0) return;
    player->SetStatus(enmUserStatus::Ready);
    if (IsOnLocalTable(*player)) TellGame(GameCommand::PlayerReady, player->GetUIN());
}

void ProcessGameStartEvent(ITablePlayerManager& players, const tagRoomEvent& event) {
    GetNoxLoggerInstance()->OutputTraceLog("ProcessGameStartEvent : Table[%d]'s Game Starts", event.tableId);
    // Starts at other tables are ignored, so the statuses of their players do not change here.
    if (event.tableId != players.GetTableID()) return;
    for (int i = 0; i < players.GetPlayerNum(); ++i) players.GetPlayerAt(i)->SetStatus(enmUserStatus::Playing);
}

void ProcessGameEndEvent(ITablePlayerManager& players, const tagRoomEvent& event) {
    GetNoxLoggerInstance()->OutputTraceLog("ProcessGameEndEvent : Table[%d]'s Game Ends", event.tableId);
    if (event.tableId != players.GetTableID()) return;
    for (int i = 0; i < players.GetPlayerNum(); ++i) {
        IVistroPlayerInfo& player = *players.GetPlayerAt(i);
        // Somebody who dropped out during the game stays Offline; setting him to Seated would hide
        // that he is gone.
        if (player.GetStatus() != enmUserStatus::Offline) player.SetStatus(enmUserStatus::Seated);
    }
}

// Unlike the seat events, this one also applies to the local player. It serves scene room events
// as well as ordinary ones.
void ProcessUserScoreChangeEvent(ITablePlayerManager& players, const tagRoomEvent& event) {
    GetNoxLoggerInstance()->OutputTraceLog("ProcessUserScoreChangeEvent : Player[PlayerID = %d]'s score changed",
                                           event.playerId);
    IVistroPlayerInfo* player = FindActingPlayer(players, event);
    if (!player) return;
    const auto change = event.DataAs<ScoreChange>();
    // A reference into the record, so the assignments below change the player himself and the game
    // notice at the end sees the new values.
    tagPlayerDetail& detail = player->GetPlayerDetail();
    detail.score = change.score;
    detail.escapeRate = change.escapeRate;
    detail.winRate = change.winRate;
    UpdateReserve(detail.reserve, ConvertReserve(change, player->IsAdministrator()));
    GetNoxLoggerInstance()->OutputTraceLog("[ProcessUserScoreChangeEvent] uin = %u, bean = %llu", detail.uin,
                                           static_cast<unsigned long long>(detail.reserve.beans));
    // The local player's score reaches the game even when the table check fails for him.
    if (IsLocalPlayer(*player) || IsOnLocalTable(*player)) NotifyGameUpdateScore(*player);
}

void ProcessUserNetSpeedChangeEvent(ITablePlayerManager& players, const tagRoomEvent& event) {
    IVistroPlayerInfo* player = FindActingPlayer(players, event);
    if (!player) return;
    uint16_t& netSpeed = player->GetPlayerDetail().netSpeed;
    // Replaces the low byte and keeps the high one: a held 0x1234 with a new speed of 0x56 becomes
    // 0x1256. The game is not told.
    netSpeed = (netSpeed & ~kNetSpeedMask) | event.NetSpeed();
    GetNoxLoggerInstance()->OutputTraceLog("ProcessUserNetSpeedChangeEvent : Player[PlayerID = %d]'s netspeed changed",
                                           event.playerId);
}

void ProcessUserOfflineEvent(ITablePlayerManager& players, const tagRoomEvent& event) {
    INoxLogger& log = *GetNoxLoggerInstance();
    log.OutputTraceLog("ProcessUserOfflineEvent : Offline Player[PlayerID = %d] was reentered", event.playerId);
    IVistroPlayerInfo* player = FindActingPlayer(players, event);
    if (!player) return;
    // The local player's status is left as it is; such an event is only logged.
    if (IsLocalPlayer(*player)) return log.OutputErrLog("The User is myself");
    // Set for players at any table, since Unseat, a game's end and a later return all build on it.
    // Only the game notice below is limited to the local table.
    player->SetStatus(enmUserStatus::Offline);
    if (!IsOnLocalTable(*player)) return log.OutputErrLog("The User is not OnSameTableWithme ");
    log.OutputTraceLog("Send SC_USER_OFFLINE successful");
    TellGame(GameCommand::PlayerOffline, player->GetUIN());
}

}  // namespace LxGame
