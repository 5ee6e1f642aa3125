#include "hall/core/table/chat/chat_message.h"

#include "common/byte_reader.h"
#include "common/byte_writer.h"
#include "hall/api/mix_data_manager.h"
#include "hall/core/table/game/game_proxy.h"
#include "hall/core/table/players/vistro_player_info.h"

namespace LxGame {
namespace {

constexpr size_t kMaxMessageLength = 522;
constexpr size_t kMaxFilteredText = 500;
constexpr size_t kMaxHallText = 490;
constexpr size_t kHallTextPadding = 10;
constexpr uint32_t kOpaqueBlack = 0xff000000;

}  // namespace

std::optional<ChatMessage> ParseChatMsg(common::ByteView message) {
    common::ByteReader reader(message);
    ChatMessage chat;
    if (message.size() > kMaxMessageLength || !reader.ReadRecord(chat.head)) return std::nullopt;
    chat.text = common::FieldText(common::AsText(reader.TakeRest()));
    return chat;
}

void FilterChat(ChatDirection direction, const IVistroPlayerInfo& sender, const ChatMessage& message,
                IChatFilterCenterEvent* listener) {
    auto* filters = FindHallModule<IChatFilterCenter>();
    const auto* mixData = FindHallModule<IMixDataManager>();
    if (!filters || !mixData) return;

    // A copy, because the listener renames the sender's record while the line still points at his name.
    const tagPlayerDetail detail = sender.GetPlayerDetail();
    filters->AddListener<IChatFilterCenterEvent>(listener);
    filters->FilterChatMessage({.direction = direction,
                                .info = {.sender = &detail,
                                         .serverId = mixData->GetServerID(),
                                         .realRoomId = mixData->GetRealRoomID(),
                                         .gameId = mixData->GetGameID()},
                                .name = detail.nickName.c_str(),
                                .text = message.text.c_str(),
                                .context = &message.head});
    filters->RemoveListener<IChatFilterCenterEvent>(listener);
}

common::Bytes BuildFilteredChat(const void* context, std::string_view text) {
    const ChatHead& head = *static_cast<const ChatHead*>(context);
    return common::ByteWriter().WriteRecord(head).Text(text.substr(0, kMaxFilteredText)).ToBytes();
}

void CSendChatMessageToGameHelper::SendMessageToGameCUVS(IGameProxy* proxy, const char* text, uint32_t colour) {
    if (!proxy || !text || std::string_view(text).size() > kMaxHallText) return;
    common::ByteWriter message;
    message.WriteRecord(ChatHead{.kind = ChatKind::HallText, .hasColour = 1, .colour = colour});
    message.Text(text).Zeros(kHallTextPadding);
    proxy->SendChatMessageToGame(static_cast<long>(message.Size()), message.View().data());
}

void SendMessageToCUVS(const char* text) {
    CSendChatMessageToGameHelper::SendMessageToGameCUVS(FindHallModule<IGameProxy>(), text, kOpaqueBlack);
}

}  // namespace LxGame
