// The game's fixed identity.
#pragma once

inline constexpr int kGameId = 242;

inline constexpr int kJuniorSceneId = 1242;
inline constexpr int kAdvancedSceneId = 2242;
inline constexpr int kSeniorSceneId = 3242;

namespace Utils {

constexpr int getGameChannel() {
    return 2005;
}

constexpr const char* getGameVersion() {
    return "1.0.1";
}

// The element of the update information that holds this version's update address.
constexpr const char* getGameUpdateKey() {
    return "UpdateURL1.0.1";
}

constexpr const char* getDebugPath() {
    return "/sdcard/";
}

}  // namespace Utils
