// The records that the game and the hall hand to the statistics collector.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// Whatever exceeds one of the limits is cut off when the record is encoded.
struct tagStatisticInfo {
    static constexpr int32_t kSize = 1952;  // `size` of every record that the collector builds
    static constexpr size_t kMaxIntegers = 30;
    static constexpr size_t kMaxStrings = 10;
    static constexpr size_t kMaxStringLength = 128;
    static constexpr size_t kMaxTextLength = 513;

    int32_t size = 0;
    int32_t reportId = 0;
    int32_t kind = 0;
    int32_t startTime = 0;  // the tick at which the collector started
    int32_t time = 0;       // seconds since the epoch
    std::vector<int32_t> integers{};
    std::vector<std::string> strings{};
    std::string text{};

    bool operator==(const tagStatisticInfo&) const = default;
};

// One action of the player. The game defines what the values mean.
struct OssStdGameUserActionStatisticInfo {
    int32_t valueA = 0;
    int32_t valueB = 0;
    std::string name{};
    std::array<int32_t, 7> values{};
    std::array<std::string, 5> strings{};
    std::string actionName{};
    std::string text{};
};
