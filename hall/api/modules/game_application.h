// The application object, directory and owner of the game-side modules, and the factory that makes them.
#pragma once

#include <cstdint>

#include "hall/api/modules/event_producer.h"
#include "hall/api/modules/module_registry.h"

namespace LxGame {

struct tagINTERFACE_PARAM {
    uint32_t moduleId = 0;
    IGameObject* object = nullptr;
};

struct tagPRODUCER_PARAM {
    uint32_t eventId = 0;
    IEventProducer* producer = nullptr;
};

class IGameApplication : public IGameObject {
public:
    static constexpr uint32_t kModuleId = kGameApplicationModuleId;

    // Creates and initialises the modules that exist from the start.
    virtual bool Initialize() = 0;
    virtual void Run() = 0;
    // Finalises and releases every module that the application created.
    virtual void Finalize() = 0;
    // Fills in the object of param's module id. The audio proxy and the hall facade are created by their first query.
    virtual bool QueryInterface(tagINTERFACE_PARAM* param) = 0;
    virtual void SubscribeEvent(tagEVENT_PARAM param) = 0;
    virtual void UnSubscribeEvent(tagEVENT_PARAM param) = 0;
    virtual void RegisterEventProducer(tagPRODUCER_PARAM param) = 0;
    virtual void UnRegisterEventProducer(tagPRODUCER_PARAM param) = 0;
    // An id that is already present keeps its first object.
    virtual void RegisterInterface(tagINTERFACE_PARAM param) = 0;
    virtual void UnRegisterInterface(tagINTERFACE_PARAM param) = 0;
    virtual const char* GetStringProfilePath() const = 0;
    virtual int32_t GetRoomHideInfoFlag() const = 0;
};

class IGameFactory : public IGameObject {
public:
    static constexpr uint32_t kModuleId = kGameFactoryModuleId;

    virtual bool CreateGameModule(uint32_t id, IGameObject*& out) = 0;
    // Deletes the module and clears the pointer.
    virtual void ReleaseGameModule(uint32_t id, IGameObject*& object) = 0;
};

// Null while no such module exists.
IGameApplication* GetGameApplication();
IGameFactory* GetGameFactory();

// Finds the module that implements I. When there is none, `out` stays as it was.
template <class I>
bool QueryInterface(I*& out) {
    IGameApplication* application = GetGameApplication();
    if (!application) return false;
    tagINTERFACE_PARAM param{I::kModuleId, out};
    const bool found = application->QueryInterface(&param);
    out = static_cast<I*>(param.object);
    return found;
}

// The module that implements I, or null.
template <class I>
I* FindGameModule() {
    I* module = nullptr;
    QueryInterface(module);
    return module;
}

}  // namespace LxGame
