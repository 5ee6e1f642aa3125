/*
 * Takes the balance messages from the server and passes them on as IEvtBalance events, after
 * working out whether the local player won. A hand that is broken off is noted through the
 * game-end notice instead.
 */
#include "game/round/controllers/balance_ctrl.h"

#include <algorithm>

namespace KT4PDDZ_NAMESPACE {
namespace {

constexpr int kEndReasonBrokenOff = 3;

std::optional<TCMD_BALANCE_SC_USEREXIT> ReadUserExit(const GameMessage& message) {
    const auto head = message.As<UserExitHead>();
    const LxGame::MsgBytes text = message.After<UserExitHead>();
    // The text must end in a zero byte within the message; without one the whole message is
    // refused, so the string never runs past the data.
    const auto end = std::ranges::find(text, 0);
    if (!head || end == text.end()) return std::nullopt;
    return TCMD_BALANCE_SC_USEREXIT{head->chair, std::string(text.begin(), end)};
}

}  // namespace

bool CLogicCtrlBalance::InitLogicCtrl(IGameLogic& logic) {
    logic.GetEvtProcesser()->RegEvtProcesser<IEvtCommUI>(this);
    return true;
}

void CLogicCtrlBalance::FinalizeLogicCtrl() {
    m_logic->GetEvtProcesser()->UnregEvtProcesser<IEvtCommUI>(this);
}

void CLogicCtrlBalance::OnGameMessage(const GameMessage& message) {
    if (message.Main() != MainId::Balance) return;
    if (const auto end = message.As<TCMD_BALANCE_SC_NORMALEND>()) {
        OnNormalEnd(*end);
    } else if (const auto exit = ReadUserExit(message)) {
        FireEvt(&IEvtBalance::OnBalanceUserExit, &*exit);
    } else {
        ReportMessage(message, "CLogicCtrlBalance::OnGameMessage");
    }
}

void CLogicCtrlBalance::OnNormalEnd(const TCMD_BALANCE_SC_NORMALEND& end) {
    // The phase changes before the event is fired, so listeners already find the table in Balance.
    m_status->phase = GamePhase::Balance;
    // The local player wins when the landlord's victory and his being the landlord agree. If the
    // landlord lost and he is a farmer, both sides are false, and he has won.
    const bool localWon = (end.landlordWon == 1) == m_logic->IsLocalChair(m_status->landlordChair);
    AddHistoryWinLose(localWon ? ENM_WINLOSE::Win : ENM_WINLOSE::Lose);
    FireEvt(&IEvtBalance::OnBalanceNormalEnd, localWon, &end);
}

void CLogicCtrlBalance::OnLogicGameEnd(const LxGame::TCMD_NOTIFY_GAME_END* notice) {
    // Other reasons are passed over here; a normal end is noted in OnNormalEnd.
    if (notice && notice->reason == kEndReasonBrokenOff) AddHistoryWinLose(ENM_WINLOSE::BrokenOff);
}

}  // namespace KT4PDDZ_NAMESPACE
