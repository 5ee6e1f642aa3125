// Adds timers to the game's timer manager on behalf of the modules, and turns their ticks into events.
#pragma once

#include "hall/api/modules/module_impl.h"
#include "hall/api/modules/timer_manager_proxy.h"

namespace LxGame {

class CTimerManagerProxy final : public TEventProducerImpl<TModuleImpl<ITimerManagerProxy, CTimerManagerProxy>> {
public:
    void Initialize(ITimerManager* manager) override { m_manager = manager; }
    bool AddTimer(uint32_t id, uint32_t milliseconds) override;
    void DeleteTimer(uint32_t id) override;
    void RemoveAllTimer() override;
    ITimerManager* GetTimerManager() override { return m_manager; }

    void OnTimer(uint32_t id) override;

private:
    ITimerManager* m_manager = nullptr;
};

}  // namespace LxGame
