#include "game/round/controllers/other_ctrl.h"

namespace KT4PDDZ_NAMESPACE {

void CLogicCtrlOther::OnGameMessage(const GameMessage& message) {
    if (message.Is<TCMD_OTHERLOGIC_SC_LASTHANDTASK_STATUS>()) {
        OnMsgLastHandTaskOn(message);
    } else if (message.Is<TCMD_OTHERLOGIC_SC_LASTHANDTASK_COMPLETE>()) {
        OnMsgLastHandTaskComplete();
    }
}

void CLogicCtrlOther::OnMsgLastHandTaskOn(const GameMessage& message) {
    const auto status = message.As<TCMD_OTHERLOGIC_SC_LASTHANDTASK_STATUS>();
    if (!status) return ReportMessage(message, "CLogicCtrlOther::OnGameMessage");
    m_status->lastHandTask = status->task;
}

void CLogicCtrlOther::OnMsgLastHandTaskComplete() {
    if (m_status->lastHandTask.taskType == 0) {
        return ReportLogic("CLogicCtrlOther::OnMsgLastHandTaskComplete: wrong task type");
    }
    m_status->lastHandTask.completed = 1;
    FireEvt(&IEvtLastHandTask::OnLastHandTaskComplete);
}

}  // namespace KT4PDDZ_NAMESPACE
