/*
 * Fills the settings with what is known about the game's rooms. LoadSceneTree takes limits, player
 * counts and multiples from the saved room directory, and StoreOnlineNumbers later refreshes the
 * counts alone.
 */
#include "game/hub/lobby/room_table.h"

#include <string>

#include "common/atomic_file.h"
#include "common/numbers.h"
#include "game/settings/user_default.h"
#include "hall/api/system_api.h"

namespace lobby {
namespace {

constexpr int32_t kUpperLimitMissing = -1;

void StoreRoom(const LxGame::_tagSceneOnlineNodeEx& room) {
    VADUserDefault& settings = *VADUserDefault::sharedUserDefault();
    const auto sceneId = static_cast<int>(room.sceneId);
    // The directory marks a room without an upper limit by -1, which the settings express by their
    // own constant.
    const int32_t upLimit = room.upLimit == kUpperLimitMissing ? kNoUpperLimit : room.upLimit;
    settings.setSceneMoneyLimit(sceneId, room.lowLimit, upLimit);
    settings.setSceneOnlineNum(sceneId, room.onlineCount);
    // This game's directory names each room by its multiple.
    settings.setSceneMult(sceneId, common::LeadingNumber<int>(room.Name()));
}

}  // namespace

void LoadSceneTree() {
    if (!LxGame::HasSaveDirectory()) return;
    const auto file = common::ReadWholeFile(LxGame::SaveFilePath(LxGame::SceneTreeFileName(kGameId)));
    const auto tree = file ? LxGame::SceneTree::Parse(*file) : std::nullopt;
    // A file that is absent or cannot be parsed leaves the settings as they were.
    if (!tree) return;
    // Only the nodes directly below the root are taken as rooms; deeper ones are not visited.
    for (const LxGame::SceneTree& room : tree->GetChildren()) StoreRoom(*room.GetData());
}

void StoreOnlineNumbers(const LxGame::_tagGameOnlineNum& numbers) {
    for (const LxGame::_tagSceneOnlineNodeEx& room : numbers.scenes) {
        VADUserDefault::sharedUserDefault()->setSceneOnlineNum(static_cast<int>(room.sceneId), room.onlineCount);
    }
}

}  // namespace lobby
