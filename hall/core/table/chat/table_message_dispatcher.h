// Hall module 14: takes the table's chat from the server through the chat filters to the game.
#pragma once

#include <cstdint>

#include "hall/core/room/events/server_notification_dispatcher.h"
#include "hall/core/table/chat/chat_filter_center.h"

namespace LxGame {

class ITableMessageDispatcherEvent : public KOR::IEvent {};

class ITableMessageDispatcher : public INoxObject {
public:
    static constexpr HallModule kModuleId = HallModule::TableMessageDispatcher;
};

class CTableMessageDispatcher final
    : public KOR::IEventProducerImpl<ITableMessageDispatcherEvent, ITableMessageDispatcher>,
      public IEventImpl<ITableMessageNotificationEvent>,
      public IEventImpl<IChatFilterCenterEvent> {
public:
    bool Initialize() override;
    void Unitialize() override;

private:
    void OnNotifyTableMessages(const tagNotifyTableMessageParam& block) override;
    void DispatchMessage(const NotifyMessage& message);
    void OnFilterResult(uint32_t uin, const char* name, const char* text, const void* context) override;
    void OnDisplayMessage(const char* text) override;
};

}  // namespace LxGame
