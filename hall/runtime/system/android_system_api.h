// The system API of the real device: POSIX where that is enough, the host's helper class for the
// rest. It caches nothing.
#pragma once

#include <string_view>

#include "hall/api/system_api.h"

namespace LxGame {

// Packs "A.B.C.D" or "B.C.D" a byte a part. Two parts give only the last, and one gives 0.
uint32_t ParseDottedVersion(std::string_view text);

class CAndroidSystemAPI : public ISystemAPI {
public:
    uint32_t GetCurrentProcessID() override;
    uint32_t GetCurrentThreadID() override;
    uint32_t GetCurrentTime() override;
    std::tm GetSystemTime() override;
    int64_t GetSystemTimeVal() override;
    int GetLaunchType() override;
    int GetAPNType() override;
    std::string GetAPNTypeStr() override;
    void GetDeviceScreenSize(int& width, int& height) override;
    void GetDeviceIMSI(char* buf, unsigned size) override;
    void GetDeviceIMEI(char* buf, unsigned size) override;
    std::string GetAccount() override;
    void GetMd5ByteArray(char* buf, unsigned size, unsigned& count) override;
    void NotifyHallLoginSucc() override;
    void GetSaveFilePath(char* buf, unsigned size) override;
    void SetAppDirToCurrDir() override;
    bool IsFileExist(const char* path) override;
    bool IsDirExist(const char* path) override;
    bool EnsurePathExist(const char* path) override;
    void RemoveFile(const char* path) override;
    const char* GetRootPath() override;
    bool Relative2AbsolutePath(const char* rel, char* buf, unsigned size) override;
    int GetSystemType() override;
    uint32_t GetSystemVersion() override;
    void GetSystemVersion(char* buf, unsigned size) override;
    void GetSystemName(char* buf, unsigned size) override;
    int GetNetWorkType() override;
    int GetDeviceType() override;
    void GetDeviceName(char* buf, unsigned size) override;
    void GetDeviceLang(char* buf, unsigned size) override;
    void GetTelephonyCarrierName(char* buf, unsigned size) override;
    bool IsCanUseSDCard() override;
    bool IsCanUseSIMCard() override;
    uint32_t GetGameVersion() override;
    void GetGameVersion(char* buf, unsigned size) override;
    bool IsSupportVibrate() override;
    bool PlayVibrate() override;
    void OpenURL(const char* url) override;
    void Terminate() override;
    std::string GetHallChid() override;
};

// Makes the factory hand out `api`, which is borrowed, until it is called again with null.
void SubstituteSystemAPI(ISystemAPI* api);

}  // namespace LxGame
