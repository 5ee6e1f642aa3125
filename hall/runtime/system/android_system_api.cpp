/*
 * Answers questions about the device and the running program. Process, thread, time and file
 * checks use POSIX calls or the common helpers, other answers are fetched through the Jni
 * functions at each call, and the system and device types are constants. The numeric version
 * getters read the text form first and pack it with ParseDottedVersion.
 */
#include "hall/runtime/system/android_system_api.h"

#include <pthread.h>
#include <sys/stat.h>
#include <unistd.h>

#include "common/clock.h"
#include "common/numbers.h"
#include "hall/runtime/bridges/helper_bridge.h"
#include "hall/runtime/text/string_manipulate.h"

namespace LxGame {
namespace {

constexpr int kSystemTypeAndroid = 2;
constexpr int kDeviceTypeAndroidPhone = 4;
// The process's umask still takes bits away from this.
constexpr mode_t kDirectoryMode = 0777;

}  // namespace

uint32_t ParseDottedVersion(std::string_view text) {
    constexpr int kMaxDots = 3;
    uint32_t packed = 0;
    int dots = 0;
    for (; dots < kMaxDots; ++dots) {
        const size_t dot = text.rfind('.');
        if (dot == std::string_view::npos || dot == 0) break;
        packed |= common::LeadingNumber<uint32_t>(text.substr(dot + 1)) << (8 * dots);
        text = text.substr(0, dot);
    }
    // With fewer than two dots the leading part is left out: "1.2" gives 2 and "7" gives 0, while
    // "1.2.3" gives 0x010203.
    return dots < 2 ? packed : packed | common::LeadingNumber<uint32_t>(text) << (8 * dots);
}

uint32_t CAndroidSystemAPI::GetCurrentProcessID() {
    return static_cast<uint32_t>(getpid());
}

uint32_t CAndroidSystemAPI::GetCurrentThreadID() {
    // This is the pthread handle cut to 32 bits, not the kernel thread id that gettid returns.
    return static_cast<uint32_t>(pthread_self());
}

uint32_t CAndroidSystemAPI::GetCurrentTime() {
    return common::TickMs();
}

std::tm CAndroidSystemAPI::GetSystemTime() {
    // Goes through the virtual GetSystemTimeVal, so a subclass that overrides that clock changes
    // both answers.
    const std::time_t now = GetSystemTimeVal();
    std::tm local{};
    localtime_r(&now, &local);
    return local;
}

int64_t CAndroidSystemAPI::GetSystemTimeVal() {
    return common::UnixSeconds();
}

int CAndroidSystemAPI::GetLaunchType() {
    return GetLaunchTypeJni();
}

int CAndroidSystemAPI::GetAPNType() {
    return GetAPNTypeJni();
}

std::string CAndroidSystemAPI::GetAPNTypeStr() {
    return GetAPNTypeStrJni();
}

void CAndroidSystemAPI::GetDeviceScreenSize(int& width, int& height) {
    width = GetScreenWidthJni();
    height = GetScreenHeightJni();
}

void CAndroidSystemAPI::GetDeviceIMSI(char* buf, unsigned size) {
    CopyTruncated(buf, size, GetDeviceIMSIJni());
}

void CAndroidSystemAPI::GetDeviceIMEI(char* buf, unsigned size) {
    CopyTruncated(buf, size, GetDeviceIMEIJni());
}

std::string CAndroidSystemAPI::GetAccount() {
    return GetAccountJni();
}

void CAndroidSystemAPI::GetMd5ByteArray(char* buf, unsigned size, unsigned& count) {
    GetMd5ByteArrayJni(buf, size, &count);
}

void CAndroidSystemAPI::NotifyHallLoginSucc() {
    NotifyHallLoginSuccJni();
}

void CAndroidSystemAPI::GetSaveFilePath(char* buf, unsigned size) {
    GetSaveFilePathJni(buf, size);
}

void CAndroidSystemAPI::SetAppDirToCurrDir() {
    SetAppDirToCurrDirJni();
}

bool CAndroidSystemAPI::IsFileExist(const char* path) {
    // F_OK asks only whether the path exists, so a directory passes too, on which IsDirExist
    // relies. A null path gives false.
    return path && access(path, F_OK) == 0;
}

bool CAndroidSystemAPI::IsDirExist(const char* path) {
    return IsFileExist(path);
}

bool CAndroidSystemAPI::EnsurePathExist(const char* path) {
    const std::string_view whole = path ? path : "";
    // What stands before the first slash is taken to exist.
    for (size_t slash = whole.find('/'); slash != std::string_view::npos;) {
        // Works from the outermost directory inwards, as mkdir makes only one level at a time.
        // "/data/a/b.txt" checks "/data" and then "/data/a"; what follows the last slash is taken
        // for a file name, so a path that is all directories needs a slash at its end. A null or
        // empty path succeeds at once.
        slash = whole.find('/', slash + 1);
        if (slash == std::string_view::npos) break;
        const std::string directory(whole.substr(0, slash));
        // A failure leaves the directories already made in place.
        if (!IsDirExist(directory.c_str()) && mkdir(directory.c_str(), kDirectoryMode) != 0) return false;
    }
    return true;
}

void CAndroidSystemAPI::RemoveFile(const char* path) {
    RemoveFileJni(path);
}

const char* CAndroidSystemAPI::GetRootPath() {
    return GetRootPathJni();
}

bool CAndroidSystemAPI::Relative2AbsolutePath(const char* rel, char* buf, unsigned size) {
    return Relative2AbsolutePathJni(rel, buf, size);
}

int CAndroidSystemAPI::GetSystemType() {
    return kSystemTypeAndroid;
}

uint32_t CAndroidSystemAPI::GetSystemVersion() {
    // Starts empty, so the version is 0 if nothing is written.
    char text[256] = "";
    GetSystemVersion(text, sizeof text);
    return ParseDottedVersion(text);
}

void CAndroidSystemAPI::GetSystemVersion(char* buf, unsigned size) {
    GetSystemVersionJni(buf, size);
}

void CAndroidSystemAPI::GetSystemName(char* buf, unsigned size) {
    CopyTruncated(buf, size, "Android");
}

int CAndroidSystemAPI::GetNetWorkType() {
    return GetNetWorkTypeJni();
}

int CAndroidSystemAPI::GetDeviceType() {
    return kDeviceTypeAndroidPhone;
}

void CAndroidSystemAPI::GetDeviceName(char* buf, unsigned size) {
    GetDeviceNameJni(buf, size);
}

void CAndroidSystemAPI::GetDeviceLang(char* buf, unsigned size) {
    GetDeviceLangJni(buf, size);
}

void CAndroidSystemAPI::GetTelephonyCarrierName(char* buf, unsigned size) {
    GetCarrierNameJni(buf, size);
}

bool CAndroidSystemAPI::IsCanUseSDCard() {
    return IsCanUseSDCardJni();
}

bool CAndroidSystemAPI::IsCanUseSIMCard() {
    return IsCanUseSIMCardJni();
}

uint32_t CAndroidSystemAPI::GetGameVersion() {
    char text[256] = "";
    GetGameVersion(text, sizeof text);
    return ParseDottedVersion(text);
}

void CAndroidSystemAPI::GetGameVersion(char* buf, unsigned size) {
    GetGameVersionJni(buf, size);
}

bool CAndroidSystemAPI::IsSupportVibrate() {
    return IsSupportVibrateJni();
}

bool CAndroidSystemAPI::PlayVibrate() {
    // True means that the request was passed on, not that the device has vibrated.
    if (!IsSupportVibrate()) return false;
    PlayVibrateJni();
    return true;
}

void CAndroidSystemAPI::OpenURL(const char* url) {
    OpenURLJni(url);
}

void CAndroidSystemAPI::Terminate() {
    TerminateJni();
}

std::string CAndroidSystemAPI::GetHallChid() {
    return GetHallChidJni();
}

}  // namespace LxGame
