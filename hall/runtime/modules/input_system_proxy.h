// Drives the game's input system, if it lent one, and turns its input into events.
#pragma once

#include "hall/api/modules/input_system_proxy.h"
#include "hall/api/modules/module_impl.h"

namespace LxGame {

class CInputsystemProxy final : public TEventProducerImpl<TModuleImpl<IInputSystemProxy, CInputsystemProxy>>,
                                public IInputEvent {
public:
    // A system that fails to start is still kept.
    bool Initialize(IInputSystem* system) override;
    void Unitialize() override;
    void AddSimulatorEvent(const _tagInputEventInfo& info) override;
    void Update() override;

    void OnEvent(const _tagInputEventInfo& info) override;

private:
    IInputSystem* m_system = nullptr;
};

}  // namespace LxGame
