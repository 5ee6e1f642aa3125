// Everything the hall and the game ask of the device and the operating system.
#pragma once

#include <cstdint>
#include <ctime>
#include <string>

namespace LxGame {

// The answers of GetNetWorkType, as they travel to the servers.
constexpr int kNetworkWifi = 1;
constexpr int kNetworkUnicom = 2;
constexpr int kNetworkMobile = 3;
constexpr int kNetworkTelecom = 4;
constexpr int kNetworkOther = 6;

// Texts are UTF-8. A buffer gets at most `size` - 1 bytes and a terminator, and stays untouched
// when the host cannot be asked; numbers are then 0 and strings empty.
class ISystemAPI {
public:
    virtual ~ISystemAPI() = default;

    virtual uint32_t GetCurrentProcessID() = 0;
    virtual uint32_t GetCurrentThreadID() = 0;
    // A millisecond tick count that wraps around.
    virtual uint32_t GetCurrentTime() = 0;
    // The local calendar time.
    virtual std::tm GetSystemTime() = 0;
    // Seconds since 1970.
    virtual int64_t GetSystemTimeVal() = 0;
    virtual int GetLaunchType() = 0;
    virtual int GetAPNType() = 0;
    virtual std::string GetAPNTypeStr() = 0;
    virtual void GetDeviceScreenSize(int& width, int& height) = 0;
    virtual void GetDeviceIMSI(char* buf, unsigned size) = 0;
    virtual void GetDeviceIMEI(char* buf, unsigned size) = 0;
    virtual std::string GetAccount() = 0;
    // The digest of the account's password: raw bytes, no terminator.
    virtual void GetMd5ByteArray(char* buf, unsigned size, unsigned& count) = 0;
    virtual void NotifyHallLoginSucc() = 0;
    virtual void GetSaveFilePath(char* buf, unsigned size) = 0;
    virtual void SetAppDirToCurrDir() = 0;
    virtual bool IsFileExist(const char* path) = 0;
    // True for anything that exists, directory or not.
    virtual bool IsDirExist(const char* path) = 0;
    // Creates the directories up to the path's last slash.
    virtual bool EnsurePathExist(const char* path) = 0;
    virtual void RemoveFile(const char* path) = 0;
    // Valid for the life of the process; null when unavailable.
    virtual const char* GetRootPath() = 0;
    virtual bool Relative2AbsolutePath(const char* rel, char* buf, unsigned size) = 0;
    virtual int GetSystemType() = 0;
    // Versions come packed (A.B.C.D as four bytes, A highest) or as text.
    virtual uint32_t GetSystemVersion() = 0;
    virtual void GetSystemVersion(char* buf, unsigned size) = 0;
    virtual void GetSystemName(char* buf, unsigned size) = 0;
    virtual int GetNetWorkType() = 0;
    virtual int GetDeviceType() = 0;
    virtual void GetDeviceName(char* buf, unsigned size) = 0;
    virtual void GetDeviceLang(char* buf, unsigned size) = 0;
    virtual void GetTelephonyCarrierName(char* buf, unsigned size) = 0;
    virtual bool IsCanUseSDCard() = 0;
    virtual bool IsCanUseSIMCard() = 0;
    virtual uint32_t GetGameVersion() = 0;
    virtual void GetGameVersion(char* buf, unsigned size) = 0;
    virtual bool IsSupportVibrate() = 0;
    virtual bool PlayVibrate() = 0;
    virtual void OpenURL(const char* url) = 0;
    virtual void Terminate() = 0;
    virtual std::string GetHallChid() = 0;
};

class ISystemAPIFactory {
public:
    virtual ~ISystemAPIFactory() = default;

    virtual bool Initialize() = 0;
    virtual void Finalize() = 0;
    virtual ISystemAPI* GetSystemAPI() = 0;
};

extern "C" ISystemAPIFactory* GetSystemFactoryInstance();

inline ISystemAPI& SystemAPI() {
    return *GetSystemFactoryInstance()->GetSystemAPI();
}

// The answer of a buffer form as a string: SystemText(&ISystemAPI::GetDeviceName).
std::string SystemText(void (ISystemAPI::*question)(char*, unsigned));

// "<save directory>/<fileName>".
std::string SaveFilePath(const std::string& fileName);
// Whether the host names a save directory. Without one, SaveFilePath would lead to the root of the file system, so
// no file is read from there or made there: each is taken as missing, or as one that cannot be created.
bool HasSaveDirectory();

}  // namespace LxGame
