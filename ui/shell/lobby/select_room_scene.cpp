#include "ui/shell/lobby/select_room_scene.h"

#include "platform/java/host_calls.h"
#include "ui/shell/shell_screens.h"

void SelectRoomScene::OnEnter() {
    LobbyScene::OnEnter();
    m_chooser = SelectRoomLayer::Create(*this);
}

void SelectRoomScene::OnTransitionFinished() {
    LobbyScene::OnTransitionFinished();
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
