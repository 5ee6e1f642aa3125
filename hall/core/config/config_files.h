// The names of the hall's configuration files: in the save directory, and in the package.
#pragma once

#include <string>

namespace LxGame {

inline constexpr char kServerListFile[] = "newsvrlist.ini";
inline constexpr char kOldServerListFile[] = "svrlist.ini";
inline constexpr char kBinaryServerListFile[] = "svrlist.cfg";
inline constexpr char kOnlineNumbersFile[] = "online.xml";
inline constexpr char kMissionFile[] = "mission.xml";
inline constexpr char kLastStateFile[] = "lastestate.xml";
inline constexpr char kLocalSettingsFile[] = "NoxHallSettings.xml";

inline constexpr char kHallConfigAsset[] = "NSDKConfig/noxhall.xml";
inline constexpr char kLastStateAsset[] = "NSDKConfig/lastestate.xml";

inline constexpr char kGameXmlRoot[] = "NOX";

inline std::string GameXmlFileName(int gameId) {
    return std::to_string(gameId) + ".xml";
}

}  // namespace LxGame
