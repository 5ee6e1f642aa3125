#include "hall/transport/monitor/monitor_adapter.h"

#include "hall/api/nox_logger.h"
#include "hall/transport/monitor/monitor_jni.h"

namespace Monitor {
namespace {

class CMonitorAdapter final : public IMonitorAdapter {
public:
    CMonitorAdapter() {
        LxGame::GetNoxLoggerInstance()->OutputTraceLog("CMonitorAdapter::CMonitorAdapter start");
        CreateReportInstance();
        LxGame::GetNoxLoggerInstance()->OutputTraceLog("CMonitorAdapter::CMonitorAdapter end");
    }

    void SetAppID(int appId) override { SetAppIDJNI(appId); }
    int GetAppID() override { return GetAppIDJNI(); }
    void SetVUA(const std::string& userAgent) override { SetVUAJNI(userAgent); }
    std::string GetVUA() override { return GetVUAJNI(); }
    void SetReleaseVersion(const std::string& version) override { SetReleaseVersionJNI(version); }
    std::string GetReleaseVersion() override { return GetReleaseVersionJNI(); }
    void SetBuildVersion(const std::string& version) override { SetBuildVersionJNI(version); }
    std::string GetBuildVersion() override { return GetBuildVersionJNI(); }
    void SetReportInterval(int milliseconds) override { SetReportIntervalJNI(milliseconds); }
    int GetReportInterval() override { return GetReportIntervalJNI(); }
    void SetSampleRate(int rate) override { SetSampleRateJNI(rate); }
    int GetSampleRate() override { return GetSampleRateJNI(); }
    void SetCountLimited(int count) override { SetCountLimitedJNI(count); }
    int GetCountLimited() override { return GetCountLimitedJNI(); }

    // The host knows the device, and decides on compression itself.
    void SetDeviceInfo(const std::string&) override {}
    std::string GetDeviceInfo() override { return {}; }
    void SetDevice(const std::string&) override {}
    std::string GetDevice() override { return {}; }
    void EnableGZip(bool) override {}
    bool IsGZipEnabled() override { return false; }

    void EnableTest(bool on) override {
        m_test = on;
        if (on) SetSampleRate(1);
    }
    bool IsTestEnabled() override { return m_test; }
    void ReportData(const Measurement& measurement) override { ReportDataJNI(measurement, m_test); }

private:
    bool m_test = false;
};

}  // namespace

std::unique_ptr<IMonitorAdapter> CreateMonitorAdapter() {
    return std::make_unique<CMonitorAdapter>();
}

}  // namespace Monitor
