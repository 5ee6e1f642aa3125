// The portrait layer's dealings with the room: a refused seat, and the move to a higher room.
#include "game/settings/user_default.h"
#include "ui/base/base_scene.h"
#include "ui/base/loading_ani.h"
#include "ui/base/message_box.h"
#include "ui/table/buttons/bean_check.h"
#include "ui/table/seats/player_portrait_layer.h"
#include "ui/table/table_exits.h"

namespace {

constexpr int32_t kSitErrorBeansOutOfRange = 30;
constexpr int32_t kSitErrorMatchFailed = 501;

constexpr const char* kEnterRoomGuard = "EnterRoomTimeOut";
constexpr float kEnterRoomSeconds = 30;

}  // namespace

void PlayerPortraitLayer::OnSitDownEvent(ENM_SITDOWN_EVENT event, int32_t errorCode) {
    if (event == ENM_SITDOWN_EVENT::Seated) {
        m_logic->SetGameReady();
    } else if (errorCode == kSitErrorBeansOutOfRange) {
        CheckBeansForRoom(*m_settings, {kBoxTooRichToStart, kBoxTooPoorToStart});
    } else if (errorCode == kSitErrorMatchFailed) {
        RaiseLayerEvent(LayerEvent::MatchFailed);
    }
    m_settings->clearChatRecord();
}

void PlayerPortraitLayer::LeaveForHigherRoom() {
    m_leavingForHigherRoom = true;
    // Before the request, which the hall may answer at once.
    LoadingAni::Show(false);
    ScheduleOnce(kEnterRoomGuard, kEnterRoomSeconds, [this] { EnterRoomTimeOut(); });
    m_logic->RequestExitGame();
}

void PlayerPortraitLayer::OnRoomEvent(ENM_ROOM_EVENT event) {
    if (event == ENM_ROOM_EVENT::Entered) EmptyTheTable();
    if (!m_leavingForHigherRoom) return;

    switch (event) {
        case ENM_ROOM_EVENT::Left: EnterHigherRoom(); break;
        case ENM_ROOM_EVENT::Entered:
            m_leavingForHigherRoom = false;
            Unschedule(kEnterRoomGuard);
            LoadingAni::Hiden();
            break;
        case ENM_ROOM_EVENT::EnterFailed:
            Unschedule(kEnterRoomGuard);
            VADMessageBox::Show(MessageType::Ok, kBoxEnterRoomFailed, "前往高级场失败");
            break;
    }
}

void PlayerPortraitLayer::EnterHigherRoom() {
    const auto& [junior, advanced, senior] = m_settings->getRoomTable();
    const int sceneId = (m_settings->getPlayerOnlineMoney(kLocalView) < senior.lowLimit ? advanced : senior).sceneID;
    m_logic->RequsetEnterGame(sceneId);
    m_settings->setCurGameSceneID(sceneId);
}

// The box answers the move, so the entry that the hall still has under way ends with it, and the room that it leaves
// leads to no other: the entry would otherwise fail a second time behind the box, or take him into a room after he was
// told that the move failed.
void PlayerPortraitLayer::EnterRoomTimeOut() {
    m_leavingForHigherRoom = false;
    m_logic->RequestExitGame();
    LoadingAni::Hiden();
    VADMessageBox::Show(MessageType::Ok, kBoxEnterRoomFailed, "快速进房超时");
}

void PlayerPortraitLayer::LeaveForRoomSelection() {
    m_logic->RequestExitGame();
    GoToRoomSelection();
}

void PlayerPortraitLayer::OnMessageBoxEvent(int boxId, BoxAnswer answer) {
    const bool accepted = answer == BoxAnswer::First;
    switch (boxId) {
        case kBoxEnterRoomFailed:
            LoadingAni::Hiden();
            if (accepted) GoToRoomSelection();
            break;
        case kBoxTooRichToStart:
        case kBoxTooRichToContinue:
        case kBoxRecommendedRoom:
            if (accepted) LeaveForHigherRoom();
            break;
        case kBoxTooPoorToStart:
        case kBoxTooPoorToContinue: accepted ? m_scene->OnBuyPropsEvent() : LeaveForRoomSelection(); break;
        case kBoxLeaveRoom:
            if (accepted) LeaveForRoomSelection();
            break;
        case kBoxHigherRoomOrLeave: accepted ? LeaveForHigherRoom() : LeaveForRoomSelection(); break;
        default: break;
    }
}
