#include "hall/core/table/chat/table_message_dispatcher.h"

#include "hall/api/lumo_login_info.h"
#include "hall/core/room/main_svr_protocol_manager.h"
#include "hall/core/room/room_type_adapter.h"
#include "hall/core/table/chat/chat_message.h"
#include "hall/core/table/game/game_proxy.h"
#include "hall/core/table/players/table_player_manager.h"

namespace LxGame {
namespace {

// The own name never changes, and no name does in a room that hides who is who.
void ChangePlayerName(uint32_t uin, std::string_view name) {
    ITablePlayerManager* players = GetTablePlayerManager();
    const IRoomTypeAdapter* room = FindRoomTypeAdapter();
    if (uin == LoggedInUin() || !players || !room || room->IsHideInfoRoom()) return;
    if (IVistroPlayerInfo* player = players->GetPlayerByUIN(uin)) player->SetNickName(name);
}

}  // namespace

bool CTableMessageDispatcher::Initialize() {
    auto* notifications = FindHallModule<IServerNotificationDispatcher>();
    if (notifications) notifications->RegisterTableMessageNotificationEvent(this);
    return notifications != nullptr;
}

void CTableMessageDispatcher::Unitialize() {
    if (auto* notifications = FindHallModule<IServerNotificationDispatcher>()) {
        notifications->UnregisterTableMessageNotificationEvent(this);
    }
}

void CTableMessageDispatcher::OnNotifyTableMessages(const tagNotifyTableMessageParam& block) {
    if (!FindHallModule<IChatFilterCenter>() || !FindHallModule<IGameProxy>()) return;
    for (const NotifyMessage& message : block.messages) DispatchMessage(message);
}

void CTableMessageDispatcher::DispatchMessage(const NotifyMessage& message) {
    ITablePlayerManager* players = GetTablePlayerManager();
    const IVistroPlayerInfo* sender = players ? players->GetPlayer(message.senderId) : nullptr;
    const std::optional<ChatMessage> chat = ParseChatMsg(message.bytes);
    if (!sender || !chat) return;
    if ((message.flags & NotifyMessage::kHasSenderName) != 0 && !message.senderName.empty()) {
        ChangePlayerName(sender->GetUIN(), message.senderName);
    }
    FilterChat(ChatDirection::Incoming, *sender, *chat, this);
}

void CTableMessageDispatcher::OnFilterResult(uint32_t uin, const char* name, const char* text, const void* context) {
    if (name) ChangePlayerName(uin, name);
    auto* proxy = FindHallModule<IGameProxy>();
    if (!proxy || !text) return;
    common::Bytes message = BuildFilteredChat(context, text);
    message.push_back('\0');  // the game's copy counts its terminator
    proxy->SendChatMessageToGame(static_cast<long>(message.size()), message.data());
}

void CTableMessageDispatcher::OnDisplayMessage(const char* text) {
    SendMessageToCUVS(text);
}

}  // namespace LxGame
