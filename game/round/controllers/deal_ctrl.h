// Turns the server's deal into the four hands, the bottom cards and the turned card.
#pragma once

#include "game/round/controllers/base_logic_ctrl.h"

namespace KT4PDDZ_NAMESPACE {

class CLogicCtrlDeal : public CBaseLogicCtrl, public IEvtAnimation {
public:
    void OnGameMessage(const GameMessage& message) override;
    void OnSynchroGameMsg(const TCMD_COMM_SC_SYNCHRO_GAME& snapshot) override;

    // Besides the server's word, these two together end the deal.
    void OnTimeOut(ViewChair view, ENM_CLOCK_EVENTID event) override;
    void OnAnimationFinish(ENM_ANIMATION animation, long value) override;

private:
    bool InitLogicCtrl(IGameLogic& logic) override;
    void FinalizeLogicCtrl() override;

    // False, with nothing changed, for a malformed message.
    bool OnDealStart(const GameMessage& message);
    void RevealTurnedCard();
    void OnDealEnd() { FireEvt(&IEvtDeal::OnDealFinish); }

    bool m_animationFinished = false;
    bool m_clockExpired = false;
};

}  // namespace KT4PDDZ_NAMESPACE
