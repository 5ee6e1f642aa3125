// Hall module 7: routes what the game sends (game messages, chat, requests) to the room server, and the table's game
// events and the answers about the seat back to the game.
#pragma once

#include <cstdint>
#include <span>

#include "hall/core/room/events/server_notification_dispatcher.h"
#include "hall/core/room/protocol/seat_handlers.h"
#include "hall/core/table/chat/chat_filter_center.h"
#include "hall/core/table/game/game_proxy.h"

namespace LxGame {

class IMainSvrProtocolManager;
class IMixDataManager;

class IGameMessageDispatcherEvent : public KOR::IEvent {};

class IGameMessageDispatcher : public INoxObject {
public:
    static constexpr HallModule kModuleId = HallModule::GameMessageDispatcher;
};

class CGameMessageDispatcher final
    : public KOR::IEventProducerImpl<IGameMessageDispatcherEvent, IGameMessageDispatcher>,
      public IEventImpl<IGameEventNotificationEvent>,
      public IEventImpl<IStartGameProtocolHandlerEvent>,
      public IEventImpl<ISitdownProtocolHandlerEvent>,
      public IEventImpl<IGameProxyEvent>,
      public IEventImpl<IChatFilterCenterEvent> {
public:
    bool Initialize() override;
    void Unitialize() override;

private:
    // From the game.
    void OnSendGameMessageToServer(long length, const unsigned char* message) override;
    void OnSendChatMessageToServer(long length, const unsigned char* message) override;
    void OnSendOtherMessageToServer(long code, long length, const unsigned char* data) override;

    // From the chat filters.
    void OnFilterResult(uint32_t uin, const char* name, const char* text, const void* context) override;
    void OnDisplayMessage(const char* text) override;

    // From the server.
    void OnNotifyGameEvent(const tagNotifyGameEventParam& block) override;
    void DispatchGameEvent(std::span<const uint8_t> event);
    void OnSitDownResult(const tagSitDownParam& answer) override;
    void OnStartGameResult(int16_t result) override;

    // Set for as long as the dispatcher listens to anything.
    IGameProxy* m_proxy = nullptr;
    IMixDataManager* m_mixData = nullptr;
    IMainSvrProtocolManager* m_mainServer = nullptr;
};

}  // namespace LxGame
