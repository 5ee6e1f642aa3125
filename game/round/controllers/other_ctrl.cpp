#include "game/round/controllers/other_ctrl.h"

#include <string>

#include "common/strings.h"
#include "game/hub/screens/ui_ctrl.h"

namespace KT4PDDZ_NAMESPACE {
namespace {

constexpr float kTaskNoticeSeconds = 5;

// The hand type that the task names travels in the server's value of the record.
const char* NameOfTaskHand(const STRUCT_OTHER_STATUS_COMM& task) {
    constexpr const char* kNames[] = {"",     "单张",   "顺子",       "对子", "连对", "三张",
                                      "三顺", "三带二", "飞机带翅膀", "炸弹", "王炸"};
    uint32_t type = 0;  // Little-endian.
    for (size_t i = std::size(task.serverValue); i-- > 0;) type = type << 8 | task.serverValue[i];
    return type > 0 && type < std::size(kNames) ? kNames[type] : "";
}

std::string TaskNotice(const STRUCT_OTHER_STATUS_COMM& task) {
    const int multiple = task.reward.operand & 0xFFFF;
    const char* hand = NameOfTaskHand(task);
    if (*hand == '\0') return common::Format("最后一手牌任务：胜利×%d倍", multiple);
    return common::Format("最后一手牌：出%s胜利，×%d倍", hand, multiple);
}

}  // namespace

void CLogicCtrlOther::OnGameMessage(const GameMessage& message) {
    if (message.Is<TCMD_OTHERLOGIC_SC_LASTHANDTASK_STATUS>()) {
        OnMsgLastHandTaskOn(message);
    } else if (message.Is<TCMD_OTHERLOGIC_SC_LASTHANDTASK_COMPLETE>()) {
        OnMsgLastHandTaskComplete();
    }
}

// An announced task that is still open is told to the player: it raises his stake if the hand ends so.
void CLogicCtrlOther::OnMsgLastHandTaskOn(const GameMessage& message) {
    const auto status = message.As<TCMD_OTHERLOGIC_SC_LASTHANDTASK_STATUS>();
    if (!status) return ReportMessage(message, "CLogicCtrlOther::OnGameMessage");
    m_status->lastHandTask = status->task;
    const STRUCT_OTHER_STATUS_COMM& task = status->task;
    if (task.taskType != 0 && task.announced != 0 && task.completed == 0) {
        UI().ShowToast(TaskNotice(task), "", kTaskNoticeSeconds);
    }
}

void CLogicCtrlOther::OnMsgLastHandTaskComplete() {
    if (m_status->lastHandTask.taskType == 0) {
        return ReportLogic("CLogicCtrlOther::OnMsgLastHandTaskComplete: wrong task type");
    }
    m_status->lastHandTask.completed = 1;
    FireEvt(&IEvtLastHandTask::OnLastHandTaskComplete);
}

}  // namespace KT4PDDZ_NAMESPACE
