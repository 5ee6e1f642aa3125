// What the two lobby screens share: the top bar, the pop-ups that it opens, and the end of a purchase.
#pragma once

#include <memory>

#include "ui/base/base_scene.h"
#include "ui/shell/lobby/common_view.h"

class LobbyScene : public BaseScene {
public:
    int getBuyButtonX() const override { return m_buyButtonX; }
    void setBuyButtonX(int x) override { m_buyButtonX = x; }

    void OnLayerEvent(LayerEvent event, unsigned parameter) override;
    // The layers hear only the answers about a purchase.
    void OnMessageBoxEvent(int boxId, BoxAnswer answer) override;
    void OnConnectFailed() override;

protected:
    explicit LobbyScene(SceneTag tag) { SetTag(tag); }

    void OnEnter() override;
    void OnTransitionFinished() override;
    void OnExit() override;
    void onBuyPropsSuccessNotification(engine::Object* payload) override;
    void onBuyPropsFailureNotification(engine::Object* payload) override;

    virtual void OnBeansRefreshed();
    // Whether an entry under way answers for the lost link itself.
    virtual bool EntryAnswersLoss() { return false; }

    std::unique_ptr<CommonView> m_topBar;  // While on stage.

private:
    int m_buyButtonX = 0;
};
