// The game-side modules by id: the table of their creators. The hall core keeps a separate table of its own.
#pragma once

#include <cstdint>

namespace LxGame {

// Each module interface names its own as `kModuleId`.
enum GameModuleId : uint32_t {
    kGameApplicationModuleId = 1,
    kMsgChannelModuleId = 2,
    kUserManagerModuleId = 3,
    kGameProcessModuleId = 4,
    kUserModuleId = 5,
    kAudioEngineProxyModuleId = 9,
    kTimerManagerProxyModuleId = 11,
    kSDKHallModuleId = 12,
    kCardsGameLogicModuleId = 240,
    kGameExtensionModuleId = 242,  // asked for at start, but this game has no such module
    kInputSystemProxyModuleId = 243,
    kGameFactoryModuleId = 4095,
};

class IGameObject {
public:
    virtual ~IGameObject() = default;
};

// Appends an entry, unless the table is full. Ids need not be unique: the first entry with an id is the one used.
void AddCreator(uint32_t id, IGameObject* (*create)(), void (*release)(IGameObject*), bool (*initialize)(IGameObject*),
                void (*finalize)(IGameObject*));

// Registers the creators of the hall's own modules, as loading the library already does; later calls add nothing.
extern "C" void InitLxSDKCreator();

}  // namespace LxGame

// For an id without a creator these answer null or false, or do nothing.
extern "C" {
LxGame::IGameObject* CreateModule(uint32_t id);
void ReleaseModule(LxGame::IGameObject* object, uint32_t id);
bool InitializeModule(LxGame::IGameObject* object, uint32_t id);
void FinalizeModule(LxGame::IGameObject* object, uint32_t id);
}
