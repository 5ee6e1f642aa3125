/*
 * Runs a real Window on SDL's dummy video driver, so no display is needed. Tests push SDL events
 * and then call RunFrame, which turns those waiting into touches, typing, keys and application
 * callbacks and returns false once the loop should end. Window coordinates count y from the top,
 * whereas the 1024 by 640 stage counts it from the bottom, and a window of another size is scaled
 * to the stage.
 */
#include "platform/engine/app/window.h"

#include <SDL.h>

#include <chrono>
#include <cstdlib>

#include "platform/engine/app/application.h"
#include "platform/java/main_thread_queue.h"
#include "tests/platform/engine/engine_fixture.h"

namespace engine {
namespace {

class WindowTest : public EngineTest {
protected:
    void SetUp() override {
        // Has to be set before Open, since SDL picks its video driver when video starts.
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        std::string error;
        m_window = Window::Open("test", 512, 320, error);
        ASSERT_NE(m_window, nullptr) << error;
        m_window->RunFrame();
    }

    // SDL copies the event into its queue, so passing the address of a parameter is enough.
    static void Push(SDL_Event event) { SDL_PushEvent(&event); }
    static void PushWindowEvent(Uint8 what) { Push({.window = {.type = SDL_WINDOWEVENT, .event = what}}); }
    static void PushKey(SDL_Keycode key) { Push({.key = {.type = SDL_KEYDOWN, .keysym = {.sym = key}}}); }
    static void PushClick(int x, int y) {
        for (const Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
            Push({.button = {.type = type, .button = SDL_BUTTON_LEFT, .x = x, .y = y}});
        }
    }

    std::unique_ptr<Window> m_window;
};

struct WatchedApplication : Application, KeyListener {
    explicit WatchedApplication(Events& log) : events(log) {}
    // Application::Stop must take down the running scene before it destroys the application;
    // otherwise "too early" is logged instead of "end".
    ~WatchedApplication() override { events.emplace_back(Director::Shared().RunningScene() ? "too early" : "end"); }

    bool Launch() override {
        KeyDispatcher::Shared().Add(this);
        return true;
    }
    void OnBackground() override { events.emplace_back("background"); }
    void OnForeground() override { events.emplace_back("foreground"); }
    bool OnBackKey() override {
        events.emplace_back("back");
        return true;
    }

    Events& events;
};

TEST_F(WindowTest, DesktopEventsBecomeThoseOfAPhone) {
    Application::Start(std::make_unique<WatchedApplication>(m_events));
    m_scene->AddNew<Menu>()->AddNew<Button>(ButtonPictures{"red.png"}, Note("tap"))->SetPosition({1000, 600});
    auto* field = m_scene->AddNew<TextField>("", "Arial", 20);
    field->AttachKeyboard();
    // At half the stage's size, (500, 20) from the top is (1000, 640 - 40), the button's position.
    PushClick(500, 20);
    Push({.text = {.type = SDL_TEXTINPUT, .text = "地主"}});
    PushKey(SDLK_BACKSPACE);
    PushKey(SDLK_ESCAPE);
    // The window has not been minimised yet, so this restore must not report a return to the
    // foreground.
    PushWindowEvent(SDL_WINDOWEVENT_RESTORED);
    PushWindowEvent(SDL_WINDOWEVENT_MINIMIZED);
    PushWindowEvent(SDL_WINDOWEVENT_RESTORED);
    // Posted work runs in the same frame, but after the window's events.
    platform::PostToMainThread(Note("queued"));
    EXPECT_TRUE(m_window->RunFrame());
    EXPECT_EQ(field->Text(), "地");

    Push({.type = SDL_QUIT});
    EXPECT_FALSE(m_window->RunFrame());
    Application::Stop();
    EXPECT_EQ(m_events, (Events{"tap", "back", "background", "foreground", "queued", "end"}));
}

TEST_F(WindowTest, TheDirectorEndsTheLoop) {
    Director::Shared().End();
    EXPECT_FALSE(m_window->RunFrame());
}

TEST_F(WindowTest, AStillScreenSleepsLongerThanAFrame) {
    const auto start = std::chrono::steady_clock::now();
    m_window->RunFrame();
    m_window->WaitForNextFrame();
    // A frame at 60 per second lasts about 17 ms, so more than 40 ms shows that the wait is
    // stretched while nothing changes.
    EXPECT_GT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(40));
}

// At the design size the stage is drawn straight into the window's pixels, which a resize replaces.
TEST_F(WindowTest, AWindowOfTheDesignSizeShowsTheStageAlsoAfterAResize) {
    m_window.reset();
    std::string error;
    m_window = Window::Open("test", 1024, 640, error);
    ASSERT_NE(m_window, nullptr) << error;
    SDL_Window* window = nullptr;
    // Window does not hand out its SDL window. Ids count up as windows are made in the process, so
    // the first one that still exists is looked up.
    for (Uint32 id = 1; id < 1000 && !window; ++id) window = SDL_GetWindowFromID(id);
    ASSERT_NE(window, nullptr);
    auto* red = m_scene->AddNew<Sprite>("red.png");
    // The surface is fetched anew after each frame, as an earlier pointer may be stale. Its pitch
    // is in bytes, hence the division by 4, and the mask drops the byte above the colour.
    const auto pixelAt = [&](int x, int y) {
        m_window->RunFrame();
        const SDL_Surface* screen = SDL_GetWindowSurface(window);
        return static_cast<const Uint32*>(screen->pixels)[y * screen->pitch / 4 + x] & 0xFFFFFF;
    };
    red->SetPosition({100, 100});
    EXPECT_EQ(pixelAt(100, 540), 0xFF0000U);
    red->SetPosition({300, 100});
    // The sprite's old place has to be painted over, not just its new one drawn.
    EXPECT_EQ(pixelAt(100, 540), 0U);
    EXPECT_EQ(pixelAt(300, 540), 0xFF0000U);
    SDL_SetWindowSize(window, 512, 320);
    // At half size, stage point (300, 100) lies at x = 150 and y = 320 - 50 = 270.
    EXPECT_EQ(pixelAt(150, 270), 0xFF0000U);
    SDL_SetWindowSize(window, 1024, 640);
    EXPECT_EQ(pixelAt(300, 540), 0xFF0000U);
}

TEST(WindowWithoutDisplayTest, OpeningFailsWithAReason) {
    // This changes the whole process, but SetUp sets the driver again before each window it opens.
    for (const char* variable : {"SDL_VIDEODRIVER", "DISPLAY", "WAYLAND_DISPLAY"}) unsetenv(variable);
    std::string error;
    EXPECT_EQ(Window::Open("test", 100, 100, error), nullptr);
    EXPECT_TRUE(error.starts_with("no display")) << error;
}

}  // namespace
}  // namespace engine
