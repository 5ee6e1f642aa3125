#include "hall/runtime/bridges/helper_bridge.h"

#include <unistd.h>

#include <algorithm>
#include <mutex>
#include <set>

#include "hall/api/system_api.h"
#include "hall/runtime/bridges/helper_call.h"
#include "hall/runtime/text/string_manipulate.h"
#include "platform/log/log.h"

using namespace LxGame;
using namespace LxGame::helper;

namespace {

struct Carrier {
    std::string_view name;
    int networkType;
};
constexpr Carrier kCarriers[] = {
    {"中国电信", kNetworkTelecom}, {"中国移动", kNetworkMobile}, {"中国联通", kNetworkUnicom}};

void LogInfo(const std::string& text) {
    platform::Log(platform::LogLevel::Info, kLogTag, text);
}

// Passes the answer on, and logs the failure of the call named `call` when there is none.
template <class Answer>
Answer Reported(Answer answer, const char* call) {
    if (!answer) LogInfo(std::string("call java ") + call + " error");
    return answer;
}

void CopyAnswer(const std::optional<std::string>& answer, char* buf, unsigned size) {
    if (answer) CopyTruncated(buf, size, *answer);
}

// Each distinct text is kept once, for good.
const char* KeepForever(const std::optional<std::string>& text) {
    static std::mutex mutex;
    static auto* const kept = new std::set<std::string>;
    const std::lock_guard lock(mutex);
    return text ? kept->insert(*text).first->c_str() : nullptr;
}

}  // namespace

uint32_t GetCurrentTimeJni() {
    return static_cast<uint32_t>(Reported(AskLong("GetCurrentTime"), "GetCurrentTime").value_or(0));
}

int GetLaunchTypeJni() {
    const int type = AskInt("GetLaunchType").value_or(0);
    LogInfo("call GetLaunchTypeJni:" + std::to_string(type));
    return type;
}

int GetScreenWidthJni() {
    return AskInt("GetScreenWidth").value_or(0);
}

int GetScreenHeightJni() {
    return AskInt("GetScreenHeight").value_or(0);
}

bool IsCanUseSDCardJni() {
    return Reported(AskFlag("IsCanUseSDCard"), "IsCanUseSDCard").value_or(false);
}

bool IsCanUseSIMCardJni() {
    return Reported(AskFlag("IsCanUseSIMCard"), "IsCanUseSIMCard").value_or(false);
}

int GetAPNTypeJni() {
    const int type = AskInt("GetAPNType").value_or(0);
    LogInfo("call GetAPNTypeJni:" + std::to_string(type));
    return type;
}

std::string GetAPNTypeStrJni() {
    LogInfo("call GetAPNTypeStrJni: start");
    std::string type = AskText("GetAPNTypeStr").value_or("");
    LogInfo("call GetAPNTypeStrJni:" + type);
    return type;
}

int GetNetWorkTypeJni() {
    if (Reported(AskFlag("IsWifiActive"), "IsWifiActive").value_or(false)) return kNetworkWifi;
    const std::string name = Reported(AskText("GetSimOperatorName"), "GetSimOperatorName").value_or("");
    const auto* carrier = std::ranges::find(kCarriers, name, &Carrier::name);
    return carrier != std::end(kCarriers) ? carrier->networkType : kNetworkOther;
}

std::string GetDeviceIMSIJni() {
    return AskText("GetDeviceIMSI").value_or("");
}

std::string GetDeviceIMEIJni() {
    return AskText("GetDeviceIMEI").value_or("");
}

std::string GetAccountJni() {
    return AskText("GetAccount").value_or("");
}

std::string GetHallChidJni() {
    return AskText("GetHallChid").value_or("");
}

void GetMd5ByteArrayJni(char* buf, unsigned size, unsigned* count) {
    const common::Bytes digest = AskBytes("GetMd5Pwd").value_or(common::Bytes());
    const size_t copied = buf ? std::min<size_t>(digest.size(), size) : 0;
    std::copy_n(digest.begin(), copied, buf);
    if (count) *count = static_cast<unsigned>(copied);
}

void GetSaveFilePathJni(char* buf, unsigned size) {
    CopyAnswer(Reported(AskText("GetSaveFilePath"), "GetSaveFilePath"), buf, size);
}

void GetSystemVersionJni(char* buf, unsigned size) {
    CopyAnswer(AskText("GetSystemVersion"), buf, size);
}

void GetGameVersionJni(char* buf, unsigned size) {
    CopyAnswer(Reported(AskText("GetGameVersion"), "GetGameVersion"), buf, size);
}

void GetDeviceNameJni(char* buf, unsigned size) {
    CopyAnswer(Reported(AskText("GetDeviceName"), "GetDeviceName"), buf, size);
}

void GetDeviceLangJni(char* buf, unsigned size) {
    CopyAnswer(Reported(AskText("getCurrentLanguage"), "GetDeviceLangJni"), buf, size);
}

void GetCarrierNameJni(char* buf, unsigned size) {
    CopyAnswer(Reported(AskText("GetSimOperatorName"), "GetCarrierNameJni"), buf, size);
}

bool Relative2AbsolutePathJni(const char* rel, char* buf, unsigned size) {
    const char* root = GetRootPathJni();
    return root && rel && CopyTruncated(buf, size, std::string(root) + "/" + rel);
}

const char* GetRootPathJni() {
    return KeepForever(Reported(AskText("GetRootPath"), "GetRootPath"));
}

const char* GetPackageNameJni() {
    return KeepForever(Reported(AskText("GetPackageName"), "getPackageNameJNI"));
}

void SetAppDirToCurrDirJni() {
    const char* root = GetRootPathJni();
    if (root && chdir(root) != 0) LogInfo(std::string("cannot enter ") + root);
}

void RemoveFileJni(const char* path) {
    Tell("RemoveFile", path);
}

void NotifyHallLoginSuccJni() {
    Tell("NotifyHallLoginSuc");
}

bool IsSupportVibrateJni() {
    const auto supported = Reported(AskFlag("IsSupportVibrate"), "IsSupportVibrate");
    if (supported.has_value()) LogInfo("call java IsSupportVibrate");
    return supported.value_or(false);
}

void PlayVibrateJni() {
    if (Reported(Tell("PlayVibrate"), "PlayVibrate")) LogInfo("call java PlayVibrate");
}

void OpenURLJni(const char* url) {
    Reported(Tell("OpenURL", url), "OpenURLJni");
}

void TerminateJni() {
    Reported(Tell("TerminateProcess"), "TerminateJni");
}
