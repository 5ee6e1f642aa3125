/*
 * Each poll drains SDL's queue, hands key, pointer and text events to the dispatchers or the
 * focused field, and gathers in a WindowNews what the window itself must act on. Pointer positions
 * pass through ToScene first, since SDL counts from the window's top left and the scene from its
 * bottom left. The input method is matched to the focused field only after the queue is empty, so
 * a focus that moves back and forth within one poll switches it at most once.
 */
#include "platform/engine/backend/sdl_input.h"

#include "platform/engine/app/application.h"
#include "platform/engine/app/director.h"
#include "platform/engine/input/keys.h"
#include "platform/engine/input/touch.h"
#include "platform/engine/text/text_field.h"

namespace engine {
namespace {

void HandleKey(const SDL_KeyboardEvent& event) {
    TextField* field = TextField::Focused();
    const SDL_Keycode key = event.keysym.sym;
    // Comes before the test for repeats, so that holding the key goes on deleting. The other keys
    // act once for each press.
    if (key == SDLK_BACKSPACE && field) field->DeleteBackward();
    if (event.repeat) return;
    switch (key) {
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            if (field) field->DetachKeyboard();
            break;
        case SDLK_ESCAPE:
        case SDLK_AC_BACK: KeyDispatcher::Shared().Press(Key::Back); break;
        case SDLK_F1:
        case SDLK_MENU:
        case SDLK_APPLICATION: KeyDispatcher::Shared().Press(Key::Menu); break;
        default: break;
    }
}

}  // namespace

WindowNews SdlInput::Poll(bool pump) {
    WindowNews news;
    SDL_Event event;
    // The order matters: without the pump, SDL_PollEvent must not be reached at all, because it
    // pumps the display's events itself.
    while (pump && SDL_PollEvent(&event) == 1) {
        Handle(event, news);
        // Even an event that Handle ignores ends the quiet.
        news.quiet = false;
    }
    if (FollowTextFocus()) news.quiet = false;
    return news;
}

void SdlInput::Handle(const SDL_Event& event, WindowNews& news) {
    TouchDispatcher& touches = TouchDispatcher::Shared();
    switch (event.type) {
        case SDL_QUIT: news.closed = true; break;
        case SDL_WINDOWEVENT: HandleWindowEvent(event.window, news); break;
        case SDL_KEYDOWN: HandleKey(event.key); break;
        // Moves are passed on whether or not a button is held.
        case SDL_MOUSEMOTION: touches.Move(ToScene(event.motion.x, event.motion.y)); break;
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button == SDL_BUTTON_LEFT) touches.Begin(ToScene(event.button.x, event.button.y));
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT) touches.End(ToScene(event.button.x, event.button.y));
            break;
        case SDL_MOUSEWHEEL: HandleWheel(event.wheel); break;
        case SDL_TEXTINPUT:
            if (TextField* field = TextField::Focused()) field->Insert(event.text.text);
            break;
        default: break;
    }
}

void SdlInput::HandleWindowEvent(const SDL_WindowEvent& event, WindowNews& news) {
    switch (event.event) {
        case SDL_WINDOWEVENT_CLOSE: news.closed = true; break;
        case SDL_WINDOWEVENT_MINIMIZED: SetInBackground(true); break;
        case SDL_WINDOWEVENT_RESTORED:
        // A window that comes back must be drawn again too, so this goes on to set the exposed
        // flag.
        case SDL_WINDOWEVENT_MAXIMIZED: SetInBackground(false); [[fallthrough]];
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SIZE_CHANGED: news.exposed = true; break;
        default: break;
    }
}

void SdlInput::SetInBackground(bool inBackground) {
    // Stores the new state and compares the old one. Maximizing a window that was never minimized
    // therefore stops here, and the application hears only of real changes.
    if (std::exchange(m_inBackground, inBackground) == inBackground) return;
    // Touches end in both directions, before the application is told and even when there is none.
    TouchDispatcher::Shared().Cancel();
    Application* application = Application::Current();
    if (!application) return;
    inBackground ? application->OnBackground() : application->OnForeground();
}

// The wheel acts where the pointer is, as a touch there would.
void SdlInput::HandleWheel(const SDL_MouseWheelEvent& event) const {
    // A flipped wheel reports its steps with the opposite sign, which this undoes.
    const float sign = event.direction == SDL_MOUSEWHEEL_FLIPPED ? -1 : 1;
    int x = 0;
    int y = 0;
    SDL_GetMouseState(&x, &y);
    TouchDispatcher::Shared().Wheel(ToScene(x, y), sign * static_cast<float>(event.y));
}

// The input method is on only while a field has the keyboard, and shows its candidates beside that field.
bool SdlInput::FollowTextFocus() const {
    const TextField* field = TextField::Focused();
    // Nothing to do when a field has the focus and the input method is on, or when neither is so.
    if ((field != nullptr) == (SDL_IsTextInputActive() == SDL_TRUE)) return false;
    if (!field) {
        SDL_StopTextInput();
        return true;
    }
    const Size design = Director::Shared().DesignSize();
    const Size window = WindowSize();
    // The reverse of ToScene: scales design points to the window's units and turns y over, so that
    // the scene's bottom edge falls on the window's full height.
    const Transform toWindow{
        .a = window.width / design.width, .d = -window.height / design.height, .ty = window.height};
    const Rect box = toWindow.Apply(field->WorldBox());
    const SDL_Rect area{static_cast<int>(box.x), static_cast<int>(box.y), static_cast<int>(box.width),
                        static_cast<int>(box.height)};
    SDL_SetTextInputRect(&area);
    SDL_StartTextInput();
    return true;
}

Size SdlInput::WindowSize() const {
    // Should SDL leave these unwritten, ones keep ToScene from dividing by zero.
    int width = 1;
    int height = 1;
    SDL_GetWindowSize(m_window, &width, &height);
    return {width, height};
}

Point SdlInput::ToScene(int x, int y) const {
    const Size design = Director::Shared().DesignSize();
    const Size window = WindowSize();
    const Point pixel(x, y);
    // The float coordinates keep the division from truncating. With a design of 480 by 320 in a
    // window of 960 by 640, pixel (240, 160) becomes (120, 320 - 80), that is (120, 240).
    return {pixel.x * design.width / window.width, design.height - pixel.y * design.height / window.height};
}

}  // namespace engine
