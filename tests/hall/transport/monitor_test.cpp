// The round-trip monitor, down to the host's Java class.
#include "common/clock.h"
#include "hall/transport/monitor/monitor_jni.h"
#include "hall/transport/monitor/monitor_service_imp.h"
#include "tests/support/hall/hall_services.h"
#include "tests/support/jvm/jvm.h"

namespace {

using namespace Monitor;
using namespace std::chrono_literals;
using Texts = std::vector<std::string>;

// Drives the monitor through its C++ interface and reads the result back from the Java class, so a
// test covers the whole way: BeginMonitorEvent opens a task, EndMonitorEvent completes it, and the
// measurement arrives in MonitorReport's list.
class MonitorTest : public test::JvmTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(reporter.Call("init", "()V"));
        monitor = GetMonitorServiceInstance();
        config.countLimit = 1000;
        monitor->Startup(config);
    }
    ~MonitorTest() override {
        // Both are reached through global functions and would outlive the fixture, so they are
        // released here to keep one test's state out of the next.
        ReleaseMonitorService();
        ReleaseMonitorJni();
    }

    bool Begin(uint32_t sequence, const std::string& text = "") {
        // Tests vary just the sequence and the text. Id 100 is the one that Java prints as
        // LoginMainSvr_100, and 40 is the request length.
        return monitor->BeginMonitorEvent(100, sequence, 40, "127.0.0.1", 443, "wifi", text);
    }

    // What the host holds: each measurement as Java prints it, or one of its text fields.
    Texts Reported(const char* field = "toString") {
        const jni::Object list = *reporter.Call<jni::Object>("measurements", "()Ljava/util/List;");
        Texts texts(*list.Call<int>("size", "()I"));
        for (int index = 0; std::string & text : texts) {
            const jni::Object measurement = *list.Call<jni::Object>("get", "(I)Ljava/lang/Object;", index++);
            text = *measurement.Call<std::string>(field, "()Ljava/lang/String;");
        }
        return texts;
    }

    test::HallServices services;
    // Time moves just when a test advances it, which makes durations exact.
    common::SteppedClock clock;
    const jni::Class reporter = jni::Class::Find("com/vistro/nox/MonitorReport");
    CMonitorConfig config{12, "agent", "release", "build"};
    IMonitorService* monitor = nullptr;
};

TEST_F(MonitorTest, TheConfigurationReachesTheHost) {
    const auto adapter = CreateMonitorAdapter();
    const auto numbers = [&] {
        return std::vector{adapter->GetAppID(), adapter->GetReportInterval(), adapter->GetSampleRate(),
                           adapter->GetCountLimited()};
    };
    EXPECT_EQ(numbers(), (std::vector{12, 600000, 20, 1000}));
    EXPECT_EQ((Texts{adapter->GetVUA(), adapter->GetReleaseVersion(), adapter->GetBuildVersion()}),
              (Texts{"agent", "release", "build"}));

    config.test = true;
    // A second Startup reaches the adapter that already exists. Test mode lowers the sample rate
    // from 20 to 1.
    monitor->Startup(config);
    EXPECT_EQ(adapter->GetSampleRate(), 1);

    ReleaseMonitorJni();
    // The adapter outlives the release and must still answer, with zeros.
    EXPECT_EQ(numbers(), (std::vector{0, 0, 0, 0}));
}

TEST_F(MonitorTest, ReportsAMeasurementWithEveryFieldInItsPlace) {
    // The number is too large for a signed 32-bit integer. It is reported as 40000000000000, ten
    // thousand times as much, which needs 64 bits.
    monitor->SetUIN(4'000'000'000, MonitorAccountType::Scaled);
    Begin(7, "asked;");
    clock.Advance(250ms);
    // A task is found by id and sequence together: 8 is a wrong sequence and 104 a wrong id.
    // Neither call may use up the open task. Begin turns the id 999 down.
    EXPECT_FALSE(monitor->EndMonitorEvent(100, 8, 0, 0));
    EXPECT_FALSE(monitor->EndMonitorEvent(104, 7, 0, 0));
    EXPECT_FALSE(monitor->BeginMonitorEvent(999, 7, 0, "", 0, "", ""));
    // The name finds the task that was begun by number. The formatted text is appended to the one
    // given at the start, which makes "asked;got 5".
    EXPECT_TRUE(monitor->EndMonitorEvent("LoginMainSvr_100", 7, 60, -3, "got %d", 5));
    EXPECT_EQ(Reported(), Texts{"Measurement[name=LoginMainSvr_100, sequence=7, result=-3, apn=wifi, duration=250, "
                                "requestLength=40, responseLength=60, version=1.0.0, ip=127.0.0.1, port=443, "
                                "text=asked;got 5, test=false, account=40000000000000]"});
}

TEST_F(MonitorTest, MeasurementsWaitForAnAccountNumberAndEndOldestFirst) {
    Begin(1, "first");
    Begin(1, "second");
    // Both tasks have the same id and sequence, so the order alone decides: this call ends
    // "first", the next one "second". The appended text is clipped to 2046 characters.
    monitor->EndMonitorEvent(100, 1, 0, 0, "%s", std::string(3000, 'x').c_str());
    monitor->EndMonitorEvent(100, 1, 0, 0);
    EXPECT_EQ(Reported(), Texts{});

    // Setting an account number sends off what was waiting. The second measurement shows 123, so
    // the number set right after it came too late to matter.
    monitor->SetUIN(123, MonitorAccountType::Scaled);
    monitor->SetUIN(456, MonitorAccountType::Plain);
    EXPECT_EQ(Reported("text"), (Texts{"first" + std::string(2046, 'x'), "second"}));
    EXPECT_TRUE(Reported().at(1).ends_with("account=123]"));
}

TEST_F(MonitorTest, TheOldestTasksGiveWay) {
    // The loop includes kMaxTasks and so begins one task more than the limit. That pushes out
    // sequence 0 and leaves 1 in place.
    for (uint32_t sequence = 0; sequence <= CMonitorService::kMaxTasks; ++sequence) Begin(sequence);
    EXPECT_FALSE(monitor->EndMonitorEvent(100, 0, 0, 0));
    EXPECT_TRUE(monitor->EndMonitorEvent(100, 1, 0, 0));
}

}  // namespace
