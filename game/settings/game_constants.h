// The game's fixed identity.
#pragma once

inline constexpr int kGameId = 242;

inline constexpr int kJuniorSceneId = 1242;
inline constexpr int kAdvancedSceneId = 2242;
inline constexpr int kSeniorSceneId = 3242;

// The scrambled file of the accounts last used, newest first, and the key of an entry's account number.
inline constexpr const char* kSavedAccountsFile = "LUMODATA";
inline constexpr const char* kSavedAccountKey = "lumo";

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
