// The library's side of the host's device helper, com.vistro.LxSDK.LxHelper: one function a question.
//
// Until the host has called nativeInit, on a thread that the JVM does not know, and when the Java method is missing or
// throws, each gives its empty answer: zero, false, null, an empty string or an untouched buffer.
#pragma once

#include <cstdint>
#include <string>

extern "C" {

uint32_t GetCurrentTimeJni();
int GetLaunchTypeJni();
int GetScreenWidthJni();
int GetScreenHeightJni();
bool IsCanUseSDCardJni();
bool IsCanUseSIMCardJni();

int GetAPNTypeJni();
std::string GetAPNTypeStrJni();
// One of LxGame::kNetworkWifi and its neighbours.
int GetNetWorkTypeJni();

std::string GetDeviceIMSIJni();
std::string GetDeviceIMEIJni();
std::string GetAccountJni();
std::string GetHallChidJni();
// At most `size` raw bytes.
void GetMd5ByteArrayJni(char* buf, unsigned size, unsigned* count);

// At most `size` - 1 bytes and a terminator.
void GetSaveFilePathJni(char* buf, unsigned size);
void GetSystemVersionJni(char* buf, unsigned size);
void GetGameVersionJni(char* buf, unsigned size);
void GetDeviceNameJni(char* buf, unsigned size);
void GetDeviceLangJni(char* buf, unsigned size);
void GetCarrierNameJni(char* buf, unsigned size);
bool Relative2AbsolutePathJni(const char* rel, char* buf, unsigned size);

// Valid for the life of the process.
const char* GetRootPathJni();
const char* GetPackageNameJni();

void SetAppDirToCurrDirJni();
void RemoveFileJni(const char* path);
void NotifyHallLoginSuccJni();
bool IsSupportVibrateJni();
void PlayVibrateJni();
void OpenURLJni(const char* url);
void TerminateJni();
}
