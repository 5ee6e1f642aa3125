// Builds the hall's own statistic records from what the collector has noted and what the device says.
#pragma once

#include <cstdint>
#include <optional>

#include "hall/transport/statistics/statistic_records.h"

namespace LxGame {

struct TimedStep {
    std::optional<uint32_t> begin;  // ticks
    uint32_t end = 0;
};

// What the life-cycle hooks have noted so far.
struct SessionFacts {
    TimedStep login;
    bool loginFlag = false;
    TimedStep enterRoom;
    bool enteredRoom = false;
    bool vip = false;
    int32_t reconnects = 0;
    int32_t interrupts = 0;
};

// The device's network type, refined by the carrier that the directory service saw.
int GetNetWorkType();
bool WasLaunchedFromHall();

// Nothing for a type that is no report id. Building the market-channel record updates its INI file.
std::optional<tagStatisticInfo> MakeGameStatisticInfo(int32_t type, const SessionFacts& facts);

OssStdStatisticHead MakeStandardHead();
OssStdStatisticBody MakeStandardBody(const OssStdGameUserActionStatisticInfo& action);

}  // namespace LxGame
