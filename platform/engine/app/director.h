// Owns the running scene and runs the frames. Main thread only.
#pragma once

#include "platform/engine/core/geometry.h"
#include "platform/engine/core/object.h"

namespace engine {

class Scene;

enum class SlideFrom { Left, Right };

class Director {
public:
    static constexpr Size kDefaultDesignSize{1024, 640};
    static constexpr double kDefaultFrameInterval = 1.0 / 60;

    static Director& Shared();

    // The area that scenes are laid out in. It is stretched to the whole window.
    Size DesignSize() const { return m_designSize; }
    void SetDesignSize(Size size);
    double FrameInterval() const { return m_frameInterval; }
    void SetFrameInterval(double seconds) { m_frameInterval = seconds; }

    // Null before the first scene is on stage. During a slide, an untagged wrapper around both scenes.
    Scene* RunningScene() const;
    // These take effect in the next frame; the last call before it wins. A null scene is ignored.
    void RunScene(Scene* scene) { ReplaceScene(scene); }
    void ReplaceScene(Scene* scene);
    void SlideToScene(Scene* scene, SlideFrom side, float seconds);

    // While the loop is stopped no game time passes and nothing is drawn.
    void StopLoop() { m_loopRunning = false; }
    void StartLoop();
    bool IsLoopRunning() const { return m_loopRunning; }

    // Asks for the application to end after this frame.
    void End() { m_ending = true; }
    bool IsEnding() const { return m_ending; }

    // One frame without its drawing: HTTP answers, timers, actions, the change of scene, deferred releases.
    void Tick(double seconds);
    // How long nothing is going to happen, input aside.
    double IdleSeconds() const;

    // Takes the scene off the stage and forgets timers, observers, receivers, requests and cached resources.
    void Reset();

private:
    Director();
    ~Director();
    void ChangeScene();

    Ref<Scene> m_runningScene;
    Ref<Scene> m_nextScene;
    Size m_designSize = kDefaultDesignSize;
    double m_frameInterval = kDefaultFrameInterval;
    bool m_loopRunning = true;
    bool m_ending = false;
};

}  // namespace engine
