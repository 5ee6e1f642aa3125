// The templates that every game-side module is made of.
#pragma once

#include "hall/api/modules/event_producer.h"
#include "hall/api/modules/game_application.h"
#include "hall/api/modules/module_registry.h"

namespace LxGame {

// The steps that the registry runs after creating a module and before releasing it. They stand beside the module's
// interface, whose own Initialize, if it takes arguments, is a different operation.
class CModuleLifeCycle {
public:
    virtual ~CModuleLifeCycle() = default;
    virtual bool Initialize() { return true; }
    virtual void Finalize() {}
};

template <class I>
class CBaseModule : public I, public CModuleLifeCycle {};

// Keeps the module in the application's interface table for as long as it lives, if Registers is set.
template <class Base, bool Registers>
class TRegisteredModule : public Base {
protected:
    TRegisteredModule() {
        if (Registers && GetGameApplication()) GetGameApplication()->RegisterInterface({Base::kModuleId, this});
    }
    ~TRegisteredModule() override {
        if (Registers && GetGameApplication()) GetGameApplication()->UnRegisterInterface({Base::kModuleId, this});
    }
};

// Base of the module class C, which implements the interface I and is made by the registry.
template <class I, class C, bool Registers = true>
class TModuleImpl : public TRegisteredModule<CBaseModule<I>, Registers> {
public:
    struct _Creator {
        static IGameObject* CreateModule() { return new C; }
        static void ReleaseModule(IGameObject* object) { delete object; }
        static bool InitializeModule(IGameObject* object) { return LifeCycleOf(object).Initialize(); }
        static void FinalizeModule(IGameObject* object) { LifeCycleOf(object).Finalize(); }

    private:
        static CModuleLifeCycle& LifeCycleOf(IGameObject* object) { return *static_cast<C*>(object); }
    };
};

// Base of a module that its owner makes and starts itself: it has no creator.
template <class I, class C, bool Registers = true>
class TModuleImplNoInit : public TRegisteredModule<I, Registers> {};

// The game hub, as the application knows it.
class ICardsGameLogic : public IGameObject, public IEventProducer {
public:
    static constexpr uint32_t kModuleId = kCardsGameLogicModuleId;
};

}  // namespace LxGame
