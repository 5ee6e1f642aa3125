// The round-trip monitor: times each monitored request from its sending to its answer, for the host to report.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <utility>

namespace Monitor {

struct CMonitorConfig {
    CMonitorConfig(int app, std::string agent, std::string release, std::string build)
        : appId(app), userAgent(std::move(agent)), releaseVersion(std::move(release)), buildVersion(std::move(build)) {}

    int appId;
    int reportInterval = 600000;
    int sampleRate = 20;
    int countLimit = 50;
    bool compress = false;
    bool test = false;
    std::string userAgent;
    std::string releaseVersion;
    std::string buildVersion;
    std::string device;
    std::string deviceInfo;
};

struct CMonitorEvent {
    int command;
    const char* name;
};

enum class MonitorAccountType { Plain = 0, Scaled = 1 };  // a scaled account number is reported times 10000

class IMonitorService {
public:
    virtual ~IMonitorService() = default;

    virtual bool Startup(const CMonitorConfig& config) = 0;
    virtual void Shutdown() = 0;
    virtual void SetupEventMap(std::span<const CMonitorEvent> table) = 0;
    // Also reports the measurements that ended while no account was known.
    virtual void SetUIN(uint32_t uin, MonitorAccountType type) = 0;

    // A command that the event map does not name is not measured.
    virtual bool BeginMonitorEvent(const std::string& name, uint32_t sequence, int length, const std::string& ip,
                                   int port, const std::string& apn, const std::string& text) = 0;
    virtual bool BeginMonitorEvent(int command, uint32_t sequence, int length, const std::string& ip, int port,
                                   const std::string& apn, const std::string& text) = 0;

    [[gnu::format(printf, 6, 7)]] virtual bool EndMonitorEvent(const std::string& name, uint32_t sequence, int length,
                                                               int result, const char* format, ...) = 0;
    [[gnu::format(printf, 6, 7)]] virtual bool EndMonitorEvent(int command, uint32_t sequence, int length, int result,
                                                               const char* format, ...) = 0;

    // With nothing to add to the request's text.
    bool EndMonitorEvent(const std::string& name, uint32_t sequence, int length, int result) {
        return EndMonitorEvent(name, sequence, length, result, "%s", "");
    }
    bool EndMonitorEvent(int command, uint32_t sequence, int length, int result) {
        return EndMonitorEvent(command, sequence, length, result, "%s", "");
    }
};

std::span<const CMonitorEvent> MonitorEventTable();
inline size_t MonitorEventTableSize() {
    return MonitorEventTable().size();
}

// Created on first use; never null.
IMonitorService* GetMonitorServiceInstance();
void ReleaseMonitorService();

}  // namespace Monitor
