// The hall strings that the core and the configuration show, by their ids in "NSDKConfig/string.xml".
#pragma once

namespace LxGame {

inline constexpr unsigned kTextUpdateAvailable = 22;
inline constexpr unsigned kTextUpdateRequired = 23;
inline constexpr unsigned kTextProxyConnectFailed = 26;
inline constexpr unsigned kTextProxyConnectTimedOut = 27;
inline constexpr unsigned kTextBaseInfoFailed = 28;
inline constexpr unsigned kTextDirectoryTimedOut = 29;
inline constexpr unsigned kTextQuickGameFailed = 30;
inline constexpr unsigned kTextQuickGameTimedOut = 31;
inline constexpr unsigned kTextCannotEnterNow = 50;
inline constexpr unsigned kTextSelfDetailFailed = 52;
inline constexpr unsigned kTextSelfDetailTimedOut = 53;

}  // namespace LxGame
