// The lobby's second screen: the choice of room.
#pragma once

#include "ui/shell/lobby/lobby_scene.h"
#include "ui/shell/lobby/select_room_layer.h"

// Owns the room chooser while on stage and passes the scene's events on to it. The overrides for
// beans, entering and leaving run the base class first, so the shared lobby parts are handled
// before the chooser.
class SelectRoomScene : public LobbyScene {
public:
    static SelectRoomScene* create() { return engine::Create<SelectRoomScene>(); }
    SelectRoomScene() : LobbyScene(kSelectRoomSceneTag) {}

    void OnRoomEvent(ENM_ROOM_EVENT event) override;

protected:
    void OnEnter() override;
    void OnTransitionFinished() override;
    void OnExit() override;
    void OnBeansRefreshed() override;
    bool EntryAnswersLoss() override;

private:
    std::unique_ptr<SelectRoomLayer> m_chooser;  // While on stage.
};
