// Fills the room table and the update information of the local settings from what the hall provides.
#pragma once

#include "hall/api/scene_tree.h"

namespace lobby {

// These two read files that the hall left in its save directory. A missing or damaged tree file changes no room.
void LoadSceneTree();
void ParserUpdateInfo();

void StoreOnlineNumbers(const LxGame::_tagGameOnlineNum& numbers);

}  // namespace lobby
