/*
 * Passes calls on to a borrowed input system, doing nothing while there is none, and hands the
 * input it reports to the proxy's own listeners.
 */
#include "hall/runtime/modules/input_system_proxy.h"

namespace LxGame {

bool CInputsystemProxy::Initialize(IInputSystem* system) {
    if (!system) return false;
    m_system = system;
    // The handler is added only once the system has started.
    return m_system->Initialize() && m_system->AddInputEventHandler(this);
}

void CInputsystemProxy::Unitialize() {
    if (!m_system) return;
    // Removed first, so that no input reaches the proxy while the system shuts down.
    m_system->RemoveInputEventHandler(this);
    m_system->Unitialize();
}

void CInputsystemProxy::AddSimulatorEvent(const _tagInputEventInfo& info) {
    if (m_system) m_system->AddSimulatorEvent(info);
}

void CInputsystemProxy::Update() {
    if (m_system) m_system->Update();
}

void CInputsystemProxy::OnEvent(const _tagInputEventInfo& info) {
    FireEvent(&IInputSystemProxyEvent::OnInputEvent, info);
}

}  // namespace LxGame
