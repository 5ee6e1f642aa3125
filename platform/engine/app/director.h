// Owns the running scene and runs the frames. Main thread only.
#pragma once

#include <optional>

#include "platform/engine/nodes/scene.h"

namespace engine {

enum class SlideFrom { Left, Right };

class Director {
public:
    static constexpr Size kDefaultDesignSize{1024, 640};
    static constexpr double kDefaultFrameInterval = 1.0 / 60;

    static Director& Shared();

    // The area that scenes are laid out in. It is stretched to the whole window.
    Size DesignSize() const { return m_designSize; }
    void SetDesignSize(Size size) { m_designSize = size; }
    double FrameInterval() const { return m_frameInterval; }
    void SetFrameInterval(double seconds) { m_frameInterval = seconds; }

    // Null before the first scene is on stage. During a slide, an untagged wrapper that stands for both scenes.
    Scene* RunningScene() const { return m_runningScene; }
    // These take effect in the next frame; the last call before it wins. A null scene is ignored.
    void RunScene(Scene* scene) { ReplaceScene(scene); }
    void ReplaceScene(Scene* scene) { SlideToScene(scene, SlideFrom::Right, 0); }
    // The new scene enters as the slide starts; the old one exits as it ends. Meanwhile the player's input is dropped.
    void SlideToScene(Scene* scene, SlideFrom side, float seconds);

    // While the loop is stopped no game time passes and nothing is drawn.
    void StopLoop() { m_loopRunning = false; }
    void StartLoop() { m_loopRunning = true; }
    bool IsLoopRunning() const { return m_loopRunning; }

    // Asks for the application to end after this frame.
    void End() { m_ending = true; }
    bool IsEnding() const { return m_ending; }

    // After the drawing surface was made anew: everything derived from the pictures is rebuilt and drawn again.
    void ReloadTextures() { ++m_surfaceGeneration; }
    int SurfaceGeneration() const { return m_surfaceGeneration; }

    // One frame without its drawing: HTTP answers, actions, timers, the change of scene, deferred releases.
    void Tick(double seconds);
    void Draw(Painter& painter) const;
    // How long nothing is going to happen, input aside.
    double IdleSeconds() const;

    // Takes every scene off the stage and releases it.
    void ClearStage();
    // ClearStage; then forgets timers, observers, receivers, requests, cached resources and the settings above.
    void Reset();

private:
    struct SceneChange {
        Ref<Scene> incoming;
        SlideFrom side;
        float seconds;
    };
    struct Slide {
        SceneChange change;
        Ref<Scene> outgoing;
        double elapsed = 0;
    };

    static void Retire(Scene* scene);
    void ChangeScene();
    void AdvanceSlide(double seconds);
    void FinishSlide();

    Ref<Scene> m_runningScene;
    std::optional<SceneChange> m_pendingChange;
    std::optional<Slide> m_slide;
    Size m_designSize = kDefaultDesignSize;
    double m_frameInterval = kDefaultFrameInterval;
    int m_surfaceGeneration = 0;
    bool m_loopRunning = true;
    bool m_ending = false;
};

}  // namespace engine
