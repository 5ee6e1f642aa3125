// What each room event does to the player records, and what the game is told about it.
#pragma once

#include "hall/core/room/protocol/room_notify_records.h"
#include "hall/core/table/players/table_player_manager.h"

namespace LxGame {

// The player whom the event is about; null, with a trace line, when he is not known.
IVistroPlayerInfo* FindActingPlayer(ITablePlayerManager& players, const tagRoomEvent& event);

// Takes the player off his table. An offline player stays offline.
void Unseat(IVistroPlayerInfo& player);

void ProcessUserEnterEvent(ITablePlayerManager& players, const tagRoomEvent& event);
void ProcessUserLeaveEvent(ITablePlayerManager& players, const tagRoomEvent& event);
void ProcessUserSitDownEvent(ITablePlayerManager& players, const tagRoomEvent& event);
void ProcessUserStandUpEvent(ITablePlayerManager& players, const tagRoomEvent& event);
void ProcessUserReadyEvent(ITablePlayerManager& players, const tagRoomEvent& event);
void ProcessGameStartEvent(ITablePlayerManager& players, const tagRoomEvent& event);
void ProcessGameEndEvent(ITablePlayerManager& players, const tagRoomEvent& event);
void ProcessUserScoreChangeEvent(ITablePlayerManager& players, const tagRoomEvent& event);
void ProcessUserNetSpeedChangeEvent(ITablePlayerManager& players, const tagRoomEvent& event);
void ProcessUserOfflineEvent(ITablePlayerManager& players, const tagRoomEvent& event);
void ProcessUserBeKickedEvent(ITablePlayerManager& players, const tagRoomEvent& event);  // in kick_event.cpp

}  // namespace LxGame
