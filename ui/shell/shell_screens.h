// What the login and lobby screens have in common.
#pragma once

#include "game/hub/game_logic.h"
#include "game/settings/user_default.h"

namespace shell {

inline constexpr const char* kBackgroundLayout = "CommonBg_1.json";
inline constexpr float kSlideSeconds = 0.2F;
inline constexpr int kOwnSeat = 0;

KT4PDDZ_NAMESPACE::IGameLogic& Logic();
VADUserDefault& Settings();

// True with a network; without one it tells the player.
bool CheckNetwork();
// The answer arrives as LayerEvent::BeansRefreshed.
void RequestOwnBeans();
void LogOutAndQuit();

}  // namespace shell
