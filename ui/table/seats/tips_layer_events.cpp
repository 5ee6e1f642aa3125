// How the tips layer follows the game, and its guard over a reconnection.
#include "game/settings/user_default.h"
#include "hall/api/users/user_manager.h"
#include "ui/base/message_box.h"
#include "ui/base/toast.h"
#include "ui/table/play_game_scene.h"
#include "ui/table/seats/tips_layer.h"
#include "ui/table/table_exits.h"
#include "ui/table/table_tags.h"

using namespace table_tag;

namespace {

constexpr const char* kReconnectGuard = "localReplayTimeOut";
constexpr float kReconnectSeconds = 90;
constexpr float kToastSeconds = 2;

bool IsVisibleNode(const engine::Node* node) {
    return node && node->IsVisible();
}

}  // namespace

bool TipsLayer::IsTableIn(TableState state) const {
    const auto* table = dynamic_cast<PlayGameScene*>(m_scene);
    return table && table->m_byTableState == state;
}

void TipsLayer::SetTableState(TableState state) {
    if (auto* table = dynamic_cast<PlayGameScene*>(m_scene)) table->m_byTableState = state;
}

void TipsLayer::ShowOnlyTicketLabel() {
    HideAllTips();
    ShowGateTicketLabel(true);
}

void TipsLayer::OnLayerEvent(LayerEvent event, unsigned parameter) {
    switch (event) {
        case LayerEvent::StartPressed:
        case LayerEvent::MatchRestarted:
            HideAllTips();
            addQuickMatchTip();
            break;
        case LayerEvent::MatchFailed:
            ShowOnlyTicketLabel();
            addQuickMatchFaildTip();
            break;
        case LayerEvent::PlayerLeftBetweenHands:
            HideAllTips();
            ShowGateTicketLabel(parameter == 0);
            break;
        case LayerEvent::BalanceOver: ShowGateTicketLabel(parameter == 0); break;
        case LayerEvent::WaitTimedOut: OnWaitTimedOut(); break;
        default: break;
    }
}

void TipsLayer::OnWaitTimedOut() {
    const bool explained = IsVisibleNode(ChildByTag(kMatchingNotice)) ||
                           IsVisibleNode(ChildByTag(kReconnectingNotice)) || IsVisibleNode(Tip(kPlayerLeftNotice));
    if (!explained) {
        HideAllTips();
        ShowTips(Tip(kWaitTimeOutNotice), kTipSeconds, true);
    }
    ShowGateTicketLabel(true);
}

void TipsLayer::OnMessageBoxEvent(int boxId, BoxAnswer answer) {
    switch (boxId) {
        case kBoxLoggedInElsewhere:
            if (answer != BoxAnswer::First) break;
            m_logic->RequestExitGame();
            [[fallthrough]];
        case kBoxConnectionLost:
            SetTableState(TableState::Idle);
            GoToLogin();
            break;
        case kBoxKicked:
        case kBoxRemovedFromTable:
            m_logic->RequestExitGame();
            GoToRoomSelection();
            break;
        case kBoxTooRichToStart: ShowOnlyTicketLabel(); break;
        case kBoxTooPoorToStart:
            if (answer == BoxAnswer::First) HideAllTips();
            if (answer == BoxAnswer::BackKey) ShowOnlyTicketLabel();
            break;
        case kBoxTooPoorToContinue:
            if (answer == BoxAnswer::First) HideAllTips();
            break;
        default: break;
    }
}

void TipsLayer::MarkLandlord(ViewChair landlord) {
    for (const ViewChair view : kAllSeats) SetTipVisible(kFirstLandlordMark + view, view == landlord);
    SetTipVisible(kPlayerLeftNotice, false);
    SetTipVisible(kWaitTimeOutNotice, false);
}

void TipsLayer::OnDizhuDefined() {
    if (IsSeat(m_status->landlordChair)) MarkLandlord(m_seats->ViewOf(m_status->landlordChair));
}

void TipsLayer::OnSynchroGameMsg(const TCMD_COMM_SC_SYNCHRO_GAME* /*snapshot*/) {
    MarkLandlord(m_status->phase < GamePhase::Doubling ? kNoChair : m_seats->ViewOf(m_status->landlordChair));
    ShowGateTicketLabel(false);
}

// A reconnection ends here when there is no hand to go back to; otherwise a snapshot follows. Once the room cannot be
// entered again, the guard has nothing left to wait for. The room may also be lost after it was entered again, while
// the hand is still being asked back, and then the table is left with no room behind it.
void TipsLayer::OnRoomEvent(ENM_ROOM_EVENT event) {
    if (event == ENM_ROOM_EVENT::EnterFailed && m_reentering) {
        Unschedule(kReconnectGuard);
        return localReplayTimeOut();
    }
    // A room that is left while the guard runs is the one that the reconnection itself leaves.
    if (event == ENM_ROOM_EVENT::Left && !IsScheduled(kReconnectGuard)) m_reentering = false;
    if (event != ENM_ROOM_EVENT::Entered) return;
    Unschedule(kReconnectGuard);
    SetTableState(TableState::Idle);
    ShowOnlyTicketLabel();
}

void TipsLayer::OnLogicGameEnd(const LxGame::TCMD_NOTIFY_GAME_END* notice) {
    if (notice && notice->reason != 0) ShowGateTicketLabel(false);
}

void TipsLayer::OnPlayerReady(Chair chair) {
    if (!IsSeat(chair)) return;
    int16_t view = kLocalView;
    if (LxGame::IUserManager* users = m_logic->GetUserMgr()) users->GetViewSeat(chair, view);
    if (view == kLocalView) {
        for (const ViewChair marked : kAllSeats) SetTipVisible(kFirstLandlordMark + marked, false);
    }
    if (IsSeat(view)) SetTipVisible(kFirstReadyTip + view, true);
}

void TipsLayer::OnPlayerGiveCardFailed(ViewChair /*view*/, ENM_GIVECARD_FAILED_REASON reason,
                                       const STRUCT_CARD_HAND* /*hand*/) {
    using enum ENM_GIVECARD_FAILED_REASON;
    if (reason == NotAHand || reason == NotComparable || reason == NotLarger) {
        VADToast::Show(VADToast::Picture::SelectCardsInvalid, kToastSeconds);
    }
}

void TipsLayer::OnUserExit(uint32_t /*uin*/) {
    if (!IsTableIn(TableState::Idle) && !IsTableIn(TableState::Matching)) return;
    removeQuickMatchTip();
    RaiseLayerEvent(LayerEvent::PlayerLeftBetweenHands);
    ShowTips(Tip(kPlayerLeftNotice), kTipSeconds, true);
}

void TipsLayer::OnConnDisconnect(LxGame::eumCONNTYPE link) {
    if (link == LxGame::eumCONNTYPE::MainServer) {
        GiveUpConnection();
    } else if (!IsTableIn(TableState::Idle)) {
        Reconnect();
    }
}

// The scene's box about the failed connection leads to the login, so the guard must not raise a second one behind it.
void TipsLayer::OnConnectFailed() {
    m_reentering = false;
    Unschedule(kReconnectGuard);
}

// The guard waits for the entry asked for here. A request that the hall refuses at once, as it does while an earlier
// entry is under way, is not that entry's failure.
void TipsLayer::Reconnect() {
    HideAllTips();
    addDisConnectTip();
    m_reentering = false;
    Unschedule(kReconnectGuard);
    m_logic->RequestExitGame();
    m_logic->RequsetEnterGame(m_settings->getCurGameSceneID());
    m_reentering = true;
    ScheduleOnce(kReconnectGuard, kReconnectSeconds, [this] { localReplayTimeOut(); });
}

// The room that a reconnection entered again is left once its hand cannot be had back, so the table has nothing
// behind it any more.
void TipsLayer::OnReplayFailed() {
    if (!m_reentering) return EndReconnect();
    Unschedule(kReconnectGuard);
    localReplayTimeOut();
}

void TipsLayer::EndReconnect() {
    m_reentering = false;
    Unschedule(kReconnectGuard);
    HideAllTips();
}

void TipsLayer::localReplayTimeOut() {
    m_reentering = false;
    m_settings->setLeaveCurGameReaSon(0);
    GiveUpConnection();
}

void TipsLayer::GiveUpConnection() {
    m_logic->RequestExitGame();
    m_logic->LoginOut();
    VADMessageBox::Show(MessageType::Ok, kBoxConnectionLost, "连接失败，请检查您的网络或重新登录");
}
