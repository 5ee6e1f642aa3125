// The game-side modules' timers, over the game's timer manager. Without a manager every operation does nothing.
#pragma once

#include "hall/api/modules/event_producer.h"
#include "hall/api/modules/module_registry.h"
#include "hall/api/timer_manager.h"

namespace LxGame {

class ITimerManagerProxy : public IGameObject, public IEventProducer, public ITimerEventHandler {
public:
    static constexpr uint32_t kModuleId = kTimerManagerProxyModuleId;

    virtual void Initialize(ITimerManager* manager) = 0;
    virtual bool AddTimer(uint32_t id, uint32_t milliseconds) = 0;
    virtual void DeleteTimer(uint32_t id) = 0;
    // Every timer of the manager, not only those added here.
    virtual void RemoveAllTimer() = 0;
    virtual ITimerManager* GetTimerManager() = 0;
};

// Every listener hears every timer of the proxy and tells its own by the id.
class ITimerManagerProxyEvent : public IEvent {
public:
    static constexpr uint32_t kEventId = kTimerManagerProxyEventId;
    virtual void OnTimer(uint32_t /*id*/) {}
};

}  // namespace LxGame
