// Apart from the rest, because Xlib's header defines names such as None and Status as macros.
#include "platform/engine/backend/x11_connection.h"

#include <SDL_syswm.h>
#include <poll.h>

namespace engine {

int X11ConnectionOf(SDL_Window* window) {
#if defined(SDL_VIDEO_DRIVER_X11)
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (SDL_GetWindowWMInfo(window, &info) == SDL_TRUE && info.subsystem == SDL_SYSWM_X11) {
        return ConnectionNumber(info.info.x11.display);
    }
#endif
    return -1;
}

bool AwaitReadable(int socket, int milliseconds) {
    pollfd watched{.fd = socket, .events = POLLIN, .revents = 0};
    return poll(&watched, 1, milliseconds) != 0;
}

}  // namespace engine
