#include "hall/core/table/game/game_message_dispatcher.h"

#include "common/byte_reader.h"
#include "hall/api/mix_data_manager.h"
#include "hall/api/nox_logger.h"
#include "hall/core/room/main_svr_protocol_manager.h"
#include "hall/core/table/chat/chat_message.h"
#include "hall/core/table/game/game_requests.h"
#include "hall/core/table/players/table_player_manager.h"

namespace LxGame {
namespace {

// The word that opens a table event.
enum class GameEventKind : uint32_t { GameMessage = 0, PurpleMessage = 2 };

common::ByteView BytesFromGame(long length, const unsigned char* data) {
    return data && length > 0 ? common::ByteView(data, static_cast<size_t>(length)) : common::ByteView();
}

void SendPurpleMessageToGame(common::ByteView payload) {
    if (payload.size() > tagCmdMessageToGame::kDataCapacity) {
        return GetNoxLoggerInstance()->OutputErrLog(" PupleMessage, but the message is too long");
    }
    GetNoxLoggerInstance()->OutputTraceLog("send PupleMessage to game");
    tagCmdMessageToGame block{.command = GameCommand::PurpleMessage};
    block.SetBytes(payload);
    TellGame(block);
}

}  // namespace

bool CGameMessageDispatcher::Initialize() {
    auto* notifications = FindHallModule<IServerNotificationDispatcher>();
    auto* startGame = FindMainSvrHandler<IStartGameProtocolHandler>();
    auto* sitDown = FindMainSvrHandler<ISitdownProtocolHandler>();
    const bool complete = notifications && startGame && sitDown && QueryInterfaceEx(m_mainServer) &&
                          QueryInterfaceEx(m_mixData) && QueryInterfaceEx(m_proxy);
    if (!complete) return false;

    notifications->RegisterGameEventNotificationEvent(this);
    startGame->AddListener<IStartGameProtocolHandlerEvent>(this);
    sitDown->AddListener<ISitdownProtocolHandlerEvent>(this);
    m_proxy->AddListener<IGameProxyEvent>(this);
    return true;
}

void CGameMessageDispatcher::Unitialize() {
    if (auto* notifications = FindHallModule<IServerNotificationDispatcher>()) {
        notifications->UnregisterGameEventNotificationEvent(this);
    }
    if (auto* startGame = FindMainSvrHandler<IStartGameProtocolHandler>()) {
        startGame->RemoveListener<IStartGameProtocolHandlerEvent>(this);
    }
    if (auto* sitDown = FindMainSvrHandler<ISitdownProtocolHandler>()) {
        sitDown->RemoveListener<ISitdownProtocolHandlerEvent>(this);
    }
    if (auto* proxy = FindHallModule<IGameProxy>()) proxy->RemoveListener<IGameProxyEvent>(this);
}

void CGameMessageDispatcher::OnSendGameMessageToServer(long length, const unsigned char* message) {
    const IVistroPlayerInfo* self = GetSelfVistroInfo();
    const common::ByteView bytes = BytesFromGame(length, message);
    if (!self || self->GetTableID() < 0 || bytes.empty()) return;
    GetNoxLoggerInstance()->OutputTraceLog("begin send game message to server");
    if (auto* handler = m_mainServer->GetHandler<ISendGameMessageProtocolHandler>()) {
        handler->SendGameMessage(self->GetUIN(), self->GetTableID(), self->GetPlayerID(), {bytes});
    }
}

void CGameMessageDispatcher::OnSendChatMessageToServer(long length, const unsigned char* message) {
    GetNoxLoggerInstance()->OutputTraceLog("begin send chat message to server");
    const std::optional<ChatMessage> chat = ParseChatMsg(BytesFromGame(length, message));
    const IVistroPlayerInfo* self = GetSelfVistroInfo();
    // The commands that a game can put in a chat message work windows that this hall does not have.
    if (!chat || chat->head.kind == ChatKind::HallCommand || !self) return;
    FilterChat(ChatDirection::Outgoing, *self, *chat, this);
}

void CGameMessageDispatcher::OnFilterResult(uint32_t, const char*, const char* text, const void* context) {
    const IVistroPlayerInfo* self = GetSelfVistroInfo();
    auto* handler = m_mainServer->GetHandler<ITalkOnTableProtocolHandler>();
    if (!self || self->GetTableID() == kNoTable || !handler || !text) return;
    const common::Bytes message = BuildFilteredChat(context, text);
    handler->TalkOnTable(self->GetUIN(), self->GetTableID(), self->GetPlayerID(), {.bytes = message});
}

void CGameMessageDispatcher::OnDisplayMessage(const char* text) {
    SendMessageToCUVS(text);
}

void CGameMessageDispatcher::OnSendOtherMessageToServer(long code, long length, const unsigned char* data) {
    ProcessGameRequest(*m_mainServer, code, BytesFromGame(length, data));
}

void CGameMessageDispatcher::OnNotifyGameEvent(const tagNotifyGameEventParam& block) {
    GetNoxLoggerInstance()->OutputTraceLog("CGameMessageDispatcher::Receive notify game event package");
    if (block.roomId != m_mixData->GetRealRoomID()) return;
    for (const TableGameEvent& event : block.events) DispatchGameEvent(event.bytes);
}

void CGameMessageDispatcher::DispatchGameEvent(std::span<const uint8_t> event) {
    common::ByteReader reader(event, common::ByteOrder::Little);
    const auto kind = static_cast<GameEventKind>(reader.U32());
    const common::ByteView payload = reader.TakeRest();
    if (!reader.Ok()) return;
    if (kind == GameEventKind::PurpleMessage) {
        SendPurpleMessageToGame(payload);
    } else if (kind == GameEventKind::GameMessage && !payload.empty()) {
        m_proxy->SendGameMessageToGame(static_cast<long>(payload.size()), payload.data());
        GetNoxLoggerInstance()->OutputTraceLog("Game event is sent to game");
    }
}

void CGameMessageDispatcher::OnSitDownResult(const tagSitDownParam& answer) {
    SendRecordToGame(GameCommand::SitDownResult, answer.result);
}

void CGameMessageDispatcher::OnStartGameResult(int16_t result) {
    GetNoxLoggerInstance()->OutputTraceLog("CGameMessageDispatcher::OnStartGameResult %d", result);
    IVistroPlayerInfo* self = GetSelfVistroInfo();
    if (result != 0 || !self) return;
    self->SetStatus(enmUserStatus::Ready);
    TellGame(GameCommand::PlayerReady, self->GetUIN());
}

}  // namespace LxGame
