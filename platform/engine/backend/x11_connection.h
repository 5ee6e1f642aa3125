// The socket of a window's X connection, for a loop that waits on it without pumping SDL's events.
#pragma once

#include <SDL.h>

namespace engine {

// -1 when the window is not shown through X.
int X11ConnectionOf(SDL_Window* window);

// Sleeps until the socket has something to read or the milliseconds have passed, and answers whether it has.
bool AwaitReadable(int socket, int milliseconds);

}  // namespace engine
