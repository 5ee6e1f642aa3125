// The stored form of the local settings.
#pragma once

#include <optional>

#include "game/settings/settings_records.h"

inline constexpr char kSettingsFileName[] = "BITZIUBMIDKTZXBM";

// Nothing when the file is missing or damaged. A value that is missing or out of range keeps its default.
std::optional<UserDefaultSetInfo> LoadSettingsFile();
bool SaveSettingsFile(const UserDefaultSetInfo& settings);
