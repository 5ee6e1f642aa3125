// The static methods of the host's MonitorReport class. Until it has announced itself, every call is logged and
// skipped, and the getters answer zero or empty.
#pragma once

#include <string>

#include "hall/transport/monitor/monitor_adapter.h"

namespace Monitor {

void CreateReportInstance();
void SetAppIDJNI(int appId);
int GetAppIDJNI();
void SetVUAJNI(const std::string& userAgent);
std::string GetVUAJNI();
void SetReleaseVersionJNI(const std::string& version);
std::string GetReleaseVersionJNI();
void SetBuildVersionJNI(const std::string& version);
std::string GetBuildVersionJNI();
void SetReportIntervalJNI(int64_t milliseconds);
int GetReportIntervalJNI();
void SetSampleRateJNI(int rate);
int GetSampleRateJNI();
void SetCountLimitedJNI(int count);
int GetCountLimitedJNI();
void ReportDataJNI(const Measurement& measurement, bool test);

// Forgets the class.
void ReleaseMonitorJni();

}  // namespace Monitor
