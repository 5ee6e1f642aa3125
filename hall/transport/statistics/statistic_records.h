// The forms that statistic records take in the collector's queues and in its reports.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "hall/api/statistic_info.h"

namespace LxGame {

class IEncodeHelper;

inline constexpr int32_t kFirstReportId = 20001;
inline constexpr int32_t kReportLogin = 20002;
inline constexpr int32_t kReportEnterRoom = 20003;
inline constexpr int32_t kReportOptimisation = 20004;
inline constexpr int32_t kReportInGame = 20005;
inline constexpr int32_t kReportMarketChannel = 20006;
inline constexpr int32_t kReportMainSvrLink = 20008;
inline constexpr int32_t kReportHallLaunch = 20009;
inline constexpr int32_t kLastReportId = 22000;

// A record in its buffer form, as the queue and the dump file hold it.
struct tagReportBuffer {
    int32_t kind = 0;
    std::vector<uint8_t> data{};

    bool operator==(const tagReportBuffer&) const = default;
};

tagReportBuffer ConvertStatisticInfoToBuffer(const tagStatisticInfo& info);
// A record that carries the game version gets the current one, since it may have waited through an update.
tagStatisticInfo ConvertBufferToStatisticInfo(std::span<const uint8_t> buffer);
// As a report carries it: no size in front, and every string padded to a fixed width.
void EncodeReportedRecord(IEncodeHelper& encoder, const tagStatisticInfo& info);
void TraceStatisticInfo(const tagStatisticInfo& info);
void TraceStatisticInfo(std::span<const uint8_t> buffer);

template <class Record>
struct StatisticCollection {
    static constexpr size_t kMaxRecords = 6;

    uint32_t uin = 0;
    uint32_t time = 0;  // the tick at sending
    std::vector<Record> records{};
};
using tagStatisticInfoCollection = StatisticCollection<tagStatisticInfo>;
using tagStatisticBufferCollection = StatisticCollection<tagReportBuffer>;

// The "standard" action records. The server defines what their constant fields mean.
struct OssStdStatisticHead {
    uint32_t uin = 0;
    int32_t firstDetail = -1;
    int32_t secondDetail = -1;
    int32_t detailFlag = -1;
    std::array<int32_t, 3> constants{64, 64, 0};
    std::array<std::string, 5> strings{};
};

struct OssStdStatisticBody {
    int32_t reserved = 0;
    uint8_t type = 2;
    std::string name{};
    int32_t time = 0;  // seconds since the epoch
    std::vector<int32_t> integers{};
    std::vector<std::string> strings{};
    std::string text{};
};

struct tagOSS_STD_STAT_INFO {
    OssStdStatisticHead head;
    OssStdStatisticBody body;
};

struct OssStdSendStatisticInfo {
    static constexpr size_t kMaxBodies = 12;

    OssStdStatisticHead head{};
    std::vector<OssStdStatisticBody> bodies{};
};

}  // namespace LxGame
