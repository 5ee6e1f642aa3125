#include "hall/core/table/game/player_notices.h"

#include "hall/api/nox_logger.h"
#include "hall/core/room/main_svr_protocol_manager.h"
#include "hall/core/room/room_type_adapter.h"
#include "hall/core/table/game/game_proxy.h"
#include "hall/core/table/players/table_player_manager.h"

namespace LxGame {
namespace {

bool IsHiddenFromLocalPlayer(const IVistroPlayerInfo& player) {
    const IVistroPlayerInfo* self = GetSelfVistroInfo();
    return player.IsIncog() && player.IsAdministrator() && player.IsLookingOn() && !(self && self->IsAdministrator());
}

}  // namespace

bool RoomNeedsDanInfo() {
    const IRoomTypeAdapter* room = FindRoomTypeAdapter();
    return room && room->IsNeedDanInfoRoom();
}

void SendDanInfoToGame(uint32_t uin, PlayerDanInfo dan) {
    if (!RoomNeedsDanInfo()) return;
    const SSC_NOTIFY_PLAYERDANINFO record{.uin = uin,
                                          .changeTrend = dan.changeTrend,
                                          .level = dan.level,
                                          .levelWins = dan.levelWins,
                                          .levelLosses = dan.levelLosses,
                                          .levelDraws = dan.levelDraws,
                                          .totalWins = dan.totalWins,
                                          .totalLosses = dan.totalLosses,
                                          .totalDraws = dan.totalDraws};
    SendRecordToGame(GameCommand::DanInfo, record);
    GetNoxLoggerInstance()->OutputTraceLog(
        "<SSC_NOTIFY_PLAYERDANINFO><CmdID=%d, CmdParam=%d, CmdDataLen=%d, CmdData: \t\t\t\t\t\t\t   "
        "<1=%d, 2=%d, 3=%d, 4=%d, 5=%d, 6=%d, 7=%d, 8=%d>>",
        static_cast<int>(GameCommand::DanInfo), uin, static_cast<int>(sizeof record), dan.changeTrend, dan.level,
        dan.levelWins, dan.levelLosses, dan.levelDraws, dan.totalWins, dan.totalLosses, dan.totalDraws);
}

void NotifyGameUserEnter(const IVistroPlayerInfo& player) {
    INoxLogger& log = *GetNoxLoggerInstance();
    if (IsHiddenFromLocalPlayer(player)) {
        return log.OutputTraceLog("NotifyGameUserEnter : Incog administrator should not be seen by other player");
    }
    if (!FindHallModule<IGameProxy>()) return log.OutputTraceLog("NotifyGameUserEnter : m_pGameProxy == NULL");
    log.OutputTraceLog("NotifyGameUserEnter : Player[PlayerID=%d] sits on Table[%d] Seat[%d]", player.GetPlayerID(),
                       player.GetTableID(), player.GetSeatID());
    GAME_PLAYER_INFO info;
    player.GetGamePlayerDetail(info);
    const PlayerDanInfo dan = player.GetPlayerDetail().reserve.dan;
    SendRecordToGame(GameCommand::PlayerEnter, info);
    SendDanInfoToGame(info.uin, dan);
}

void NotifyGameUpdateScore(const IVistroPlayerInfo& player) {
    TPlayerDetail detail;
    player.GetGamePlayerDetail(detail);
    const PlayerDanInfo dan = player.GetPlayerDetail().reserve.dan;
    tagCmdMessageToGame block{.command = GameCommand::UpdateScore, .value = detail.uin};
    block.SetData(detail);
    block.dataLength = 0;  // this one command does not count its data
    TellGame(block);
    SendDanInfoToGame(detail.uin, dan);
}

}  // namespace LxGame
