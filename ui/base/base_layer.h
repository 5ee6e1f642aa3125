// The base of every panel, bar and pop-up: it hears its scene's events and has the game's records at hand.
#pragma once

#include "game/round/records/data_vister.h"
#include "platform/engine/nodes/layer.h"
#include "ui/base/screen_events.h"

class BaseScene;
class VADUserDefault;

class BaseLayer : public engine::Layer, public CDataVister, public ScreenEvents {
public:
    ~BaseLayer() override { FinalizeDataVister(); }

    // False without the game logic or the settings. The layer does not add itself to the scene.
    virtual bool init(BaseScene* scene);
    bool init(BaseScene* scene, int sceneTag);

    int SceneTag() const { return m_sceneTag; }

    // No scene passes these on: the cells of the shop and of the card-back chooser call them on their own layer.
    virtual void OnBuyProps(unsigned /*itemId*/, unsigned /*price*/, unsigned /*days*/) {}
    virtual void OnChangeCardBack(unsigned /*cardBack*/) {}
    virtual void OnSelectUnvalidCardBack(unsigned /*itemId*/, unsigned /*price*/, unsigned /*days*/) {}

protected:
    // Tells the scene, and through it every layer including this one.
    void RaiseLayerEvent(LayerEvent event, unsigned parameter = 0);

    IGameLogic* m_logic = nullptr;
    VADUserDefault* m_settings = nullptr;
    BaseScene* m_scene = nullptr;         // Null for a layer that was made without one.
    engine::Node* m_container = nullptr;  // For a subclass that keeps its nodes under one child.
    engine::Size m_winSize;

private:
    int m_sceneTag = 0;
};
