// The lobby's first screen: the choice of game, and the check for a newer version.
#pragma once

#include "ui/shell/lobby/game_selection_layer.h"
#include "ui/shell/lobby/lobby_scene.h"

class SelectGameScene : public LobbyScene {
public:
    static SelectGameScene* create() { return engine::Create<SelectGameScene>(); }
    SelectGameScene() : LobbyScene(kSelectGameSceneTag) {}

    void OnMessageBoxEvent(int boxId, BoxAnswer answer) override;

protected:
    void OnEnter() override;
    void OnTransitionFinished() override;
    void OnExit() override;

private:
    static int64_t GetTime();
    void CheckUpdate();

    std::unique_ptr<GameSelectionLayer> m_chooser;  // While on stage.
};
