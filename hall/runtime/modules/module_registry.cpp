/*
 * Keeps one fixed table of functions that create, release, initialize and finalize modules, filled
 * by AddCreator and searched by id. The exported functions look the id up anew on each call, so a
 * caller must pass the same id for an object throughout its life. An unknown id gives null or
 * false, or does nothing.
 */
#include "hall/api/modules/module_registry.h"

#include <array>
#include <cstddef>
#include <span>

namespace LxGame {
namespace {

struct Creator {
    uint32_t id = 0;
    IGameObject* (*create)() = nullptr;
    void (*release)(IGameObject*) = nullptr;
    bool (*initialize)(IGameObject*) = nullptr;
    void (*finalize)(IGameObject*) = nullptr;
};

struct CreatorList {
    size_t count = 0;
    std::array<Creator, 100> entries{};
};

// constinit makes the table ready before any dynamic initializer runs; modules are registered from
// such an initializer while the library loads.
constinit CreatorList g_stCreatorList;

const Creator* FindCreator(uint32_t id) {
    // The first match wins, so a second entry with the same id is never reached.
    for (const Creator& creator : std::span(g_stCreatorList.entries).first(g_stCreatorList.count)) {
        if (creator.id == id) return &creator;
    }
    return nullptr;
}

}  // namespace

void AddCreator(uint32_t id, IGameObject* (*create)(), void (*release)(IGameObject*), bool (*initialize)(IGameObject*),
                void (*finalize)(IGameObject*)) {
    // Once all 100 entries are taken, a further module is dropped without notice.
    if (g_stCreatorList.count == g_stCreatorList.entries.size()) return;
    g_stCreatorList.entries[g_stCreatorList.count++] = {id, create, release, initialize, finalize};
}

}  // namespace LxGame

LxGame::IGameObject* CreateModule(uint32_t id) {
    const auto* creator = LxGame::FindCreator(id);
    return creator ? creator->create() : nullptr;
}

void ReleaseModule(LxGame::IGameObject* object, uint32_t id) {
    if (const auto* creator = LxGame::FindCreator(id)) creator->release(object);
}

bool InitializeModule(LxGame::IGameObject* object, uint32_t id) {
    const auto* creator = LxGame::FindCreator(id);
    return creator && creator->initialize(object);
}

void FinalizeModule(LxGame::IGameObject* object, uint32_t id) {
    if (const auto* creator = LxGame::FindCreator(id)) creator->finalize(object);
}
