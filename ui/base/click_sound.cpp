/*
 * Plays one fixed sound through the net manager's sound manager.
 */
#include "ui/base/click_sound.h"

#include "game/hub/net_manager.h"

using namespace KT4PDDZ_NAMESPACE;

void PlayClickSound() {
    VADNetManager::sharedNetManager()->GetSoundMgr()->PlayGameSound(sound::kClick, true);
}
