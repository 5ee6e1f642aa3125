// What the engine's tests share: a host with a clock and a socket, an access server, and a log of the reports.
#pragma once

#include <gtest/gtest.h>

#include <deque>

#include "common/clock.h"
#include "service/business/security/password_login.h"
#include "service/engine/engine_observer.h"
#include "tests/support/access/access_server.h"
#include "tests/support/access/access_settings.h"
#include "tests/support/clocks/eventually.h"
#include "tests/support/clocks/fake_host_time.h"
#include "tests/support/files/temp_dir.h"
#include "tests/support/net/loopback_socket.h"

namespace test {

// A report, with what its data pointed to.
struct HostReport : _tagZepEngineNotifyInfo {
    std::string text;
    _tagVerifyCode verifyCode;
};

class HostObserver final : public IZepEngineObserver {
public:
    void OnEngineNotify(const _tagZepEngineNotifyInfo& info) override {
        HostReport report{info};
        if (const auto* text = Business::DataAs<std::string>(info.data)) report.text = *text;
        if (const auto* code = Business::DataAs<_tagVerifyCode>(info.data)) report.verifyCode = *code;
        {
            const std::lock_guard lock(m_lock);
            m_reports.push_back(report);
        }
        if (afterReport) afterReport();
    }

    bool Empty() {
        const std::lock_guard lock(m_lock);
        return m_reports.empty();
    }

    HostReport Next() {
        if (!Eventually([&] { return !Empty(); })) {
            ADD_FAILURE() << "no report came";
            return {};
        }
        const std::lock_guard lock(m_lock);
        const HostReport report = m_reports.front();
        m_reports.pop_front();
        return report;
    }

    // Runs on the notify thread.
    std::function<void()> afterReport;

private:
    std::mutex m_lock;
    std::deque<HostReport> m_reports;
};

class EngineFixture : public testing::Test {
protected:
    static constexpr int32_t kAppId = 100;
    static constexpr int32_t kTimeOut = 15000;

    EngineFixture() {
        time.now = common::UnixSeconds();
        Business::CBusinessAuthorizeW::m_time_diff = 0;
    }
    ~EngineFixture() override { EXPECT_TRUE(reports.Empty()) << "a report that the test did not expect"; }

    FakeHostTime time;
    TempDir dir;
    AccessServer server;
    ScopedSettings settings{AccessSettings(server.Port())};
    LoopbackSocket socket;
    HostObserver reports;
};

}  // namespace test
