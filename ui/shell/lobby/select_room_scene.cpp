/*
 * Ties the room chooser to the scene's life on stage and hands it room events, refreshed beans and
 * lost links.
 */
#include "ui/shell/lobby/select_room_scene.h"

#include "platform/engine/resources/pictures.h"
#include "platform/java/host_calls.h"
#include "ui/base/message_box.h"
#include "ui/shell/shell_screens.h"

void SelectRoomScene::OnEnter() {
    LobbyScene::OnEnter();
    m_chooser = SelectRoomLayer::Create(*this);
}

void SelectRoomScene::OnTransitionFinished() {
    LobbyScene::OnTransitionFinished();
    // Without the room cards' layout or pictures there is no room to enter.
    if (!m_chooser || !engine::Pictures::Shared().IsSheetLoaded(SelectRoomLayer::kSheet)) {
        VADMessageBox::ShowDamagedFiles();
    }
    // Without a connection nothing is asked here; a tap on a room asks again while the beans are
    // unknown.
    if (isNetWorkConnectJNI()) shell::RequestOwnBeans();
}

void SelectRoomScene::OnExit() {
    LobbyScene::OnExit();
    m_chooser.reset();
}

void SelectRoomScene::OnRoomEvent(ENM_ROOM_EVENT event) {
    if (m_chooser) m_chooser->OnRoomEvent(event);
}

void SelectRoomScene::OnBeansRefreshed() {
    LobbyScene::OnBeansRefreshed();
    if (m_chooser) m_chooser->setUpdateFinish();
}

// More than a query: the chooser also drops a tap still waiting for beans.
bool SelectRoomScene::EntryAnswersLoss() {
    return m_chooser && m_chooser->OnConnectFailed();
}
