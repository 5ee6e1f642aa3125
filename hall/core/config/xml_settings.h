// Integer settings kept as attributes in XML files of the save directory. Every call reads its file anew.
#pragma once

namespace LxGame {

// Tuning values in the game XML that the directory service delivers.
class CDynamicConfig {
public:
    static int GetIntFromNOX(const char* element, const char* attribute, int defaultValue);
    // The game XML has no text settings: succeeds and leaves `buf` as it is.
    static bool GetStringFromNOX(const char* element, const char* attribute, char* buf, int len,
                                 const char* defaultValue);
};

// "NoxHallSettings.xml", which the hall updates but never creates.
class CLocalSetting {
public:
    static int GetInt(const char* section, const char* key, int defaultValue);
    static bool SetInt(const char* section, const char* key, int value);
};

}  // namespace LxGame
