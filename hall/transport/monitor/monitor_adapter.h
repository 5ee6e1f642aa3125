// Where the round-trip monitor sends its configuration and its measurements: the host's reporter.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace Monitor {

// A measurement is filled in two steps: BeginMonitorEvent sets what is known of the request, and
// End adds result, duration, response length and closing text. BeginMonitorEvent uses designated
// initializers, which C++ accepts only in declaration order, so moving a member here can break
// that code.
struct Measurement {
    // Zero means that no account is known yet; End holds such a measurement back instead of
    // reporting it.
    int64_t account = 0;
    std::string name{};
    uint32_t sequence = 0;
    int result = 0;
    std::string apn{};
    int duration = 0;  // milliseconds
    int requestLength = 0;
    int responseLength = 0;
    std::string version = "1.0.0";
    std::string ip{};
    int port = 0;
    std::string text{};
};

class IMonitorAdapter {
public:
    // The service owns its adapter through a pointer to this interface, so deletion must reach the
    // derived class.
    virtual ~IMonitorAdapter() = default;

    virtual void SetAppID(int appId) = 0;
    virtual int GetAppID() = 0;
    virtual void SetVUA(const std::string& userAgent) = 0;
    virtual std::string GetVUA() = 0;
    virtual void SetReleaseVersion(const std::string& version) = 0;
    virtual std::string GetReleaseVersion() = 0;
    virtual void SetBuildVersion(const std::string& version) = 0;
    virtual std::string GetBuildVersion() = 0;
    virtual void SetDeviceInfo(const std::string& info) = 0;
    virtual std::string GetDeviceInfo() = 0;
    virtual void SetDevice(const std::string& device) = 0;
    virtual std::string GetDevice() = 0;
    virtual void SetReportInterval(int milliseconds) = 0;
    virtual int GetReportInterval() = 0;
    virtual void SetSampleRate(int rate) = 0;
    virtual int GetSampleRate() = 0;
    virtual void SetCountLimited(int count) = 0;
    virtual int GetCountLimited() = 0;
    virtual void EnableGZip(bool on) = 0;
    virtual bool IsGZipEnabled() = 0;
    // A test run reports every measurement.
    virtual void EnableTest(bool on) = 0;
    virtual bool IsTestEnabled() = 0;
    virtual void ReportData(const Measurement& measurement) = 0;
};

// The caller owns the result. CMonitorService calls this while it is constructed and uses the
// pointer without a test, so it must not be null.
std::unique_ptr<IMonitorAdapter> CreateMonitorAdapter();

}  // namespace Monitor
