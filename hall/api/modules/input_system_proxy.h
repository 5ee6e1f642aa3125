// An input system that a game may lend to the hall, and the module that stands in front of it.
#pragma once

#include <array>

#include "hall/api/modules/event_producer.h"
#include "hall/api/modules/module_registry.h"

namespace LxGame {

// Means something only to the input system and its listeners.
struct _tagInputEventInfo {
    std::array<uint32_t, 4> words{};
};

class IInputEvent {
public:
    virtual ~IInputEvent() = default;
    virtual void OnEvent(const _tagInputEventInfo& info) = 0;
};

class IInputSystem {
public:
    virtual ~IInputSystem() = default;

    virtual bool Initialize() = 0;
    virtual void Unitialize() = 0;
    virtual bool AddInputEventHandler(IInputEvent* handler) = 0;
    virtual void RemoveInputEventHandler(IInputEvent* handler) = 0;
    virtual void AddSimulatorEvent(const _tagInputEventInfo& info) = 0;
    virtual void Update() = 0;
};

class IInputSystemProxy : public IGameObject, public IEventProducer {
public:
    static constexpr uint32_t kModuleId = kInputSystemProxyModuleId;

    virtual bool Initialize(IInputSystem* system) = 0;
    virtual void Unitialize() = 0;
    virtual void AddSimulatorEvent(const _tagInputEventInfo& info) = 0;
    virtual void Update() = 0;
};

class IInputSystemProxyEvent : public IEvent {
public:
    static constexpr uint32_t kEventId = kInputSystemProxyEventId;
    virtual void OnInputEvent(_tagInputEventInfo /*info*/) {}
};

}  // namespace LxGame
