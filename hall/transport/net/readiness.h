// Waiting for descriptors. It polls, so unlike select() it has no limit on their numbers.
#pragma once

#include <poll.h>
#include <sys/socket.h>

#include <cerrno>
#include <cstdint>
#include <span>

namespace LxGame {

// How many are ready, or -1. An entry with a negative descriptor is passed over.
inline int AwaitReadiness(std::span<pollfd> watched, uint32_t timeoutMicroseconds) {
    constexpr long kMicrosecondsPerSecond = 1'000'000;
    constexpr long kNanosecondsPerMicrosecond = 1'000;
    const timespec timeout{timeoutMicroseconds / kMicrosecondsPerSecond,
                           timeoutMicroseconds % kMicrosecondsPerSecond * kNanosecondsPerMicrosecond};
    return ppoll(watched.data(), watched.size(), &timeout, nullptr);
}

// How a non-blocking connect ended; 0 for success. The system tells it only once.
inline int TakeSocketError(int fd) {
    int error = 0;
    socklen_t size = sizeof error;
    return getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &size) == 0 ? error : errno;
}

}  // namespace LxGame
