// The short buzz that marks the big moments of a hand.
#pragma once

#include "game/settings/user_default.h"
#include "platform/engine/audio/audio_player.h"

inline void VibrateIfEnabled() {
    constexpr int kMilliseconds = 200;
    if (VADUserDefault::sharedUserDefault()->getVibrateEnable()) engine::AudioPlayer::Shared().Vibrate(kMilliseconds);
}
