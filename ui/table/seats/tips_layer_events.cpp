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
constexpr const char* kHandHeld = "handHeld";
constexpr float kHeldSeconds = 4;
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

// The entry that a reconnection asked for succeeds or fails. A reconnection that lost no hand, the link having gone
// while he was matching, has the table back once the room is entered; one that lost a hand waits for the snapshot of
// that hand, which the hall asks back, and meanwhile the hall enters the room again each time that it loses the link.
// An entry that fails before the hand is back ends the reconnection, and the table is left with no room behind it. A
// room left while entering again is the one that the reconnection itself leaves.
void TipsLayer::OnRoomEvent(ENM_ROOM_EVENT event) {
    switch (event) {
        case ENM_ROOM_EVENT::EnterFailed:
            if (m_reconnection != Reconnection::None) localReplayTimeOut();
            return;
        case ENM_ROOM_EVENT::Left:
            if (m_reconnection == Reconnection::WaitingForTheHand) SetReconnection(Reconnection::None);
            return;
        case ENM_ROOM_EVENT::Entered:
            if (m_reconnection != Reconnection::WaitingForTheHand) {
                const bool entering = m_reconnection == Reconnection::EnteringAgain;
                if (entering && IsTableIn(TableState::Playing)) {
                    SetReconnection(Reconnection::WaitingForTheHand);
                } else if (entering) {
                    PutOnTrial();
                } else {
                    SetReconnection(Reconnection::None);
                }
            }
            SetTableState(TableState::Idle);
            ShowOnlyTicketLabel();
            return;
    }
}

// A new hand is dealt, so the one lost with the link is not coming back: the table is back with the new one.
void TipsLayer::OnGameStart() {
    if (m_reconnection == Reconnection::WaitingForTheHand) PutOnTrial();
    HideAllTips();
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

// A table that he has left hears the links until it has slid out, but they are no business of it any more.
void TipsLayer::OnConnDisconnect(LxGame::eumCONNTYPE link) {
    if (BaseScene::m_pCurrentScene != m_scene) return;
    if (link == LxGame::eumCONNTYPE::MainServer) {
        GiveUpConnection();
    } else if (!IsTableIn(TableState::Idle)) {
        Reconnect();
    }
}

// The scene's box about the failed connection leads to the login, so the guard must not raise a second one behind it.
void TipsLayer::OnConnectFailed() {
    SetReconnection(Reconnection::None);
}

// The guard waits for the entry asked for here. A request that the hall refuses at once, as it does while an earlier
// entry is under way, is not that entry's failure. A link lost again during the reconnection is part of it: the guard
// runs on from the first loss, and the room, left already, is not left a second time. So is a link lost while the hand
// got back is on trial: once the guard has run out meanwhile, that loss ends the reconnection at once.
void TipsLayer::Reconnect() {
    if (m_guardRunOut) return localReplayTimeOut();
    HideAllTips();
    addDisConnectTip();
    const bool leftAlready = m_reconnection == Reconnection::EnteringAgain;
    m_reconnection = Reconnection::None;
    if (!leftAlready) m_logic->RequestExitToEnterAgain();
    m_logic->RequsetEnterGame(m_settings->getCurGameSceneID());
    SetReconnection(Reconnection::EnteringAgain);
}

void TipsLayer::SetReconnection(Reconnection state) {
    m_reconnection = state;
    if (state != Reconnection::None) {
        Unschedule(kHandHeld);
        m_handOnTrial = false;
        if (!IsScheduled(kReconnectGuard))
            ScheduleOnce(kReconnectGuard, kReconnectSeconds, [this] { OnReconnectGuard(); });
    } else {
        Unschedule(kReconnectGuard);
        Unschedule(kHandHeld);
        m_handOnTrial = m_guardRunOut = false;
    }
}

// A hand got back may be lost again at once, time after time, each loss a reconnection that gets it back, and so may
// a table got back while matching: so what a reconnection got back is on trial, and the reconnection with it, until it
// has stayed back for four seconds, as the room's link has then carried the table's traffic. Only then is the
// reconnection over; a link lost before is part of it, within its guard.
void TipsLayer::OnReplaySuccess() {
    if (m_reconnection == Reconnection::None) {
        if (!m_handOnTrial) EndReconnect();
        return;
    }
    PutOnTrial();
    HideAllTips();
}

void TipsLayer::PutOnTrial() {
    m_reconnection = Reconnection::None;
    m_handOnTrial = true;
    ScheduleOnce(kHandHeld, kHeldSeconds, [this] { SetReconnection(Reconnection::None); });
}

void TipsLayer::OnReconnectGuard() {
    if (m_handOnTrial) {
        m_guardRunOut = true;
    } else {
        localReplayTimeOut();
    }
}

// The room that a reconnection entered again is left once its hand cannot be had back, so the table has nothing
// behind it any more.
void TipsLayer::OnReplayFailed() {
    m_reconnection == Reconnection::None ? EndReconnect() : localReplayTimeOut();
}

void TipsLayer::EndReconnect() {
    SetReconnection(Reconnection::None);
    HideAllTips();
}

void TipsLayer::localReplayTimeOut() {
    if (BaseScene::m_pCurrentScene != m_scene) return;  // he has left the table, and its reconnection with it
    m_settings->setLeaveCurGameReaSon(0);
    GiveUpConnection();
}

// Whatever reconnection was under way ends with it: the box leads to the login. A question of leaving that is still
// open gives way to it, as he has no game left to leave: answered, it would take him to the rooms screen logged out.
void TipsLayer::GiveUpConnection() {
    SetReconnection(Reconnection::None);
    engine::Node* question = m_scene ? m_scene->ChildByTag(kMessageBoxTagBase + kBoxLeaveWhilePlaying) : nullptr;
    if (auto* box = dynamic_cast<PopLayer*>(question)) box->OnBackKey();
    m_logic->RequestExitGame();
    m_logic->LoginOut();
    VADMessageBox::Show(MessageType::Ok, kBoxConnectionLost, "连接失败，请检查您的网络或重新登录");
}
