// The hall core's hold on its sixteen modules: creates them in the module table, starts, stops and releases them.
#pragma once

#include <array>
#include <type_traits>
#include <utility>

#include "hall/api/nox_object.h"

namespace LxGame {

class HallModules {
public:
    HallModules() = default;
    HallModules(const HallModules&) = delete;
    HallModules& operator=(const HallModules&) = delete;
    ~HallModules();

    // Takes over the modules that are in the table already and creates the others. False when one is missing.
    bool Create();
    // In id order, up to the first that fails.
    bool Initialize();
    // Stops and releases them all, except that the user-detail manager stays in the table for the next `Create`.
    void Unitialize();

    // Null outside Create and Unitialize.
    template <class Interface>
    Interface* Get() const {
        return static_cast<Interface*>(m_modules[static_cast<size_t>(Interface::kModuleId)]);
    }

    // Calls an operation of the module that declares it. Without that module the result is zero or empty.
    template <class Operation, class Interface, class... Args>
    auto Call(Operation Interface::*operation, Args&&... args) const {
        Interface* module = Get<Interface>();
        using Result = decltype((module->*operation)(std::forward<Args>(args)...));
        return module ? (module->*operation)(std::forward<Args>(args)...) : Result();
    }

private:
    INoxObject*& Held(HallModule id) { return m_modules[static_cast<size_t>(id)]; }

    std::array<INoxObject*, kHallModuleSlots> m_modules{};
    INoxObject* m_keptDetailManager = nullptr;
};

}  // namespace LxGame
