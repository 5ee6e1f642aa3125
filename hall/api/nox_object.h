// The base of every hall module, and the table in which the modules find each other. The hall core fills and
// empties the table; it is separate from the game side's module registry.
#pragma once

#include <array>
#include <cstddef>

#include "hall/api/event_producer.h"

namespace LxGame {

class ITimerManager;

// A module's interface names its slot: `static constexpr HallModule kModuleId = ...`.
enum class HallModule {
    NetManager = 0,
    LoginInfo = 1,
    MixDataManager = 2,
    GameHallProtocolManager = 3,
    MainSvrProtocolManager = 5,
    TablePlayerManager = 6,
    GameMessageDispatcher = 7,
    GameProxy = 8,
    GameStartUpHelper = 9,
    ServerNotificationDispatcher = 10,
    RoomEventDispatcher = 11,
    ResMgr = 12,
    ChatFilterCenter = 13,
    TableMessageDispatcher = 14,
    StatisticInfoCollector = 15,
    HallUserDetailInfoManager = 16,
};

class INoxObject : public KOR::IEventProducer {
public:
    virtual bool Initialize() = 0;
    virtual void Unitialize() = 0;
};

struct ModuleInfo {
    INoxObject* (*create)() = nullptr;
    void (*release)(INoxObject*) = nullptr;
    INoxObject* instance = nullptr;
};

inline constexpr std::size_t kHallModuleSlots = 19;
inline std::array<ModuleInfo, kHallModuleSlots> g_pModuleInfo;

inline ModuleInfo& ModuleSlot(HallModule id) {
    return g_pModuleInfo[static_cast<std::size_t>(id)];
}

// Leaves the slot's instance alone. An id outside the table is ignored.
inline void AddCreator(HallModule id, INoxObject* (*create)(), void (*release)(INoxObject*)) {
    if (static_cast<std::size_t>(id) >= kHallModuleSlots) return;
    ModuleSlot(id).create = create;
    ModuleSlot(id).release = release;
}

// The create and release functions of one module, for `AddCreator`.
template <class Interface, class Implementation>
struct ModuleInstance {
    static INoxObject* CreateModule() { return static_cast<Interface*>(new Implementation); }
    static void ReleaseModule(INoxObject* module) { delete module; }
};

// The module behind an interface, or null. Never creates one.
template <class Interface>
Interface* FindHallModule() {
    return static_cast<Interface*>(ModuleSlot(Interface::kModuleId).instance);
}

template <class Interface>
bool QueryInterfaceEx(Interface*& module) {
    module = FindHallModule<Interface>();
    return module != nullptr;
}

// The game's timer manager, as handed to `INoxHall::Initialize`; null before that.
inline ITimerManager* g_pTimerManager = nullptr;

inline ITimerManager* GetTimerManager() {
    return g_pTimerManager;
}

}  // namespace LxGame
