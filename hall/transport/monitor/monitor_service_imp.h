// The round-trip monitor's book of running measurements, and of finished ones that wait for an account number.
#pragma once

#include <deque>
#include <map>

#include "hall/transport/monitor/monitor_adapter.h"
#include "hall/transport/monitor/monitor_service.h"

namespace Monitor {

class CMonitorService final : public IMonitorService {
public:
    // Of each list. An answer or an account number may never come, so the oldest entry gives way.
    static constexpr size_t kMaxTasks = 256;

    bool Startup(const CMonitorConfig& config) override;
    void Shutdown() override {}
    void SetupEventMap(std::span<const CMonitorEvent> table) override;
    void SetUIN(uint32_t uin, MonitorAccountType type) override;

    bool BeginMonitorEvent(const std::string& name, uint32_t sequence, int length, const std::string& ip, int port,
                           const std::string& apn, const std::string& text) override;
    bool BeginMonitorEvent(int command, uint32_t sequence, int length, const std::string& ip, int port,
                           const std::string& apn, const std::string& text) override;
    using IMonitorService::EndMonitorEvent;
    bool EndMonitorEvent(const std::string& name, uint32_t sequence, int length, int result, const char* format,
                         ...) override;
    bool EndMonitorEvent(int command, uint32_t sequence, int length, int result, const char* format, ...) override;

private:
    struct CMonitorTask {
        Measurement measurement;
        uint32_t startTime;
    };

    bool End(const std::string& name, uint32_t sequence, int length, int result, const std::string& text);

    std::unique_ptr<IMonitorAdapter> m_adapter = CreateMonitorAdapter();
    int64_t m_account = 0;
    std::map<int, std::string> m_eventNames;
    std::deque<CMonitorTask> m_running;  // oldest first
    std::deque<Measurement> m_waiting;
};

}  // namespace Monitor
