// Turns SDL's events into touches, keys, typed text and the application's background and foreground.
#pragma once

#include <SDL.h>

#include "platform/engine/core/geometry.h"

namespace engine {

struct WindowNews {
    bool closed = false;
    bool exposed = false;
    // No event came, and the input method stayed as it was.
    bool quiet = true;
};

class SdlInput {
public:
    explicit SdlInput(SDL_Window* window) : m_window(window) {}

    // Without `pump`, nothing is asked of the display and no event is read: the display's events come into SDL's queue
    // only with the pump, and the last poll emptied it. Anything else that SDL queues of itself, such as an audio
    // device plugged in, which the game ignores, waits for the next pump. The text focus is followed.
    WindowNews Poll(bool pump = true);

private:
    void Handle(const SDL_Event& event, WindowNews& news);
    void HandleWindowEvent(const SDL_WindowEvent& event, WindowNews& news);
    void HandleWheel(const SDL_MouseWheelEvent& event) const;
    void SetInBackground(bool inBackground);
    // Answers whether it turned the input method on or off.
    bool FollowTextFocus() const;
    Size WindowSize() const;
    Point ToScene(int x, int y) const;

    SDL_Window* m_window;
    bool m_inBackground = false;
};

}  // namespace engine
