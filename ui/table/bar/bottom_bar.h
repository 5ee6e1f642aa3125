// The strip at the foot of the table. Its background belongs to the background layer.
#pragma once

#include <cstdint>

#include "ui/base/base_layer.h"

class JoyalBeanSprite;
class MultipleSprite;
class MyMissionProgressSprite;

class BottomBar : public BaseLayer {
public:
    // Null for any scene tag but the table's.
    static BottomBar* Create(BaseScene* scene, int sceneTag) { return engine::Create<BottomBar>(scene, sceneTag); }
    using BaseLayer::init;
    bool init(BaseScene* scene, int sceneTag);

    // Takes 64 bits, but layer events carry an unsigned parameter, so a multiple that comes by
    // event lies between 0 and 4294967295.
    void OnUpdateMultiplePannel(int64_t multiple);

    void OnLayerEvent(LayerEvent event, unsigned parameter) override;
    void OnRoomEvent(ENM_ROOM_EVENT event) override;
    void OnGameStart() override;
    void OnSynchroGameMsg(const TCMD_COMM_SC_SYNCHRO_GAME* snapshot) override;
    void OnLogicGameEnd(const LxGame::TCMD_NOTIFY_GAME_END* notice) override;
    void OnTouchEnded(const engine::Touch& touch) override;

protected:
    // Makes the panels. It has to come before the event handlers, which use them unchecked.
    void OnEnter() override;

private:
    void initJoyalBeanSprites();
    void initMultipleSprites();
    void initMissionSprites();
    void OnJoyalBeanClicked();
    void OnMultipleButtonClicked();
    // The distance is measured leftwards from the panel's right end, so a larger value reports a
    // smaller x.
    void ReportBuyButton(float fromPanelEnd);

    // These three are null until OnEnter, which also adds each panel to the layer as a child.
    JoyalBeanSprite* m_beans = nullptr;
    MultipleSprite* m_multiple = nullptr;
    MyMissionProgressSprite* m_mission = nullptr;
};
