// The hall's services for a test without a JVM: a made-up device, a save directory of its own, and the built app
// package mounted. Hold one as the first member of a fixture, or derive from HallServicesTest.
#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "hall/runtime/system/android_system_api.h"
#include "tests/support/files/temp_dir.h"

namespace test {

// Answers what the host would, from fields that the test may set. Time is that of common/clock.h.
class FakeDevice : public LxGame::CAndroidSystemAPI {
public:
    std::string saveDir;
    std::optional<std::string> rootPath;
    int launchType = 0;
    int apnType = 1;
    std::string apnName = "wifi";
    int networkType = LxGame::kNetworkWifi;
    int screenWidth = 1024;
    int screenHeight = 640;
    std::string imsi = "001010123456789";
    std::string imei = "000000000000018";
    std::string account;
    std::string passwordDigest;
    std::string systemVersion = "4.4.2";
    std::string gameVersion = "1.0.0.0";
    std::string name = "test phone";
    std::string language = "zh";
    std::string carrier;
    std::string hallChannel;
    bool hasSdCard = true;
    bool hasSimCard = true;
    bool canVibrate = true;

    // What the host was told.
    int hallLogins = 0;
    int vibrations = 0;
    std::vector<std::string> openedUrls;
    bool terminated = false;

    using CAndroidSystemAPI::GetGameVersion;
    using CAndroidSystemAPI::GetSystemVersion;

    int GetLaunchType() override { return launchType; }
    int GetAPNType() override { return apnType; }
    std::string GetAPNTypeStr() override { return apnName; }
    int GetNetWorkType() override { return networkType; }
    void GetDeviceScreenSize(int& width, int& height) override;
    void GetDeviceIMSI(char* buf, unsigned size) override { Copy(imsi, buf, size); }
    void GetDeviceIMEI(char* buf, unsigned size) override { Copy(imei, buf, size); }
    std::string GetAccount() override { return account; }
    void GetMd5ByteArray(char* buf, unsigned size, unsigned& count) override;
    void GetSaveFilePath(char* buf, unsigned size) override { Copy(saveDir, buf, size); }
    const char* GetRootPath() override { return rootPath ? rootPath->c_str() : nullptr; }
    bool Relative2AbsolutePath(const char* rel, char* buf, unsigned size) override;
    void GetSystemVersion(char* buf, unsigned size) override { Copy(systemVersion, buf, size); }
    void GetGameVersion(char* buf, unsigned size) override { Copy(gameVersion, buf, size); }
    void GetDeviceName(char* buf, unsigned size) override { Copy(name, buf, size); }
    void GetDeviceLang(char* buf, unsigned size) override { Copy(language, buf, size); }
    void GetTelephonyCarrierName(char* buf, unsigned size) override { Copy(carrier, buf, size); }
    std::string GetHallChid() override { return hallChannel; }
    bool IsCanUseSDCard() override { return hasSdCard; }
    bool IsCanUseSIMCard() override { return hasSimCard; }
    bool IsSupportVibrate() override { return canVibrate; }

    void NotifyHallLoginSucc() override { ++hallLogins; }
    void RemoveFile(const char* path) override;
    bool PlayVibrate() override;
    void OpenURL(const char* url) override { openedUrls.emplace_back(url); }
    void Terminate() override { terminated = true; }

private:
    static void Copy(const std::string& text, char* buf, unsigned size);
};

// The file manager, the INI parser and the logger start afresh, and are released with it.
class HallServices {
public:
    HallServices();
    ~HallServices();

    // Lets the file manager find this text under a package name such as "NSDKConfig/noxhall.xml", in place of the
    // built one. The logger starts afresh.
    void OverrideAsset(const std::string& name, const std::string& text);

    TempDir saveDir;
    FakeDevice device;

private:
    TempDir m_packages;
};

class HallServicesTest : public testing::Test, public HallServices {};

}  // namespace test
