// Keeps the status of the last-hand task, and tells the player of a task when it is announced.
#pragma once

#include "game/round/controllers/base_logic_ctrl.h"

namespace KT4PDDZ_NAMESPACE {

class CLogicCtrlOther : public CBaseLogicCtrl {
public:
    void OnGameMessage(const GameMessage& message) override;
    // The task's notice fades by itself, so a cleared table leaves nothing to take away.
    void ClearUI() {}

private:
    void OnMsgLastHandTaskOn(const GameMessage& message);
    void OnMsgLastHandTaskComplete();
};

}  // namespace KT4PDDZ_NAMESPACE
