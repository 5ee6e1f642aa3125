// The hall commands that describe one player to the game. Each has read the record before the game hears anything.
#pragma once

#include "hall/core/table/players/vistro_player_info.h"

namespace LxGame {

bool RoomNeedsDanInfo();

// Nothing unless the room needs it.
void SendDanInfoToGame(uint32_t uin, PlayerDanInfo dan);

// Both are followed by the player's dan record.
void NotifyGameUserEnter(const IVistroPlayerInfo& player);
void NotifyGameUpdateScore(const IVistroPlayerInfo& player);

}  // namespace LxGame
