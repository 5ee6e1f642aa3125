#include "hall/runtime/login/engine/zep_time.h"

#include <ctime>

#include "common/clock.h"

namespace ornith {

CalendarTime ornGetCurDate() {
    const std::time_t now = common::UnixSeconds();
    std::tm local{};
    localtime_r(&now, &local);
    return {.second = local.tm_sec,
            .minute = local.tm_min,
            .hour = local.tm_hour,
            .day = local.tm_mday,
            .month = local.tm_mon + 1,
            .year = local.tm_year + 1900,
            .dayOfWeek = local.tm_wday,
            .dayOfYear = local.tm_yday,
            .daylightSaving = local.tm_isdst};
}

int64_t CZepTime::GetCurTime() {
    return common::UnixSeconds();
}

int CZepTime::GetTimeDiff(int64_t last, int64_t start) {
    return static_cast<int>((static_cast<uint32_t>(last) - static_cast<uint32_t>(start)) * 1000);
}

}  // namespace ornith
