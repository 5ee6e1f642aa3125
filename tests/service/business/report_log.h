// Records what businesses report, for the test's thread to wait for.
#pragma once

#include <gtest/gtest.h>

#include <any>
#include <deque>
#include <functional>

#include "service/business/business_base.h"
#include "tests/support/clocks/eventually.h"

namespace test {

struct Report {
    // A copy of the report's data; fails the test when it was not of that type.
    template <class Record>
    Record Data() const {
        const Record* record = std::any_cast<Record>(&data);
        EXPECT_TRUE(record) << "the report has no such data";
        return record ? *record : Record{};
    }

    int32_t seq = -1;
    int32_t code = -1;
    std::any data;
};

class ReportLog : public Business::IBusinessResponseObserver {
public:
    // Makes a business that reports here.
    template <class Kind, class... Arguments>
    std::shared_ptr<Kind> Make(const Arguments&... arguments) {
        auto business = std::make_shared<Kind>(arguments...);
        business->AddResponseObserver(this);
        return business;
    }

    void OnBusinessCompleted(Business::CBusinessBase& business, const Business::_tagBusinessInfo& info) override {
        if (onReport) onReport(business, info);
        const auto copy = []<class Pointer>(Pointer record) -> std::any {
            if constexpr (std::is_pointer_v<Pointer>) return *record;
            return {};
        };
        const std::lock_guard lock(m_lock);
        m_reports.push_back({business.GetSeq(), info.code, std::visit(copy, info.data)});
    }

    // Waits for the next report, and checks whose it is and its code.
    Report Expect(const Business::BusinessPtr& business, int32_t code) {
        if (!Eventually([this] { return !Empty(); })) {
            ADD_FAILURE() << "no report of code " << code;
            return {};
        }
        const std::lock_guard lock(m_lock);
        const Report report = m_reports.front();
        m_reports.pop_front();
        EXPECT_EQ(report.seq, business->GetSeq());
        EXPECT_EQ(report.code, code);
        return report;
    }

    bool Empty() const {
        const std::lock_guard lock(m_lock);
        return m_reports.empty();
    }

    // Runs inside each report. Set before any business is queued.
    std::function<void(Business::CBusinessBase&, const Business::_tagBusinessInfo&)> onReport;

private:
    mutable std::mutex m_lock;
    std::deque<Report> m_reports;
};

// True once nobody but the test holds the business.
[[nodiscard]] bool Ends(const auto& business) {
    return Eventually([&] { return business.use_count() == 1; });
}

}  // namespace test
