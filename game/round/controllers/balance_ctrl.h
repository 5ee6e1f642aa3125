// Hands the end of a hand to the screens.
#pragma once

#include "game/round/controllers/base_logic_ctrl.h"

namespace KT4PDDZ_NAMESPACE {

class CLogicCtrlBalance : public CBaseLogicCtrl, public IEvtCommUI {
public:
    void OnGameMessage(const GameMessage& message) override;

private:
    bool InitLogicCtrl(IGameLogic& logic) override;
    void FinalizeLogicCtrl() override;

    void OnNormalEnd(const TCMD_BALANCE_SC_NORMALEND& end);
};

}  // namespace KT4PDDZ_NAMESPACE
