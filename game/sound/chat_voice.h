// A chat line from the table, and the notification by which the sound manager passes it on to the screen.
#pragma once

#include <cstdint>

#include "game/round/messages/requests.h"

// With a dictionary of three integers and the GBK text.
inline constexpr const char* kReceiveChatMSGNotification = "receiveChatMSGNotification";
inline constexpr const char* kChatSoundIdKey = "soundID";
inline constexpr const char* kChatUserIdKey = "userID";
inline constexpr const char* kChatLengthKey = "msgLength";
inline constexpr const char* kChatTextKey = "msg";

namespace KT4PDDZ_NAMESPACE {

inline constexpr int kMaxChatSoundId = 9999;

#pragma pack(push, 1)
struct TCMD_SOUND_SC_CHAT {
    LxGame::TCMD_HEADER header = HeadOf(MainId::Chat, 0);
    int16_t playerId = 0;
    int32_t soundId = 0;  // 0 for a line without a voice.
    char text[kMaxChatTextBytes + 1] = {};
    int32_t textLength = 0;
};
#pragma pack(pop)
static_assert(sizeof(TCMD_SOUND_SC_CHAT) == 529);

}  // namespace KT4PDDZ_NAMESPACE
