// The process-wide facts about the device, and two limits. Safe on any thread.
#pragma once

#include <atomic>
#include <cstdint>
#include <mutex>
#include <string>

class CGlobalData {
public:
    static constexpr int kNetMobile = 0;
    static constexpr int kNetWifi = 1;
    static constexpr const char* kDefaultImei = "000000000000000";
    // A frame of this length or more is a framing error.
    static constexpr uint32_t kMaxFrameSize = 0x100000;

    static CGlobalData* getInstance();

    void setNetType(int type) { m_netType = type; }
    int getNetType() const { return m_netType; }
    bool isWifi() const { return m_netType == kNetWifi; }
    bool isDebug() const { return true; }

    // In milliseconds.
    void setSsoListTime(int time) { m_ssoListTime = time; }
    int getSsoListTime() const { return m_ssoListTime; }

    void setSaveRootPath(const std::string& path) { Set(m_saveRootPath, path); }
    void setImei(const std::string& imei) { Set(m_imei, imei); }
    void setImsi(const std::string& imsi) { Set(m_imsi, imsi); }
    void setProxy(const std::string& proxy) { Set(m_proxy, proxy); }
    std::string getSaveRootPath() const { return Get(m_saveRootPath); }
    std::string getImei() const { return Get(m_imei); }
    std::string getImsi() const { return Get(m_imsi); }
    std::string getProxy() const { return Get(m_proxy); }

private:
    void Set(std::string& text, const std::string& value);
    std::string Get(const std::string& text) const;

    mutable std::mutex m_textLock;
    std::string m_saveRootPath;
    std::string m_imei = kDefaultImei;
    std::string m_imsi = "46002";
    std::string m_proxy;
    std::atomic<int> m_netType = kNetWifi;
    std::atomic<int> m_ssoListTime = 12 * 60 * 60 * 1000;
};
