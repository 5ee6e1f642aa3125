/*
 * Builds the set of hall modules, answers lookups by module id and takes the modules down again.
 * Start modules are all created first and initialised in a second pass, while those in the second
 * list wait for their first lookup. Ownership and lookup are kept apart: m_createdModules holds
 * what must be released, and m_interfaces holds what was registered.
 */
#include "hall/runtime/modules/game_application.h"

#include <algorithm>
#include <utility>

#include "hall/api/modules/game_process.h"
#include "hall/runtime/modules/game_factory.h"
#include "hall/runtime/modules/sdk_messages.h"

namespace LxGame {
namespace {

// The order matters: modules are created, initialised and later finalised in this sequence.
constexpr uint32_t kLoadOnStart[] = {
    kMsgChannelModuleId,     kUserManagerModuleId,   kTimerManagerProxyModuleId, kGameProcessModuleId,
    kCardsGameLogicModuleId, kGameExtensionModuleId, kInputSystemProxyModuleId,
};
constexpr uint32_t kLoadOnUse[] = {kAudioEngineProxyModuleId, kSDKHallModuleId};

IGameApplication* g_application = nullptr;

}  // namespace

IGameApplication* GetGameApplication() {
    return g_application;
}

CGameApplication::CGameApplication() {
    g_application = this;
}

CGameApplication::~CGameApplication() {
    // Runs while g_application is still set, so modules being finalised can still reach the
    // application.
    if (!m_createdModules.empty()) Finalize();
    if (g_application == this) g_application = nullptr;
}

bool CGameApplication::Initialize() {
    m_loadOnUse = kLoadOnUse;
    for (uint32_t id : kLoadOnStart) CreateOwnedModule(id);
    // False means that the game finished during the pass, and then there is nothing left to
    // subscribe for.
    if (InitializeStartModules()) {
        if (auto* channel = FindGameModule<IMsgChannel>()) channel->Subscribe<ILobbyHideInfoEvent>(this);
    }
    return true;
}

bool CGameApplication::InitializeStartModules() {
    const auto* process = FindGameModule<IGameProcess>();
    if (!process) return true;
    // A copy, because a module that is loaded on use meanwhile has already been initialised.
    for (const auto& [id, object] : std::list(m_createdModules)) {
        InitializeModule(object, id);
        // One module's initialisation can already end the game; the modules after it are then left
        // uninitialised.
        if (process->GetGameState() == GAME_STATUS::Finished) return false;
    }
    return true;
}

void CGameApplication::Finalize() {
    // Emptied first, so that a lookup made during the teardown cannot create a new module.
    m_loadOnUse = {};
    if (auto* channel = FindGameModule<IMsgChannel>()) channel->Unsubscribe<ILobbyHideInfoEvent>(this);
    for (const auto& [id, object] : m_createdModules) FinalizeModule(object, id);
    // Release starts after the last module is finalised, because modules may still use each other
    // until then. The exchange empties the member before the first release.
    for (const auto& [id, object] : std::exchange(m_createdModules, {})) ReleaseThroughFactory(id, object);
    m_interfaces.clear();
}

bool CGameApplication::QueryInterface(tagINTERFACE_PARAM* param) {
    if (!param) return false;
    const auto entry = m_interfaces.find(param->moduleId);
    if (entry == m_interfaces.end()) return CreateLoadOnUseModule(param);
    param->object = entry->second;
    return true;
}

bool CGameApplication::CreateLoadOnUseModule(tagINTERFACE_PARAM* param) {
    if (std::ranges::find(m_loadOnUse, param->moduleId) != m_loadOnUse.end()) {
        param->object = CreateOwnedModule(param->moduleId);
        if (param->object) InitializeModule(param->object, param->moduleId);
    }
    return param->object != nullptr;
}

IGameObject* CGameApplication::CreateOwnedModule(uint32_t id) {
    IGameObject* object = CreateThroughFactory(id);
    if (object) m_createdModules.push_back({id, object});
    return object;
}

void CGameApplication::RegisterInterface(tagINTERFACE_PARAM param) {
    // emplace keeps the first object registered under an id; a second registration does not
    // replace it.
    m_interfaces.emplace(param.moduleId, param.object);
}

void CGameApplication::UnRegisterInterface(tagINTERFACE_PARAM param) {
    m_interfaces.erase(param.moduleId);
}

void CGameApplication::OnRoomHideInfo(MsgBytes record) {
    if (const auto flag = common::ReadRecord<int32_t>(CommandData(record))) m_roomHideInfoFlag = *flag;
}

}  // namespace LxGame
