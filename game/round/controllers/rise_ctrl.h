// Doubling: once the landlord is known, all four seats decide at the same time whether to double their stake.
#pragma once

#include "game/round/controllers/base_logic_ctrl.h"

namespace KT4PDDZ_NAMESPACE {

class CLogicCtrlRise : public CBaseLogicCtrl {
public:
    void OnGameMessage(const GameMessage& message) override;
    void OnTimeOut(ViewChair view, ENM_CLOCK_EVENTID event) override;
    void OnLogicGameEnd(const LxGame::TCMD_NOTIFY_GAME_END* notice) override;
    void OnSynchroGameMsg(const TCMD_COMM_SC_SYNCHRO_GAME& snapshot) override;
    void OnSettingChangeClockWise(const SwappedSeats& seats) override;

    void OnPlayerFinishRise(ViewChair view, ENM_RISE_ACT act, ActOrigin origin);

private:
    void OnStartRise(const TCMD_RISE_SC_START& start);
    void OnAct(const TCMD_RISE_SC_ACT& notice);
    void ExplainWhyNoDoubling(const STRUCT_PLAYERINFO_CLIENT& local);
    void RestoreChoice(const STRUCT_PLAYERINFO_CLIENT& local);
};

}  // namespace KT4PDDZ_NAMESPACE
