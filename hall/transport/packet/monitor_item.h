// What a request tells the round-trip monitor about itself when it is sent.
#pragma once

#include <cstdint>
#include <string>

namespace LxGame {

struct MonitorItem {
    int16_t messageId = 0;  // the command; 0 leaves the request unmonitored
    uint32_t sequence = 0;
    std::string text{};

    // Sets the text, cut to 1023 characters.
    [[gnu::format(printf, 2, 3)]] void FormatMessage(const char* format, ...);
};

}  // namespace LxGame
