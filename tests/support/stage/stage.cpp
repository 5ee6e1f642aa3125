/*
 * Runs the engine without a window, with frames that the test steps by hand. Each frame finishes
 * picture decoding, drains the main-thread queue, ticks the director and then lets the canvas
 * check that changes were noted. Touches and keys go straight to the engine's dispatchers, and the
 * finders search the running scene. The engine's singletons are shared by the whole process, so
 * the destructor stops the application and puts back the audio state that a test may have changed.
 */
#include "tests/support/stage/stage.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <thread>

#include "common/utf8.h"
#include "platform/engine/app/application.h"
#include "platform/engine/backend/surface.h"
#include "platform/engine/drawing/canvas.h"
#include "platform/engine/resources/file_paths.h"
#include "platform/java/main_thread_queue.h"

namespace test {

using engine::AudioEvent;
using engine::Point;

namespace {

// Game time runs far faster here than pictures are decoded on another thread, so every frame waits for them.
void RunFrame(double seconds) {
    // Pictures and queued calls come before the tick, so the scene sees their results in this same
    // frame.
    engine::Pictures::Shared().FinishDecoding();
    platform::DrainMainThreadQueue();
    engine::Director::Shared().Tick(seconds);
}

int ToFrames(double seconds) {
    // Rounding matters because a quotient just under a whole number would otherwise lose a frame.
    return static_cast<int>(std::lround(seconds / Stage::kFrameSeconds));
}

template <class T>
bool HoldsText(const engine::Node& node, const std::string& text) {
    const auto* label = dynamic_cast<const T*>(&node);
    return label && label->Text().find(text) != std::string::npos;
}

}  // namespace

Stage::Stage() : Stage(KESTR_ASSET_DIR) {}

Stage::Stage(const std::string& resourceRoot) : m_canvas(std::make_unique<engine::Canvas>()) {
    // The last argument keeps a driver that the environment already names.
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    engine::FilePaths::Shared().SetResourceRoot(resourceRoot);
    engine::FilePaths::Shared().SetSearchPaths({"Sounds", "fonts", "NSDKConfig"});
    engine::AudioPlayer::Shared().SetObserver([this](const AudioEvent& event) { m_audioEvents.push_back(event); });
    // A change that is not noted would stay off the screen of the game, which draws only after a noted change.
    m_canvas->CheckNotedChanges([] { ADD_FAILURE() << "the stage changed, but nothing noted the change"; });
}

Stage::~Stage() {
    engine::Application::Stop();
    platform::ClearMainThreadQueue();
    engine::AudioPlayer& audio = engine::AudioPlayer::Shared();
    // The observer holds a pointer to this stage, while the player lives on.
    audio.SetObserver({});
    audio.SetMusicVolume(1);
    audio.SetEffectsVolume(1);
}

void Stage::StepFrames(int frames) {
    for (; frames > 0; --frames) Frame(kFrameSeconds);
}

// Each frame is walked, as in the game, so that a change that nothing noted fails the test in the frame that made it,
// and not only when it comes alone before a test looks.
void Stage::Frame(double seconds) {
    RunFrame(seconds);
    m_canvas->Follow();
}

void Stage::StepSeconds(double seconds) {
    StepFrames(ToFrames(seconds));
}

bool Stage::StepUntil(const std::function<bool()>& condition, double maxSeconds) {
    // The condition is tested before the first frame and again after the last one. A limit of
    // three frames gives up to four tests, and a limit of zero still gives one.
    for (int left = ToFrames(maxSeconds); !condition(); --left) {
        if (left <= 0) return false;
        StepFrames(1);
    }
    return true;
}

bool Stage::WaitUntil(const std::function<bool()>& condition, double maxRealSeconds) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(maxRealSeconds);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        // A frame of zero length delivers answers from other threads while game time stands still.
        Frame(0);
    }
    return true;
}

void Stage::Tap(Point location) {
    TouchDown(location);
    TouchUp(location);
    // Down and up fall between the same two frames; this frame lets the game act on them before
    // the test looks.
    StepFrames(1);
}

void Stage::Tap(const engine::Node* node) {
    // The assertion also returns from this method, so a null node is not dereferenced below.
    ASSERT_NE(node, nullptr) << "there is no node to tap";
    Tap(node->WorldBox().Center());
}

void Stage::Slide(Point from, Point to, int frames) {
    constexpr double kRestSeconds = 0.4;
    TouchDown(from);
    for (int frame = 1; frame <= frames; ++frame) {
        // Each position is computed from the start, so errors do not add up. With four frames the
        // finger is at a quarter, a half, three quarters and then the end.
        TouchMove(from + (to - from) * (static_cast<float>(frame) / static_cast<float>(frames)));
        StepFrames(1);
    }
    // The finger rests at the end before it lifts, so the touch does not end in mid-movement.
    StepSeconds(kRestSeconds);
    TouchUp(to);
    StepFrames(1);
}

void Stage::TouchDown(Point location) {
    engine::TouchDispatcher::Shared().Begin(location);
}

void Stage::TouchMove(Point location) {
    engine::TouchDispatcher::Shared().Move(location);
}

void Stage::TouchUp(Point location) {
    engine::TouchDispatcher::Shared().End(location);
}

bool Stage::PressBack() {
    return Press(engine::Key::Back);
}

bool Stage::PressMenu() {
    return Press(engine::Key::Menu);
}

bool Stage::Press(engine::Key key) {
    // The answer is taken before the frame runs, and says whether something handled the key.
    const bool handled = engine::KeyDispatcher::Shared().Press(key);
    StepFrames(1);
    return handled;
}

void Stage::Type(const std::string& text) {
    // TakeUtf8Character shortens the rest by one character at a time. Focus is asked for anew each
    // round because a character may end the input; what is left is then dropped.
    for (std::string_view rest = text; !rest.empty() && engine::TextField::Focused();) {
        std::string character;
        common::AppendUtf8(character, common::TakeUtf8Character(rest));
        engine::TextField& field = *engine::TextField::Focused();
        character == "\b" ? field.DeleteBackward() : field.Insert(character);
    }
    StepFrames(1);
}

engine::Sprite* Stage::FindPicture(const std::string& picture) const {
    // Hidden sprites do not count, so a null answer can mean that the picture is there but not
    // shown.
    return Find<engine::Sprite>(
        [&](const auto& sprite) { return sprite.PictureName() == picture && sprite.IsShown(); });
}

engine::Node* Stage::FindText(const std::string& text) const {
    return FindNode([&](const engine::Node& node) {
        // The two label classes are tried in turn, and a part of the text is enough to match.
        return (HoldsText<engine::Label>(node, text) || HoldsText<engine::BitmapLabel>(node, text)) && node.IsShown();
    });
}

bool Stage::Draw() {
    return !m_canvas->Update().IsEmpty();
}

engine::Color Stage::PixelAt(Point location) {
    Draw();
    const engine::Image& image = m_canvas->GetImage();
    const int x = std::clamp(static_cast<int>(location.x), 0, image.Width() - 1);
    // The stage counts y upwards and the image counts rows downwards. In an image 480 high, y 0 is
    // row 479 and y 479 is row 0; points outside are moved to the nearest edge.
    const int y = std::clamp(image.Height() - 1 - static_cast<int>(location.y), 0, image.Height() - 1);
    const std::uint32_t pixel = image.Row(y)[static_cast<std::size_t>(x)];
    // The casts keep the low eight bits after each shift: 0xFF336699 gives 0x33, 0x66 and 0x99,
    // and the top byte is dropped.
    return {static_cast<std::uint8_t>(pixel >> 16), static_cast<std::uint8_t>(pixel >> 8),
            static_cast<std::uint8_t>(pixel)};
}

bool Stage::SaveScreenshot(const std::string& pngPath) {
    // Drawing first brings the image up to date with changes since the last draw.
    Draw();
    const engine::Image& image = m_canvas->GetImage();
    return IMG_SavePNG(engine::ViewOf(image, image.Bounds(), engine::Alpha::Ignore).get(), pngPath.c_str()) == 0;
}

std::vector<std::string> Stage::SoundsPlayed() const {
    std::vector<std::string> names;
    for (const AudioEvent& event : m_audioEvents) {
        // Other kinds of event, such as vibrations, are passed over. Names keep the order of
        // playing, and a sound played twice appears twice.
        if (event.kind == AudioEvent::Kind::Music || event.kind == AudioEvent::Kind::Effect)
            names.push_back(event.name);
    }
    return names;
}

int Stage::VibrationCount() const {
    return static_cast<int>(std::ranges::count(m_audioEvents, AudioEvent::Kind::Vibrate, &AudioEvent::kind));
}

engine::Node* Stage::FindNode(const std::function<bool(engine::Node&)>& matches) const {
    // Between scenes there is nothing to search, so the finders built on this answer null.
    return RunningScene() ? RunningScene()->FindIf(matches) : nullptr;
}

}  // namespace test
