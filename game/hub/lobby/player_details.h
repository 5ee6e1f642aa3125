// Stores what the hall learns about players and their missions in the local settings, and tells the screens.
#pragma once

#include <cstdint>

#include "hall/api/missions.h"
#include "hall/api/user_detail.h"

namespace lobby {

// The account of the player who is logged in.
uint32_t LocalUin();

void StoreQueryAnswer(uint32_t uin, const LxGame::UserQueryAnswer& answer);
void StoreMissionStatus(const LxGame::_CRspFetchMissionStatus& answer);
void AnnounceMissionComplete(const LxGame::_CNotifyMissionComplete& notice);

}  // namespace lobby
