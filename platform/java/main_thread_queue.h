// The one queue that hands work from other threads, the host's above all, to the main thread.
#pragma once

#include <functional>

namespace platform {

// From any thread. The work must own copies of all that it needs.
void PostToMainThread(std::function<void()> work);

// On the main thread, once a frame. Runs the work in the order posted; what it posts in turn waits for the next call.
void DrainMainThreadQueue();

// Drops the waiting work, whose receivers are about to go.
void ClearMainThreadQueue();

}  // namespace platform
