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
    // The pictures of the layout.
    static constexpr const char* kSheet = "SelectGame.plist";
    ~GameSelectionLayer();

    // No game starts before this.
    void SetUpdateChecked() { m_updateChecked = true; }
    void DownloadNumberInit(int64_t players);

private:
    static constexpr const char* kFirstTile = "Game1";
    static constexpr const char* kSecondTile = "Game2";

    GameSelectionLayer(BaseScene& scene, const engine::Layout& layout);

    void PageViewInit();
    void ButtonInit();
    void AnimationLoaded() { m_animationLoaded = true; }
    // There is only one page.
    void PageTurningEvent(int /*page*/) {}

    void OnGame1ButtonPress() { Press(kFirstTile); }
    void OnGame1ButtonCancel() { Highlight(kFirstTile, false); }
    void OnGame1ButtonRelease();
    void OnGame2ButtonPress() { Press(kSecondTile); }
    void OnGame2ButtonCancel() { Highlight(kSecondTile, false); }
    void OnGame2ButtonRelease() { OnGame2ButtonCancel(); }
    void Press(const std::string& tile);
    void Highlight(const std::string& tile, bool on);
    // A widget that the layout lacks is left out.
    void SetTileTaps(const char* tile, engine::TapHandlers taps);
    void OnAnimationEvent(engine::MovementEvent event);
    void OpenRooms();

    BaseScene& m_scene;
    engine::Layout m_layout;
    bool m_animationLoaded = false;
    bool m_updateChecked = false;
    bool m_opening = false;  // The animation is playing.
    bool m_roomsOpened = false;
};
