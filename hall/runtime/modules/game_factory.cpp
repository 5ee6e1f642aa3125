/*
 * Keeps a pointer to the current factory, set by its constructor and cleared by its destructor,
 * and routes the creation and release of modules through it.
 */
#include "hall/runtime/modules/game_factory.h"

#include <utility>

namespace LxGame {
namespace {

IGameFactory* g_factory = nullptr;

}  // namespace

IGameFactory* GetGameFactory() {
    return g_factory;
}

void CGameFactoryConfiger::LoadFactoryConfig() {
    m_defaultLibraryName = "DaDuviDav.dll";
}

// Returns a reference into the configer, so it must not be used after the configer is gone.
const std::string& CGameFactoryConfiger::GetModuleLibraryName(uint32_t id) const {
    const auto entry = m_libraryNames.find(id);
    return entry == m_libraryNames.end() ? m_defaultLibraryName : entry->second;
}

CGameFactoryImpl::CGameFactoryImpl() {
    g_factory = this;
}

CGameFactoryImpl::~CGameFactoryImpl() {
    // A newer factory may have taken the place meanwhile, and it must stay current.
    if (g_factory == this) g_factory = nullptr;
}

bool CGameFactoryImpl::CreateGameModule(uint32_t id, IGameObject*& out) {
    out = CreateModule(id);
    return out != nullptr;
}

void CGameFactoryImpl::ReleaseGameModule(uint32_t id, IGameObject*& object) {
    // The caller's pointer is nulled before the release, so a second call with the same variable
    // does nothing.
    if (object) ReleaseModule(std::exchange(object, nullptr), id);
}

IGameObject* CreateThroughFactory(uint32_t id) {
    IGameObject* object = nullptr;
    if (g_factory) g_factory->CreateGameModule(id, object);
    return object;
}

void ReleaseThroughFactory(uint32_t id, IGameObject* object) {
    if (g_factory) {
        g_factory->ReleaseGameModule(id, object);
    } else {
        ReleaseModule(object, id);
    }
}

}  // namespace LxGame
