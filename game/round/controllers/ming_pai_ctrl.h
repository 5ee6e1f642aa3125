// Applies a player's decision to play with his cards face up. Showing them during the deal makes him the landlord.
#pragma once

#include "game/round/controllers/base_logic_ctrl.h"

namespace KT4PDDZ_NAMESPACE {

class CLogicCtrlMingPai : public CBaseLogicCtrl, public ITTimeKeeperEvent {
public:
    void OnGameMessage(const GameMessage& message) override;
    void OnLogicGameEnd(const LxGame::TCMD_NOTIFY_GAME_END* notice) override;

    // Showing cards has no time limit of its own.
    using CBaseLogicCtrl::OnTimeAlert;
    using CBaseLogicCtrl::OnTimeOut;
    void OnTimeAlert(ViewChair /*view*/) override {}
    void OnTimeOut(ViewChair /*view*/) override {}

private:
    void OnPlayerMingPai(Chair chair, const STRUCT_CARD_SET& cards);
    void HideTurnedCard();
};

}  // namespace KT4PDDZ_NAMESPACE
