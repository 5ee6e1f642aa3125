// The game chooser: two tiles, of which the first opens the rooms. It is no node: its scene owns it.
#pragma once

#include <cstdint>
#include <memory>

#include "platform/engine/nodes/armature.h"
#include "ui/base/base_scene.h"

class GameSelectionLayer {
public:
    // Null without the layout.
    static std::unique_ptr<GameSelectionLayer> Create(BaseScene& scene);
    ~GameSelectionLayer();

    // No game starts before this.
    void SetUpdateChecked() { m_updateChecked = true; }
    void DownloadNumberInit(int64_t players);

private:
    GameSelectionLayer(BaseScene& scene, engine::Node& page);

    void PageViewInit();
    void ButtonInit();
    void AnimationLoaded() { m_animationLoaded = true; }
    void Highlight(const std::string& tile, bool on);
    void OnGame1ButtonRelease();
    void OnAnimationEvent(engine::MovementEvent event);

    BaseScene& m_scene;
    engine::Node& m_page;
    bool m_animationLoaded = false;
    bool m_updateChecked = false;
    bool m_opening = false;  // The animation is playing.
};
