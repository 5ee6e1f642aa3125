// The clock that the login driver lends to the service engine. Safe on any thread.
#pragma once

#include "service/transport/threads/host_time.h"

namespace ornith {

struct CalendarTime {
    int32_t second;
    int32_t minute;
    int32_t hour;
    int32_t day;    // of the month
    int32_t month;  // 1 to 12
    int32_t year;
    int32_t dayOfWeek;
    int32_t dayOfYear;
    int32_t daylightSaving;
};

// In the local time zone.
CalendarTime ornGetCurDate();

class CZepTime final : public MTime::TimeInterface {
public:
    int GetYear() override { return ornGetCurDate().year; }
    int GetMonth() override { return ornGetCurDate().month; }
    int GetDay() override { return ornGetCurDate().day; }
    int64_t GetCurTime() override;
    int GetTimeDiff(int64_t last, int64_t start) override;
};

}  // namespace ornith
