// The reader of "mission.xml".
#pragma once

#include <optional>

#include "hall/api/mix_data_manager.h"

namespace LxGame {

// The special mission of that channel, else the first general one.
std::optional<_MissonInfo> ReadMissionConfig(int channelId);

}  // namespace LxGame
