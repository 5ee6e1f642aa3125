// A chat message as it travels between the game, the hall and the table: a head, then the text.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "common/bytes.h"
#include "hall/core/table/chat/chat_filter_center.h"

namespace LxGame {

class IGameProxy;
class IVistroPlayerInfo;

enum class ChatKind : uint8_t { HallText = 1, HallCommand = 100 };

// The hall passes the heads of the game and of the server through unchanged.
struct [[gnu::packed]] ChatHead {
    uint8_t sender[4]{};
    ChatKind kind{};
    uint8_t style = 0;
    uint8_t hasColour = 0;
    uint32_t colour = 0;  // little-endian
};
static_assert(sizeof(ChatHead) == 11);

struct ChatMessage {
    ChatHead head;
    std::string text;  // up to its first zero
};

// Nothing for a message shorter than its head or longer than 522 bytes.
std::optional<ChatMessage> ParseChatMsg(common::ByteView message);

// Runs the message through the chat filter centre, with `listener` listening for just this line.
void FilterChat(ChatDirection direction, const IVistroPlayerInfo& sender, const ChatMessage& message,
                IChatFilterCenterEvent* listener);

// For that listener: the head that came back as `context`, then the filtered text, cut to 500 bytes.
common::Bytes BuildFilteredChat(const void* context, std::string_view text);

class CSendChatMessageToGameHelper {
public:
    // Shows a line of the hall's own in the game's chat. One of more than 490 bytes is dropped.
    static void SendMessageToGameCUVS(IGameProxy* proxy, const char* text, uint32_t colour);
};

// The same in black, through the proxy in the module table.
void SendMessageToCUVS(const char* text);

}  // namespace LxGame
