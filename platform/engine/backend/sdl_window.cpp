#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include "platform/engine/app/director.h"
#include "platform/engine/app/window.h"
#include "platform/engine/backend/sdl_input.h"
#include "platform/engine/backend/surface.h"
#include "platform/engine/backend/x11_connection.h"
#include "platform/engine/drawing/canvas.h"
#include "platform/java/main_thread_queue.h"

namespace engine {
namespace {

using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;

// Work from other threads does not wake the loop, so it waits at most this long.
constexpr Seconds kLongestWait{0.05};
// After a stall the game goes on from where it was instead of leaping ahead.
constexpr Seconds kLongestStep{0.5};
// What SDL does some time after an event, such as taking the keyboard's focus, needs its events pumped meanwhile.
constexpr Seconds kSettling{0.5};

class SdlWindow : public Window {
public:
    explicit SdlWindow(SDL_Window* window) : m_window(window), m_input(window), m_socket(X11ConnectionOf(window)) {}
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;
    ~SdlWindow() override {
        SDL_DestroyWindow(m_window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    // Time passes before input is read, so that what a tap starts is not charged with the wait before it.
    bool RunFrame() override {
        Director& director = Director::Shared();
        const auto now = Clock::now();
        director.Tick(std::min<Seconds>(now - std::exchange(m_frameStart, now), kLongestStep).count());
        const WindowNews news = m_input.Poll(std::exchange(m_pumpDue, true));
        if (!news.quiet) m_lastNews = now;
        platform::DrainMainThreadQueue();
        m_needsWholePicture |= news.exposed;
        const bool drew = director.IsLoopRunning() && Present();
        m_still = !drew && news.quiet && now - m_lastNews > kSettling && SDL_IsTextInputActive() == SDL_FALSE;
        return !news.closed && !director.IsEnding();
    }

    void WaitForNextFrame() override {
        const Director& director = Director::Shared();
        const Seconds interval(director.FrameInterval());
        const Seconds idle = std::min(Seconds(director.IdleSeconds()), kLongestWait);
        if (idle > interval) {
            const auto left = std::chrono::ceil<std::chrono::milliseconds>(m_frameStart + idle - Clock::now());
            if (left.count() > 0) Await(static_cast<int>(left.count()));
        }
        // Counted from when the last frame was due, not from when it began: waking a little late must not add up.
        const auto now = Clock::now();
        m_frameDue = std::max(m_frameDue + std::chrono::round<Clock::duration>(interval), now);
        if (m_frameDue > now) std::this_thread::sleep_until(m_frameDue);
    }

private:
    // SDL's own wait pumps the display's events three times before it sleeps, which costs more than all the rest of a
    // still frame. After a still frame, which asked nothing of the display, nothing can be left in Xlib's queues, so
    // the socket alone tells when input comes; and when nothing did, the next frame need not pump either.
    void Await(int milliseconds) {
        if (m_still && m_socket >= 0) {
            m_pumpDue = AwaitReadable(m_socket, milliseconds);
        } else {
            SDL_WaitEventTimeout(nullptr, milliseconds);
        }
    }

    // A window of the design size is drawn into directly. SDL hands its pixels to the display before it returns, and
    // they keep what was drawn until the window is exposed or resized. Answers whether anything was shown.
    bool Present() {
        SDL_Surface* screen = SDL_GetWindowSurface(m_window);
        const bool whole = std::exchange(m_needsWholePicture, false);
        if (screen && IsOfDesignSize(*screen) && screen->format->format == SDL_PIXELFORMAT_RGB888) {
            const SDL_Rect area = ToSdl(m_canvas.Update({screen->pixels, screen->pitch}, !whole));
            if (area.w > 0) SDL_UpdateWindowSurfaceRects(m_window, &area, 1);
            return area.w > 0;
        }
        PixelRect damage = m_canvas.Update();
        const Image& image = m_canvas.GetImage();
        if (whole) damage = image.Bounds();
        if (damage.IsEmpty() || !screen) return false;
        const Surface picture = ViewOf(image, image.Bounds(), Alpha::Ignore);
        const SDL_Rect area = ToSdl(damage);
        if (IsOfDesignSize(*screen)) {
            SDL_Rect to = area;
            SDL_BlitSurface(picture.get(), &area, screen, &to);
            SDL_UpdateWindowSurfaceRects(m_window, &area, 1);
            return true;
        }
        // Smooth stretching needs the same 32-bit format on both sides.
        if (SDL_SoftStretchLinear(picture.get(), nullptr, screen, nullptr) != 0) {
            SDL_BlitScaled(picture.get(), nullptr, screen, nullptr);
        }
        SDL_UpdateWindowSurface(m_window);
        return true;
    }

    static bool IsOfDesignSize(const SDL_Surface& screen) {
        return Size(screen.w, screen.h) == Director::Shared().DesignSize();
    }

    SDL_Window* m_window;
    SdlInput m_input;
    Canvas m_canvas;
    Clock::time_point m_frameStart = Clock::now();
    Clock::time_point m_frameDue = m_frameStart;
    Clock::time_point m_lastNews = m_frameStart;
    bool m_needsWholePicture = true;
    // The X connection's socket, or -1.
    int m_socket;
    bool m_still = false;
    bool m_pumpDue = true;
};

bool IsSet(const char* variable) {
    const char* value = std::getenv(variable);
    return value && *value;
}

void SetHints() {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // Named drivers keep SDL from settling for one that shows nothing. The environment still overrides them.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, IsSet("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
    // Without a GPU, SDL would show the finished picture through emulated OpenGL at several times the cost.
    std::error_code ignored;
    if (!std::filesystem::exists("/dev/dri/renderD128", ignored)) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
}

// A decoded picture or sound is some hundred kilobytes to megabytes. The allocator would raise its threshold for
// mapping such blocks to the largest that was freed, and keep the rest in the heap for good after it is freed.
void ReturnLargeBlocksAtOnce() {
    constexpr int kLargeBlock = 256 * 1024;
    mallopt(M_MMAP_THRESHOLD, kLargeBlock);
}

}  // namespace

std::unique_ptr<Window> Window::Open(const std::string& title, int width, int height, std::string& error) {
    ReturnLargeBlocksAtOnce();
    SetHints();
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = std::string("no display: ") + SDL_GetError();
        return nullptr;
    }
    SDL_Window* window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                          SDL_WINDOW_RESIZABLE);
    if (!window) {
        error = std::string("cannot open a window: ") + SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    return std::make_unique<SdlWindow>(window);
}

}  // namespace engine
