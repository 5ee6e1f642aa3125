// Hands the end of a hand to the screens.
#pragma once

#include "game/round/controllers/base_logic_ctrl.h"

namespace KT4PDDZ_NAMESPACE {

enum class ENM_WINLOSE { Win = 1, Lose = 2, BrokenOff = 3 };

class CLogicCtrlBalance : public CBaseLogicCtrl, public IEvtCommUI {
public:
    void OnGameMessage(const GameMessage& message) override;
    void OnLogicGameEnd(const LxGame::TCMD_NOTIFY_GAME_END* notice) override;
    // Hears how each hand ended for the local player. No screen shows past results, so none is kept.
    void AddHistoryWinLose(ENM_WINLOSE /*result*/) {}

private:
    bool InitLogicCtrl(IGameLogic& logic) override;
    void FinalizeLogicCtrl() override;

    void OnNormalEnd(const TCMD_BALANCE_SC_NORMALEND& end);
};

}  // namespace KT4PDDZ_NAMESPACE
