// The timer service that the game lends to the hall. Every hall timer runs on it, on the main thread.
#pragma once

#include <cstdint>

namespace LxGame {

class ITimerEventHandler {
public:
    virtual ~ITimerEventHandler() = default;
    virtual void OnTimer(uint32_t id) = 0;
};

class ITimerManager {
public:
    virtual ~ITimerManager() = default;

    // A timer repeats until it is deleted. True only when the id is new: an active id is restarted with the new
    // interval and handler, and a null handler adds nothing.
    virtual bool AddTimer(uint32_t id, uint32_t milliseconds, ITimerEventHandler* handler) = 0;
    virtual void DeleteTimer(uint32_t id) = 0;
    // One tick of the timer: calls its handler.
    virtual void OnTimerEvent(uint32_t id) = 0;
    virtual void RemoveAllTimer() = 0;
    virtual bool IsActiveTimer(uint32_t id) const = 0;
};

}  // namespace LxGame
