// The desktop window and its frame loop, for the main thread:
//     while (window->RunFrame()) window->WaitForNextFrame();
// The mouse is the finger, Escape the back key, F1 or Menu the menu key, and minimising is the background.
#pragma once

#include <memory>
#include <string>

namespace engine {

class Window {
public:
    // Null when there is no display; `error` then says why.
    static std::unique_ptr<Window> Open(const std::string& title, int width, int height, std::string& error);

    virtual ~Window() = default;

    // Lets time pass, handles input and the work queued by Java threads, and draws what changed.
    // False once the window was closed or the director was told to end.
    virtual bool RunFrame() = 0;
    // Sleeps until the next frame is due; on a still screen, until input comes or a timer is due.
    virtual void WaitForNextFrame() = 0;
};

}  // namespace engine
