// The base of every part of the game logic that the hub starts and stops.
#pragma once

#include "game/hub/game_logic.h"

namespace KT4PDDZ_NAMESPACE {

class CModuleBase {
public:
    virtual ~CModuleBase() = default;

    // The module counts as initialised even when Init fails, so that Finalize can undo what was done.
    bool InitModule(IGameLogic& logic) {
        m_initialized = true;
        m_logic = &logic;
        return Init(logic);
    }

    void FinalizeModule() {
        if (!m_initialized) return;
        Finalize();
        m_initialized = false;
    }

protected:
    virtual bool Init(IGameLogic& /*logic*/) { return true; }
    virtual void Finalize() {}

    IGameLogic* m_logic = nullptr;

private:
    bool m_initialized = false;
};

}  // namespace KT4PDDZ_NAMESPACE
