// Fills the room table of the local settings from what the hall provides.
#pragma once

#include "hall/api/scene_tree.h"

namespace lobby {

// Reads the file that the hall left in its save directory. A missing or damaged one changes no room.
void LoadSceneTree();

void StoreOnlineNumbers(const LxGame::_tagGameOnlineNum& numbers);

}  // namespace lobby
