/*
 * Builds the login and room-selection scenes and gives those screens shared access to the game
 * logic and the settings. The bean request joins the two: the settings supply the player's number
 * for the own seat, and the logic sends the request.
 */
#include "ui/shell/shell_screens.h"

#include "game/hub/net_manager.h"
#include "platform/engine/app/director.h"
#include "platform/java/host_calls.h"
#include "ui/base/message_box.h"
#include "ui/base/scene_changes.h"
#include "ui/shell/lobby/select_room_scene.h"
#include "ui/shell/login/login_scene.h"

BaseScene* CreateLoginScene() {
    return LoginScene::create();
}

BaseScene* CreateSelectRoomScene() {
    return SelectRoomScene::create();
}

namespace shell {

IGameLogic& Logic() {
    return *VADNetManager::sharedNetManager();
}

VADUserDefault& Settings() {
    return *VADUserDefault::sharedUserDefault();
}

bool CheckNetwork() {
    if (isNetWorkConnectJNI()) return true;
    VADMessageBox::Show(MessageType::Ok, kBoxNotice, "是不是网络不通啊？");
    return false;
}

void RequestOwnBeans() {
    Logic().RequestMoneyByUserID(Settings().getPlayerOnlineUIN(kOwnSeat));
}

void LogOutAndQuit() {
    // The logic logs out before the director is told to end.
    Logic().LoginOut();
    engine::Director::Shared().End();
}

}  // namespace shell
