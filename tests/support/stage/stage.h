// The engine without a display or a clock: a test steps the frames, plays the player, and looks at what is drawn.
// One Stage at a time; the engine is reset when it goes. Declare it after whatever the scenes use, so it goes first.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/audio/audio_player.h"
#include "platform/engine/engine.h"

namespace engine {
class Canvas;
}

namespace test {

class Stage {
public:
    static constexpr double kFrameSeconds = 1.0 / 60;

    // Resources come from the built assets, with the game's search paths. The writable path is left to the test.
    Stage();
    explicit Stage(const std::string& resourceRoot);
    ~Stage();

    // Runs the scene (by default an empty one) and steps the frame that puts it on stage.
    template <class T>
    T* Show(T* scene) {
        engine::Director::Shared().RunScene(scene);
        StepFrames(1);
        return scene;
    }
    engine::Scene* Show() { return Show(engine::Make<engine::Scene>()); }
    engine::Scene* RunningScene() const { return engine::Director::Shared().RunningScene(); }

    // Every frame also runs the work that Java threads have queued, and is checked for changes that nothing noted.
    // Nothing is drawn until a test looks.
    void StepFrames(int frames = 1);
    void StepSeconds(double seconds);
    // Steps until the condition holds, for at most so much game time. Answers whether it held.
    bool StepUntil(const std::function<bool()>& condition, double maxSeconds = 10);
    // For what other threads do: steps no game time while it waits, for at most so much real time.
    bool WaitUntil(const std::function<bool()>& condition, double maxRealSeconds = 10);

    // In scene coordinates. Tap, Slide, the keys and typing each step one frame afterwards.
    void Tap(engine::Point location);
    // At the node's centre. A null node fails the test.
    void Tap(const engine::Node* node);
    // A finger that moves for so many frames and rests before it lifts, so nothing is flung.
    void Slide(engine::Point from, engine::Point to, int frames = 10);
    void TouchDown(engine::Point location);
    void TouchMove(engine::Point location);
    void TouchUp(engine::Point location);
    // Each answers whether a listener handled the key.
    bool PressBack();
    bool PressMenu();
    // Character by character into the field that has the keyboard; '\b' deletes backwards and '\n' ends the input.
    void Type(const std::string& text);

    // The first node of the running scene that is a T and matches; null when there is none.
    template <class T = engine::Node>
    T* Find(const std::function<bool(T&)>& matches = [](T&) { return true; }) const {
        return dynamic_cast<T*>(FindNode([&](engine::Node& node) {
            auto* candidate = dynamic_cast<T*>(&node);
            return candidate && matches(*candidate);
        }));
    }
    template <class T = engine::Node>
    T* FindByName(const std::string& name) const {
        return Find<T>([&](const T& node) { return node.Name() == name; });
    }
    template <class T = engine::Node>
    T* FindByTag(int tag) const {
        return Find<T>([&](const T& node) { return node.Tag() == tag; });
    }
    // These two find only what is shown: a sprite of that picture, and a label of any kind that holds the text.
    engine::Sprite* FindPicture(const std::string& picture) const;
    engine::Node* FindText(const std::string& text) const;

    // Draws, and answers whether anything had changed since the last drawing.
    bool Draw();
    engine::Color PixelAt(engine::Point location);
    bool SaveScreenshot(const std::string& pngPath);

    // Names of the music and effects started since the last ForgetSounds, in order.
    std::vector<std::string> SoundsPlayed() const;
    int VibrationCount() const;
    void ForgetSounds() { m_audioEvents.clear(); }

private:
    bool Press(engine::Key key);
    void Frame(double seconds);
    engine::Node* FindNode(const std::function<bool(engine::Node&)>& matches) const;

    std::unique_ptr<engine::Canvas> m_canvas;
    std::vector<engine::AudioEvent> m_audioEvents;
};

}  // namespace test
