// The service stack's clock in a test's hands. It is installed for as long as it lives.
#pragma once

#include <atomic>

#include "service/transport/threads/host_time.h"

namespace test {

class FakeHostTime : public MTime::TimeInterface {
public:
    FakeHostTime() { MTime::CTime::s_pTime = this; }
    ~FakeHostTime() override { MTime::CTime::s_pTime = nullptr; }

    int GetYear() override { return year; }
    int GetMonth() override { return month; }
    int GetDay() override { return day; }
    int64_t GetCurTime() override { return now; }
    int GetTimeDiff(int64_t a, int64_t b) override { return static_cast<int>(a - b) * 1000; }

    std::atomic<int> year = 2020;
    std::atomic<int> month = 9;
    std::atomic<int> day = 13;
    std::atomic<int64_t> now = 1'600'000'000;
};

}  // namespace test
