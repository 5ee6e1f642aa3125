// Reads the records that more than one of the main server's messages carry.
#pragma once

#include <cstddef>
#include <vector>

#include "hall/core/room/protocol/room_answers.h"
#include "hall/transport/packet/decode_helper.h"

namespace LxGame {

// The sizes of the protocol's text fields, terminator included.
constexpr size_t kNameTextSize = 64;
constexpr size_t kShortTextSize = 256;
constexpr size_t kLongTextSize = 1024;

constexpr size_t kMaxGameMessageLength = 10240;
constexpr size_t kMaxChatMessageLength = 1024;

std::vector<RefusalEntry> ReadRefusalEntries(IDecodeHelper& body);
tagRegionPlayerInfo ReadRegion(IDecodeHelper& body);
tagNotifyGameEventParam ReadGameEvents(IDecodeHelper& body);
std::vector<NotifyMessage> ReadNotifyMessages(IDecodeHelper& body);
tagNotifyTableMessageParam ReadTableMessages(IDecodeHelper& body);

}  // namespace LxGame
